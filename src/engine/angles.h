// Trigonometry in degrees, and angles brought into their range.
#pragma once

#include <cmath>

namespace orvantis {

/// The series' constants go with this rounding of pi.
inline constexpr double halfTurn = 3.141592654;
inline constexpr double fullTurn = 2 * halfTurn;
inline constexpr double radiansPerDegree = halfTurn / 180;
inline constexpr double arcsecondsPerTurn = 1296000;
inline constexpr double arcsecondsPerRadian = arcsecondsPerTurn / fullTurn;

/// x - floor(x): at least 0 and below 1.
inline double fracPositive(double x) {
    const double fraction = x - std::floor(x);
    // A tiny negative x rounds up to 1.
    return fraction < 1 ? fraction : 0;
}

/// The same direction, at least 0 and below 360.
inline double wrapDegrees(double degrees) {
    return degrees >= 0 && degrees < 360 ? degrees : 360 * fracPositive(degrees / 360);
}

inline double sinDeg(double degrees) {
    return std::sin(degrees * radiansPerDegree);
}

inline double cosDeg(double degrees) {
    return std::cos(degrees * radiansPerDegree);
}

/// -90 to 90, and 0 to 180. An argument that rounding has pushed beyond 1 or -1 does no harm.
inline double asinDeg(double x) {
    return std::abs(x) >= 1 ? 90 * x : std::asin(x) / radiansPerDegree;
}

inline double acosDeg(double x) {
    return 90 - asinDeg(x);
}

/// The direction of (x, y), -180 to 180; 0 for the origin.
inline double atan2Deg(double y, double x) {
    return x == 0 && y == 0 ? 0 : std::atan2(y, x) / radiansPerDegree;
}

/// An angle held as its cosine and sine, in which form angles add without trigonometric calls.
struct CosSin {
    double cos = 1;
    double sin = 0;
};

inline CosSin cosSinOfDegrees(double degrees) {
    return {cosDeg(degrees), sinDeg(degrees)};
}

inline CosSin cosSinOfTurns(double turns) {
    const double radians = fullTurn * fracPositive(turns);
    return {std::cos(radians), std::sin(radians)};
}

constexpr CosSin addAngles(CosSin a, CosSin b) {
    return {a.cos * b.cos - a.sin * b.sin, a.sin * b.cos + a.cos * b.sin};
}

constexpr CosSin operator-(CosSin angle) {
    return {angle.cos, -angle.sin};
}

constexpr CosSin operator+(CosSin a, CosSin b) {
    return addAngles(a, b);
}

constexpr CosSin operator-(CosSin a, CosSin b) {
    return addAngles(a, -b);
}

}  // namespace orvantis
