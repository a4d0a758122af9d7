/*
 * Moves a star's J2000 place to the equator and equinox of a date, and gives the arc that ties
 * that equinox to the Earth's rotation. One set of cubics feeds both the precession matrix and the
 * equation of the origins, so a changed coefficient shifts star places and sidereal time together.
 * EquinoxOfDate works out precession and nutation once, then takes each place through precession
 * first and nutation second, because the nutation angles refer to the mean equator of date. It
 * adds no proper motion; a caller applies that to the J2000 place beforehand.
 */
#include "engine/precession.h"

#include <array>
#include <utility>

namespace orvantis {

EquatorialPosition applyProperMotion(EquatorialPosition position, ProperMotion motion, double years) {
    // A second of time is 15 arcseconds, or 1/240 degree: 2 s a year over 60 years adds 0.5
    // degrees.
    position.rightAscension = wrapDegrees(position.rightAscension + years / 240 * motion.properMotionRa);
    position.declination += years / 3600 * motion.properMotionDec;
    if (std::abs(position.declination) > 90) {
        position.declination = std::copysign(180.0, position.declination) - position.declination;
    }
    return position;
}

double properMotionYears(CalendarDate date) {
    // June 2024 gives 24 + 6/12 = 24.5 and December 1999 gives 0. The day is ignored, so the
    // result steps once a month.
    return date.calendarYear + date.calendarMonth / 12.0 - 2000;
}

namespace {

/// A polynomial without a constant term, in arcseconds.
struct Cubic {
    double linear;
    double square;
    double cube;

