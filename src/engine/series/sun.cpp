// The Sun's series.
#include "engine/series/kernel.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

// Columns: own and perturber multiple, power of T; cosine and sine of longitude, radius and latitude.
// clang-format off
constexpr auto sunKeplerVenusTerms = std::to_array<SeriesTerm>({
    { 1,  0, 0, -0.22, 6892.76, -16707.37,  -0.54,  0.00,  0.00},
    { 1,  0, 1, -0.06,  -17.35,     42.04,  -0.15,  0.00,  0.00},
    { 1,  0, 2, -0.01,   -0.05,      0.13,  -0.02,  0.00,  0.00},
    { 2,  0, 0,  0.00,   71.98,   -139.57,   0.00,  0.00,  0.00},
    { 2,  0, 1,  0.00,   -0.36,      0.70,   0.00,  0.00,  0.00},
    { 3,  0, 0,  0.00,    1.04,     -1.75,   0.00,  0.00,  0.00},
    { 0, -1, 0,  0.03,   -0.07,     -0.16,  -0.07,  0.02, -0.02},
    { 1, -1, 0,  2.35,   -4.23,     -4.75,  -2.64,  0.00,  0.00},
    { 1, -2, 0, -0.10,    0.06,      0.12,   0.20,  0.02,  0.00},
    { 2, -1, 0, -0.06,   -0.03,      0.20,  -0.01,  0.01, -0.09},
    { 2, -2, 0, -4.70,    2.90,      8.28,  13.42,  0.01, -0.01},
    { 3, -2, 0,  1.80,   -1.74,     -1.44,  -1.57,  0.04, -0.06},
    { 3, -3, 0, -0.67,    0.03,      0.11,   2.43,  0.01,  0.00},
    { 4, -2, 0,  0.03,   -0.03,      0.10,   0.09,  0.01, -0.01},
    { 4, -3, 0,  1.51,   -0.40,     -0.88,  -3.36,  0.18, -0.10},
    { 4, -4, 0, -0.19,   -0.09,     -0.38,   0.77,  0.00,  0.00},
    { 5, -3, 0,  0.76,   -0.68,      0.30,   0.37,  0.01,  0.00},
    { 5, -4, 0, -0.14,   -0.04,     -0.11,   0.43, -0.03,  0.00},
    { 5, -5, 0, -0.05,   -0.07,     -0.31,   0.21,  0.00,  0.00},
    { 6, -4, 0,  0.15,   -0.04,     -0.06,  -0.21,  0.01,  0.00},
    { 6, -5, 0, -0.03,   -0.03,     -0.09,   0.09, -0.01,  0.00},
    { 6, -6, 0,  0.00,   -0.04,     -0.18,   0.02,  0.00,  0.00},
    { 7, -5, 0, -0.12,   -0.03,     -0.08,   0.31, -0.02, -0.01},
});

// Rows whose two rates nearly cancel run slowly. The row 1, -2 turns at 99.9973604 - 2 *
// 53.1666028 = -6.3358452 turns a century, a period of some 15.8 years, while 2, -2 comes round in
// about 1.07 years.
constexpr auto sunMarsTerms = std::to_array<SeriesTerm>({
    { 1, -1, 0, -0.22,    0.17,     -0.21,  -0.27,  0.00,  0.00},
    { 1, -2, 0, -1.66,    0.62,      0.16,   0.28,  0.00,  0.00},
    { 2, -2, 0,  1.96,    0.57,     -1.32,   4.55,  0.00,  0.01},
    { 2, -3, 0,  0.40,    0.15,     -0.17,   0.46,  0.00,  0.00},
    { 2, -4, 0,  0.53,    0.26,      0.09,  -0.22,  0.00,  0.00},
    { 3, -3, 0,  0.05,    0.12,     -0.35,   0.15,  0.00,  0.00},
    { 3, -4, 0, -0.13,   -0.48,      1.06,  -0.29,  0.01,  0.00},
    { 3, -5, 0, -0.04,   -0.20,      0.20,  -0.04,  0.00,  0.00},
    { 4, -4, 0,  0.00,   -0.03,      0.10,   0.04,  0.00,  0.00},
    { 4, -5, 0,  0.05,   -0.07,      0.20,   0.14,  0.00,  0.00},
    { 4, -6, 0, -0.10,    0.11,     -0.23,  -0.22,  0.00,  0.00},
    { 5, -7, 0, -0.05,    0.00,      0.01,  -0.14,  0.00,  0.00},
    { 5, -8, 0,  0.05,    0.01,     -0.02,   0.10,  0.00,  0.00},
});

// The first row has a negative own multiple: its argument is minus the sum of both anomalies, read
// from element 1 of the own multiples and element 9 of the perturber's.
constexpr auto sunJupiterTerms = std::to_array<SeriesTerm>({
    {-1, -1, 0,  0.01,    0.07,      0.18,  -0.02,  0.00, -0.02},
    { 0, -1, 0, -0.31,    2.58,      0.52,   0.34,  0.02,  0.00},
    { 1, -1, 0, -7.21,   -0.06,      0.13, -16.27,  0.00, -0.02},
    { 1, -2, 0, -0.54,   -1.52,      3.09,  -1.12,  0.01, -0.17},
    { 1, -3, 0, -0.03,   -0.21,      0.38,  -0.06,  0.00, -0.02},
    { 2, -1, 0, -0.16,    0.05,     -0.18,  -0.31,  0.01,  0.00},
    { 2, -2, 0,  0.14,   -2.73,      9.23,   0.48,  0.00,  0.00},
    { 2, -3, 0,  0.07,   -0.55,      1.83,   0.25,  0.01,  0.00},
    { 2, -4, 0,  0.02,   -0.08,      0.25,   0.06,  0.00,  0.00},
    { 3, -2, 0,  0.01,   -0.07,      0.16,   0.04,  0.00,  0.00},
    { 3, -3, 0, -0.16,   -0.03,      0.08,  -0.64,  0.00,  0.00},
    { 3, -4, 0, -0.04,   -0.01,      0.03,  -0.17,  0.00,  0.00},
});

