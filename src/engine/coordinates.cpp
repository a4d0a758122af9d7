/*
 * Turns polar positions into vectors, and ecliptic places into equatorial ones by rotating such a
 * vector through the mean obliquity.
 */
#include "engine/coordinates.h"

namespace orvantis {

Vector3 polarToCartesian(const EclipticPosition& position) {
    const CosSin longitude = cosSinOfDegrees(position.longitude);
    const CosSin latitude = cosSinOfDegrees(position.latitude);
    return position.distance *
           Vector3{latitude.cos * longitude.cos, latitude.cos * longitude.sin, latitude.sin};
}

Vector3 polarToCartesian(const EquatorialPosition& position) {
    // The geometry is the same in both frames, so right ascension and declination simply stand in
    // for longitude and latitude.
    return polarToCartesian(
        EclipticPosition{position.rightAscension, position.declination, position.distance});
}

double meanObliquity(double centuriesJ2000) {
    const double t = centuriesJ2000;
    // The polynomial is in arcseconds, hence the 3600; the obliquity shrinks by about 46.8
    // arcseconds in the first century after J2000.
    return 23.43929111 - (46.815 + (0.00059 - 0.001813 * t) * t) * t / 3600;
}

EquatorialPosition eclipticToEquatorial(double centuriesJ2000, const EclipticPosition& position) {
    const CosSin obliquity = cosSinOfDegrees(meanObliquity(centuriesJ2000));
    return cartesianToPolar<EquatorialPosition>(eclipticToEquatorial(obliquity, polarToCartesian(position)));
}

}  // namespace orvantis