    // Without a constant term a zero span gives zero angles, and so the identity matrix.
    double at(double x) const { return ((cube * x + square) * x + linear) * x; }
    double rateAt(double x) const { return (3 * cube * x + 2 * square) * x + linear; }
};

/// The three angles of the precession from one mean equinox, as cubics in the centuries that follow it.
struct PrecessionAngles {
    Cubic zeta;
    Cubic z;
    Cubic theta;
};

// Only the linear and square coefficients depend on the starting epoch; from J2000 t is 0 and just
// the leading numbers remain.
PrecessionAngles precessionAngles(double fromCenturies) {
    const double t = fromCenturies;
    const double zetaLinear = 2306.2181 + (1.39656 - 0.000139 * t) * t;
    const double zetaSquare = 0.30188 - 0.000345 * t;
    return {.zeta = {zetaLinear, zetaSquare, 0.017998},
            .z = {zetaLinear, zetaSquare + 0.7928 + 0.000411 * t, 0.017998 + 0.000205},
            .theta = {2004.3109 - (0.8533 + 0.000217 * t) * t, -(0.42665 + 0.000217 * t), -0.041833}};
}

}  // namespace

// Three turns multiplied out: zeta about the starting pole, theta to tilt it, z about the final
// pole. The last column is where the starting pole lands, which helps to check signs.
Matrix3 computePrecessionMatrix(double fromCenturies, double toCenturies) {
    const PrecessionAngles angles = precessionAngles(fromCenturies);
    const double span = toCenturies - fromCenturies;
    const CosSin zeta = cosSinOfDegrees(angles.zeta.at(span) / 3600);
    const CosSin z = cosSinOfDegrees(angles.z.at(span) / 3600);
    const CosSin theta = cosSinOfDegrees(angles.theta.at(span) / 3600);
    return {{{z.cos * theta.cos * zeta.cos - z.sin * zeta.sin,
              -z.sin * zeta.cos - z.cos * theta.cos * zeta.sin, -z.cos * theta.sin},
             {z.cos * zeta.sin + z.sin * theta.cos * zeta.cos,
              z.cos * zeta.cos - z.sin * theta.cos * zeta.sin, -z.sin * theta.sin},
             {theta.sin * zeta.cos, -theta.sin * zeta.sin, theta.cos}}};
}

double equationOfTheOrigins(double centuriesJ2000) {
    // The frame of date turns about its own pole at z' + zeta' cos(theta), which is what the equinox gains on
    // an origin that does not turn. Four Gauss-Legendre nodes take the integral to 0.00002 s of time in every
    // year of the calendar.
    constexpr std::array<std::pair<double, double>, 4> nodes{{{-0.8611363115940526, 0.3478548451374538},
                                                              {-0.3399810435848563, 0.6521451548625461},
                                                              {0.3399810435848563, 0.6521451548625461},
                                                              {0.8611363115940526, 0.3478548451374538}}};
    const PrecessionAngles angles = precessionAngles(0);
    const double half = centuriesJ2000 / 2;
    double tilted = 0;
    for (const auto& [node, weight] : nodes) {
        // Maps the nodes from -1..1 onto the span from J2000. A date before J2000 needs no special
        // case, because half carries the sign.
        const double t = half * (1 + node);
        tilted += weight * angles.zeta.rateAt(t) * cosDeg(angles.theta.at(t) / 3600);
    }
    // The integral of z' is z itself, so the nodes serve only the zeta' cos(theta) part. At 1
    // century about 2307.3 + 2306.5 give -4613.8.
    return -(angles.z.at(centuriesJ2000) + half * tilted);
}

Nutation computeNutation(double centuriesJ2000) {
    const double t = centuriesJ2000;
    const double nodeTurns = 0.347346 - 5.372447 * t;
    const double moonTurns = 0.259089 + 1342.227826 * t + nodeTurns;
    const double sunTurns = moonTurns - (0.827362 + 1236.853087 * t);
    const CosSin node = cosSinOfTurns(nodeTurns);
    const CosSin twiceNode = node + node;
    const CosSin twiceMoon = cosSinOfTurns(2 * moonTurns);
    const CosSin twiceSun = cosSinOfTurns(2 * sunTurns);
    const CosSin sunAnomaly = cosSinOfTurns(0.993133 + 99.997306 * t);

    const double inLongitude = (-17.200 * node.sin - 1.319 * twiceSun.sin - 0.227 * twiceMoon.sin +
                                0.206 * twiceNode.sin + 0.143 * sunAnomaly.sin) /
                               arcsecondsPerRadian;
    const double inObliquity =
        (9.203 * node.cos + 0.574 * twiceSun.cos + 0.098 * twiceMoon.cos - 0.090 * twiceNode.cos) /
        arcsecondsPerRadian;
    const double obliquity = 0.4090928 - 0.00022696 * t;
    // A shift in longitude is a turn about the ecliptic's pole, which the obliquity, in radians,
    // splits between the equatorial y and z axes.
    return {.aboutX = inObliquity,
            .aboutY = -inLongitude * std::sin(obliquity),
            .aboutZ = inLongitude * std::cos(obliquity)};
}

Vector3 applyNutation(const Nutation& nutation, Vector3 v) {
    // The angles are so small that the rotation is taken to first order.
    return {v.x + nutation.aboutY * v.z - nutation.aboutZ * v.y,
            v.y + nutation.aboutZ * v.x - nutation.aboutX * v.z,
            v.z + nutation.aboutX * v.y - nutation.aboutY * v.x};
}

EquinoxOfDate::EquinoxOfDate(double centuriesJ2000)
    : precessionMatrix_(computePrecessionMatrix(0, centuriesJ2000)),
      nutation_(computeNutation(centuriesJ2000)) {}

EquatorialPosition EquinoxOfDate::transform(EquatorialPosition j2000) const {
    const Vector3 direction =
        polarToCartesian(EquatorialPosition{j2000.rightAscension, j2000.declination, 1});
    auto ofDate = cartesianToPolar<EquatorialPosition>(
        applyNutation(nutation_, applyMatrix(precessionMatrix_, direction)));
    // First-order nutation does not quite keep the unit length, so the distance comes from the
    // input.
    ofDate.distance = j2000.distance;
    return ofDate;
}

}  // namespace orvantis