// The radius columns count millionths of an AU, as in the other tables of the Sun, so the largest
// entry, 0.97, is about 145 km.
constexpr auto sunSaturnTerms = std::to_array<SeriesTerm>({
    { 0, -1, 0,  0.00,    0.32,      0.01,   0.00,  0.00,  0.00},
    { 1, -1, 0, -0.08,   -0.41,      0.97,  -0.18,  0.00, -0.01},
    { 1, -2, 0,  0.04,    0.10,     -0.23,   0.10,  0.00,  0.00},
    { 2, -2, 0,  0.04,    0.10,     -0.35,   0.13,  0.00,  0.00},
});
// clang-format on

/// The Earth's monthly swing about the centre of mass that it shares with the Moon.
void addSunMoonCorrection(Series& series, double t) {
    // These are the arguments of moon.cpp rounded to four decimals and without their secular
    // terms. Little precision is needed, because the amplitudes are small: an elongation wrong by
    // 0.01 turn moves the largest term by at most 6.45 * 0.0628 = 0.41 arcseconds.
    const double moonMeanElongation = 0.8274 + 1236.8531 * t;
    const double moonMeanAnomaly = 0.3749 + 1325.5524 * t;
    const double moonArgumentOfLatitude = 0.2591 + 1342.2278 * t;
    const CosSin d = cosSinOfTurns(moonMeanElongation);
    const CosSin a = cosSinOfTurns(moonMeanAnomaly);
    // Taken from the table that the constructor filled, which saves a further sine and cosine of
    // the same angle.
    const CosSin m = series.meanAnomaly();
    // The shift in longitude is greatest near the quarters: at an elongation of 0.25 turn the sine
    // is 1 and the first term gives its full 6.45 arcseconds. At new and full moon that term
    // vanishes.
    series.addToLongitude(6.45 * d.sin - 0.42 * (d - a).sin + 0.18 * (d + a).sin + 0.17 * (d - m).sin -
                          0.06 * (d + m).sin);
    // The amplitudes are in the radius unit that computeSunPosition passes to position, 1e-6 AU,
    // and must change with it. At new moon the cosine is 1 and the first term adds 30.76 units,
    // about 4600 km, to the Sun's distance; at full moon it takes away as much.
    series.addToRadius(30.76 * d.cos - 3.06 * (d - a).cos + 0.85 * (d + a).cos - 0.58 * (d + m).cos +
                       0.57 * (d - m).cos);
    // Follows the Moon's distance from its node, so it is zero when the Moon crosses the ecliptic.
    series.addToLatitude(0.576 * cosSinOfTurns(moonArgumentOfLatitude).sin);
}

}  // namespace

EclipticPosition computeSunPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    // The anomaly and the perihelion below are those of the Sun as seen from the Earth, so the
    // result needs no half turn added: at J2000 they make 0.9931266 + 0.7859453 = 1.7790719 turns,
    // a mean longitude of 280.47 degrees.
    Series series(t, 0.9931266 + 99.9973604 * t);
    series.addTerms(sunKeplerVenusTerms, cosSinOfTurns(0.1387306 + 162.5485917 * t));
    series.addTerms(sunMarsTerms, cosSinOfTurns(0.0543250 + 53.1666028 * t));
    series.addTerms(sunJupiterTerms, cosSinOfTurns(0.0551750 + 8.4293972 * t));
    series.addTerms(sunSaturnTerms, cosSinOfTurns(0.8816500 + 3.3938722 * t));
    addSunMoonCorrection(series, t);
    // These four angles are not multiples of the tabulated anomalies and so take a sine of their
    // own. The first has a period of 100 / 0.0561, about 1780 years, and stands at 6.40 *
    // sin(251.4 degrees) = -6.07 arcseconds at J2000.
    series.addLongPeriodTerm(6.40, 0.6983, 0.0561);
    series.addLongPeriodTerm(1.87, 0.5764, 0.4174);
    series.addLongPeriodTerm(0.27, 0.4189, 0.3306);
    series.addLongPeriodTerm(0.20, 0.3581, 2.4814);
    // The mean latitude is zero because the plane of reference is the Earth's own mean orbit of
    // date; what remains comes from the periodic terms. With the unit of 1e-6 the leading radius
    // coefficient, -16707.37, means -0.01670737 AU.
    return series.position({.perihelionTurns = 0.7859453,
                            .longitudeSeconds = (6191.2 + 1.1 * t) * t,
                            .latitudeSeconds = 0,
                            .radius = 1.0001398 - 0.0000007 * t,
                            .radiusUnit = 1e-6});
}

}  // namespace orvantis
