// The Moon's short series: the largest terms of its longitude, latitude and parallax.
#include "engine/series/positions.h"

namespace orvantis {
namespace {

constexpr double earthRadiusAu = 6378.14 / 149597870;

}  // namespace

EclipticPosition computeMoonPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    const double meanLongitudeTurns = 0.606433 + 1336.855225 * t;
    const double fromNodeTurns = 0.259086 + 1342.227825 * t;
    const CosSin l = cosSinOfTurns(0.374897 + 1325.552410 * t);  // The Moon's mean anomaly,
    const CosSin m = cosSinOfTurns(0.993133 + 99.997361 * t);    // the Sun's,
    const CosSin d = cosSinOfTurns(0.827361 + 1236.853086 * t);  // the mean elongation
    const CosSin f = cosSinOfTurns(fromNodeTurns);               // and the argument of latitude.
    const CosSin l2 = l + l;
    const CosSin d2 = d + d;
    const CosSin f2 = f + f;
    const CosSin h = f - d2;

    // All of these are arcseconds.
    const double inLongitude = 22640 * l.sin - 4586 * (l - d2).sin + 2370 * d2.sin + 769 * l2.sin -
                               668 * m.sin - 412 * f2.sin - 212 * (l2 - d2).sin - 206 * (l + m - d2).sin +
                               192 * (l + d2).sin - 165 * (m - d2).sin - 125 * d.sin - 110 * (l + m).sin +
                               148 * (l - m).sin - 55 * (f2 - d2).sin;
    const double inOrbit = inLongitude + 412 * f2.sin + 541 * m.sin;
    const double latitude = 18520 * cosSinOfTurns(fromNodeTurns + inOrbit / arcsecondsPerTurn).sin -
                            526 * h.sin + 44 * (l + h).sin - 31 * (h - l).sin - 23 * (m + h).sin +
                            11 * (h - m).sin - 25 * (f - l2).sin + 21 * (f - l).sin;
    const double parallax =
        3423 + 187 * l.cos + 10 * l2.cos + 34 * (d2 - l).cos + 28 * d2.cos + 3 * (d2 + l).cos;

    return {.longitude = 360 * fracPositive(meanLongitudeTurns + inLongitude / arcsecondsPerTurn),
            .latitude = latitude / 3600,
            .distance = earthRadiusAu / sinDeg(parallax / 3600)};
}

}  // namespace orvantis
