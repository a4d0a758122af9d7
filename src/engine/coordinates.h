// Positions in the ecliptic and the equatorial frame, as angles and as vectors. Angles are degrees,
// distances astronomical units.
#pragma once

#include <array>

#include "engine/angles.h"

namespace orvantis {

/// The round figure by which screens and tables turn astronomical units into kilometres.
inline constexpr double displayedKilometresPerAu = 149'600'000;

struct EquatorialPosition {
    double rightAscension = 0;  ///< 0 to 360.
    double declination = 0;
    double distance = 0;

    bool operator==(const EquatorialPosition&) const = default;
};

struct EclipticPosition {
    double longitude = 0;  ///< 0 to 360.
    double latitude = 0;
    double distance = 0;

    bool operator==(const EclipticPosition&) const = default;
};

/// x points to the equinox, z to the frame's north pole.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator*(double factor, Vector3 v) {
    return {factor * v.x, factor * v.y, factor * v.z};
}

constexpr double dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

/// Three rows.
using Matrix3 = std::array<Vector3, 3>;

constexpr Vector3 applyMatrix(const Matrix3& matrix, Vector3 v) {
    return {dot(matrix[0], v), dot(matrix[1], v), dot(matrix[2], v)};
}

/// The inverse of a rotation matrix.
constexpr Vector3 applyTransposedMatrix(const Matrix3& matrix, Vector3 v) {
    return v.x * matrix[0] + v.y * matrix[1] + v.z * matrix[2];
}

/// `Position` is EquatorialPosition or EclipticPosition, whichever frame the vector is in.
template <typename Position>
Position cartesianToPolar(Vector3 v) {
    return {wrapDegrees(atan2Deg(v.y, v.x)), atan2Deg(v.z, std::sqrt(v.x * v.x + v.y * v.y)),
            std::sqrt(dot(v, v))};
}

Vector3 polarToCartesian(const EquatorialPosition& position);
Vector3 polarToCartesian(const EclipticPosition& position);

/// The mean obliquity of the ecliptic of date (IAU 1976), in degrees.
double meanObliquity(double centuriesJ2000);

/// Turns y towards z.
constexpr Vector3 rotateAboutX(CosSin angle, Vector3 v) {
    return {v.x, angle.cos * v.y - angle.sin * v.z, angle.sin * v.y + angle.cos * v.z};
}

/// `obliquity` is `cosSinOfDegrees(meanObliquity(...))`.
constexpr Vector3 eclipticToEquatorial(CosSin obliquity, Vector3 v) {
    return rotateAboutX(obliquity, v);
}

/// A place for the mean ecliptic of date, referred to the mean equator of date.
EquatorialPosition eclipticToEquatorial(double centuriesJ2000, const EclipticPosition& position);

}  // namespace orvantis
