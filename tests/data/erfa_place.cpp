/*
 * Computes geocentric places from ERFA's series, to compare with the engine's. The Moon goes
 * through moonPlace; the Sun and planets go through apparentPlace, which works with barycentric
 * vectors in AU and corrects for light time and then aberration. Both paths finish in placeOfDate,
 * which rotates the vector to the equator of date and turns it into degrees.
 */
#include "erfa_place.h"

#include <array>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orvantis {
namespace {

using Vec = std::array<double, 3>;

Vec minus(const Vec& a, const Vec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec plus(const Vec& a, const Vec& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

double length(const Vec& a) {
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

Vec row(const double (&values)[3]) {
    return {values[0], values[1], values[2]};
}

/// The barycentric and heliocentric state of the Earth, ICRS, AU and AU a day.
struct EarthState {
    Vec barycentric;
    Vec barycentricVelocity;
    Vec heliocentric;

    // Sun to Earth taken away from barycentre to Earth leaves barycentre to Sun.
    Vec sunBarycentric() const { return minus(barycentric, heliocentric); }
};

EarthState earthAt(double julianDateTT) {
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(julianDateTT, 0, heliocentric, barycentric);
    return {row(barycentric[0]), row(barycentric[1]), row(heliocentric[0])};
}

/// Barycentric, ICRS, AU.
Vec barycentricBody(Body body, double julianDateTT) {
    const Vec sun = earthAt(julianDateTT).sunBarycentric();
    if (body == Body::sun) {
        return sun;
    }
    double heliocentric[2][3];
    // ERFA numbers the planets as the engine does, Mercury 1 to Neptune 8.
    eraPlan94(julianDateTT, 0, bodyNumber(body), heliocentric);
    // eraPlan94 counts from the Sun, so the Sun's own offset from the barycentre is added.
    return plus(sun, row(heliocentric[0]));
}

EquatorialPosition placeOfDate(double (&rotation)[3][3], Vec direction, double distance) {
    double ofDate[3];
    eraRxp(rotation, direction.data(), ofDate);
    double rightAscension = std::atan2(ofDate[1], ofDate[0]) * ERFA_DR2D;
    // atan2 yields -180 to 180 degrees; right ascension runs from 0 to 360, so -90 becomes 270.
    if (rightAscension < 0) {
        rightAscension += 360;
    }
    const double declination = std::atan2(ofDate[2], std::hypot(ofDate[0], ofDate[1])) * ERFA_DR2D;
    return {rightAscension, declination, distance};
}

EquatorialPosition apparentPlace(Body body, double julianDateTT) {
    const EarthState earth = earthAt(julianDateTT);
    Vec geocentric = minus(barycentricBody(body, julianDateTT), earth.barycentric);
    // The light time depends on the distance it corrects, so it is iterated. Only the body is
    // moved back in time, while the Earth stays at the instant of observation. At 5 AU the light
    // takes about 2495 s, or 0.029 day.
    for (int pass = 0; pass < 3; ++pass) {
        const double lightDays = length(geocentric) * ERFA_AULT / ERFA_DAYSEC;
        geocentric = minus(barycentricBody(body, julianDateTT - lightDays), earth.barycentric);
    }
    const double distance = length(geocentric);
    Vec direction = {geocentric[0] / distance, geocentric[1] / distance, geocentric[2] / distance};
    Vec velocity = earth.barycentricVelocity;
    for (double& component : velocity) {
        // eraAb expects the velocity in units of the speed of light, and ERFA_DC is that speed in
        // AU a day.
        component /= ERFA_DC;
    }
    const double speed = length(velocity);
    Vec aberrated{};
    eraAb(direction.data(), velocity.data(), length(earth.heliocentric), std::sqrt(1 - speed * speed),
          aberrated.data());
    double rotation[3][3];
    // This matrix includes nutation, whereas the one in moonPlace stops at bias and precession,
    // because the Moon's place is for the mean equator.
    eraPnm06a(julianDateTT, 0, rotation);
    return placeOfDate(rotation, aberrated, distance);
}

EquatorialPosition moonPlace(double julianDateTT) {
    double moon[2][3];
    // The vector is already geocentric, so the Earth's position is not subtracted.
    eraMoon98(julianDateTT, 0, moon);
    double rotation[3][3];
    eraPmat06(julianDateTT, 0, rotation);
    return placeOfDate(rotation, row(moon[0]), length(row(moon[0])));
}

}  // namespace

// Ask this before computeErfaPlace, which does not check the body itself: eraPlan94 has no series
// for Pluto, and its third planet is the Earth-Moon barycentre.
bool erfaHasSeries(Body body) {
    return body != Body::earth && body != Body::pluto;
}

EquatorialPosition computeErfaPlace(Body body, double julianDateTT) {
    return body == Body::moon ? moonPlace(julianDateTT) : apparentPlace(body, julianDateTT);
}

}  // namespace orvantis
