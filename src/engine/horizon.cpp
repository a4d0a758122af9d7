/*
 * Converts equatorial places to altitude and azimuth, and points of the horizon back, by way of
 * the hour angle, which is sidereal time minus right ascension.
 */
#include "engine/horizon.h"

namespace orvantis {

double computeSinAltitude(CosSin latitude, double declination, double hourAngle) {
    const CosSin dec = cosSinOfDegrees(declination);
    return latitude.sin * dec.sin + latitude.cos * dec.cos * cosDeg(hourAngle);
}

// The sine and cosine of the latitude are kept, as every conversion needs them.
HorizontalFrame::HorizontalFrame(double observerLatitude, double localSiderealDegrees)
    : observerLatitude_(observerLatitude),
      localSiderealDegrees_(localSiderealDegrees),
      latitude_(cosSinOfDegrees(observerLatitude)) {}

HorizontalFrame::HorizontalFrame(const TimeScales& time, const Observer& observer)
    : HorizontalFrame(observer.observerLatitude, time.localSiderealDegrees) {}

double HorizontalFrame::computeAltitude(double rightAscension, double declination) const {
    return asinDeg(computeSinAltitude(latitude_, declination, localSiderealDegrees_ - rightAscension));
}

double HorizontalFrame::computeAzimuth(double rightAscension, double declination) const {
    const CosSin dec = cosSinOfDegrees(declination);
    const CosSin hourAngle = cosSinOfDegrees(localSiderealDegrees_ - rightAscension);
    const double west = dec.cos * hourAngle.sin;
    const double south = latitude_.sin * dec.cos * hourAngle.cos - latitude_.cos * dec.sin;
    const double azimuth = atan2Deg(west, south);
    // Moves the jump in the angle from north to east: -135 becomes 225, so azimuths run on through
    // north at 180.
    return azimuth < -90 ? azimuth + 360 : azimuth;
}

EquatorialPosition HorizontalFrame::horizonPointToEquatorial(double azimuth) const {
    const CosSin direction = cosSinOfDegrees(azimuth);
    // The altitude is 0 here. At latitude 50 the south point, azimuth 0, gets hour angle 0 and
    // declination -40.
    const double hourAngle = atan2Deg(direction.sin, latitude_.sin * direction.cos);
    return {.rightAscension = wrapDegrees(localSiderealDegrees_ - hourAngle),
            .declination = asinDeg(-latitude_.cos * direction.cos),
            .distance = 1};
}

}  // namespace orvantis
