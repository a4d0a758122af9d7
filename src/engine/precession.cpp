#include "engine/precession.h"

namespace orvantis {

EquatorialPosition applyProperMotion(EquatorialPosition position, ProperMotion motion, double years) {
    position.rightAscension = wrapDegrees(position.rightAscension + years / 240 * motion.properMotionRa);
    position.declination += years / 3600 * motion.properMotionDec;
    if (std::abs(position.declination) > 90) {
        position.declination = std::copysign(180.0, position.declination) - position.declination;
    }
    return position;
}

double properMotionYears(CalendarDate date) {
    return date.calendarYear + date.calendarMonth / 12.0 - 2000;
}

Matrix3 computePrecessionMatrix(double fromCenturies, double toCenturies) {
    const double t = fromCenturies;
    const double span = toCenturies - fromCenturies;
    const double zetaSeconds =
        (2306.2181 + (1.39656 - 0.000139 * t) * t + (0.30188 - 0.000345 * t + 0.017998 * span) * span) * span;
    const double zSeconds = zetaSeconds + (0.7928 + 0.000411 * t + 0.000205 * span) * span * span;
    const double thetaSeconds =
        (2004.3109 - (0.8533 + 0.000217 * t) * t - (0.42665 + 0.000217 * t + 0.041833 * span) * span) * span;

    const CosSin zeta = cosSinOfDegrees(zetaSeconds / 3600);
    const CosSin z = cosSinOfDegrees(zSeconds / 3600);
    const CosSin theta = cosSinOfDegrees(thetaSeconds / 3600);
    return {{{z.cos * theta.cos * zeta.cos - z.sin * zeta.sin,
              -z.sin * zeta.cos - z.cos * theta.cos * zeta.sin, -z.cos * theta.sin},
             {z.cos * zeta.sin + z.sin * theta.cos * zeta.cos,
              z.cos * zeta.cos - z.sin * theta.cos * zeta.sin, -z.sin * theta.sin},
             {theta.sin * zeta.cos, -theta.sin * zeta.sin, theta.cos}}};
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
    ofDate.distance = j2000.distance;
    return ofDate;
}

}  // namespace orvantis
