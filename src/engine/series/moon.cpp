// The Moon's short series: the largest terms of its longitude, latitude and parallax.
#include "engine/series/positions.h"

namespace orvantis {
namespace {

constexpr double earthRadiusAu = 6378.14 / 149597870;

/// One of the series' fundamental arguments: its value at J2000 and its rate in turns, and the secular terms
/// in degrees of the lunar theory that the rate comes from (ELP-2000/82, as Meeus, Astronomical Algorithms,
/// 2nd ed., ch. 47, gives them). Without them the Moon drifts by degrees a few thousand years from now.
struct Argument {
    double turns;
    double turnsPerCentury;
    double squared = 0;
    double cubed = 0;
    double fourthPower = 0;

    double turnsAt(double t) const {
        return turns + turnsPerCentury * t + ((fourthPower * t + cubed) * t + squared) * t * t / 360;
    }
};

constexpr Argument meanLongitude{0.606433, 1336.855225, -0.0015786, 1 / 538841.0, -1 / 65194000.0};
constexpr Argument moonMeanAnomaly{0.374897, 1325.552410, 0.0087414, 1 / 69699.0, -1 / 14712000.0};
constexpr Argument sunMeanAnomaly{0.993133, 99.997361, -0.0001536, 1 / 24490000.0};
constexpr Argument meanElongation{0.827361, 1236.853086, -0.0018819, 1 / 545868.0, -1 / 113065000.0};
constexpr Argument argumentOfLatitude{0.259086, 1342.227825, -0.0036539, -1 / 3526000.0, 1 / 863310000.0};

}  // namespace

EclipticPosition computeMoonPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    const double meanLongitudeTurns = meanLongitude.turnsAt(t);
    const double fromNodeTurns = argumentOfLatitude.turnsAt(t);
    const CosSin l = cosSinOfTurns(moonMeanAnomaly.turnsAt(t));
    const CosSin m = cosSinOfTurns(sunMeanAnomaly.turnsAt(t));
    const CosSin d = cosSinOfTurns(meanElongation.turnsAt(t));
    const CosSin f = cosSinOfTurns(fromNodeTurns);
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
