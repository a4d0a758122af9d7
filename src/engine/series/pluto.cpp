// Pluto's series.
#include "engine/series/kernel.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

// Columns: own and perturber multiple, power of T; cosine and sine of longitude, radius and latitude.
// clang-format off
constexpr auto plutoKeplerJupiterTerms = std::to_array<SeriesTerm>({
    {1,  0, 0,    0.06, 100924.08, -960396.0, 15965.1, 51987.68, -24288.76},
    {2,  0, 0, 3274.74,  17835.12, -118252.2,  3632.4, 12687.49,  -6049.72},
    {3,  0, 0, 1543.52,   4631.99,  -21446.6,  1167.0,  3504.00,  -1853.10},
    {4,  0, 0,  688.99,   1227.08,   -4823.4,   213.5,  1048.19,   -648.26},
    {5,  0, 0,  242.27,    415.93,   -1075.4,   140.6,   302.33,   -209.76},
    {6,  0, 0,  138.41,    110.91,    -308.8,   -55.3,   109.52,    -93.82},
    {3, -1, 0,   -0.99,      5.06,     -25.6,    19.8,     1.26,     -1.96},
    {2, -1, 0,    7.15,      5.61,     -96.7,    57.2,     1.64,     -2.16},
    {1, -1, 0,   10.79,     23.13,    -390.4,   236.4,    -0.33,      0.86},
    {0,  1, 0,   -0.23,      4.43,     102.8,    63.2,     3.15,      0.34},
    {1,  1, 0,   -1.10,     -0.92,      11.8,    -2.3,     0.43,      0.14},
    {2,  1, 0,    0.62,      0.84,       2.3,     0.7,     0.05,     -0.04},
    {3,  1, 0,   -0.38,     -0.45,       1.2,    -0.8,     0.04,      0.05},
    {4,  1, 0,    0.17,      0.25,       0.0,     0.2,    -0.01,     -0.01},
    {3, -2, 0,    0.06,      0.07,      -0.6,     0.3,     0.03,     -0.03},
    {2, -2, 0,    0.13,      0.20,      -2.2,     1.5,     0.03,     -0.07},
    {1, -2, 0,    0.32,      0.49,      -9.4,     5.7,    -0.01,      0.03},
    {0, -2, 0,   -0.04,     -0.07,       2.6,    -1.5,     0.07,     -0.02},
});

// No row here has perturber 0: the terms in Pluto's anomaly alone stand in the first table, so
// they are counted once.
constexpr auto plutoSaturnTerms = std::to_array<SeriesTerm>({
    {1, -1, 0,  -29.47,     75.97,    -106.4,  -204.9,   -40.71,    -17.55},
    {0,  1, 0,  -13.88,     18.20,      42.6,   -46.1,     1.13,      0.43},
    {1,  1, 0,    5.81,    -23.48,      15.0,    -6.8,    -7.48,      3.07},
    {2,  1, 0,  -10.27,     14.16,      -7.9,     0.4,     2.43,     -0.09},
    {3,  1, 0,    6.86,    -10.66,       7.3,    -0.3,    -2.25,      0.69},
    {2, -2, 0,    4.32,      2.00,       0.0,    -2.2,    -0.24,      0.12},
    {1, -2, 0,   -5.04,     -0.83,      -9.2,    -3.1,     0.79,     -0.24},
    {0, -2, 0,    4.25,      2.48,      -5.9,    -3.3,     0.58,      0.02},
});

// The perturber's angle for these rows is Jupiter's anomaly less Saturn's. At J2000 the row 1, 1,
// 0 thus has the argument 0.0385795 + 0.0565314 - 0.8829867 = -0.7878758 turns, the same angle as
// 0.2121242.
constexpr auto plutoJupiterSaturnTerms = std::to_array<SeriesTerm>({
    {0,  1, 0,   -9.11,      0.12,      -3.4,    -3.3,     0.81,      0.78},
    {1,  1, 0,    5.92,      0.25,       2.3,    -3.8,    -0.67,     -0.51},
});
// clang-format on

/// Pluto's series alone is referred to the ecliptic and equinox of B1950.0.
EclipticPosition precessEclipticToDate(double centuriesJ2000, EclipticPosition b1950) {
    // Time is counted from 1950 here: an input of -0.5 gives 0, where tilt and precession both
    // vanish, and J2000 gives 0.5.
    const double t = centuriesJ2000 + 0.5;
    // The ecliptic of date is tilted against that of 1950 about this node.
    const double node = 3.044 / radiansPerDegree;
    // The tilt grows by 0.000228 radians, some 47 arcseconds, a century, which makes 23.5
    // arcseconds at J2000.
    const CosSin tilt = cosSinOfDegrees(0.000228 * t / radiansPerDegree);
    // In degrees; at J2000 it is about 0.698.
    const double precession = (0.0243764 + 0.00000539 * t) * t / radiansPerDegree;

    // Counting the longitude from the node puts the node on the x axis, so the rotation leaves it
    // in place. The distance of 1 serves for the direction only; the true one is handed on
    // unchanged at the end.
    const Vector3 fromNode = polarToCartesian(EclipticPosition{b1950.longitude - node, b1950.latitude, 1});
    const auto tilted = cartesianToPolar<EclipticPosition>(rotateAboutX(-tilt, fromNode));
    // The node is added back before the precession carries the longitude to the equinox of date.
    // The sum can pass a full circle, hence the wrap.
    return {wrapDegrees(tilted.longitude + node + precession), tilted.latitude, b1950.distance};
}

}  // namespace

EclipticPosition computePlutoPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    const CosSin jupiter = cosSinOfTurns(0.0565314 + 8.4302963 * t);
    const CosSin saturn = cosSinOfTurns(0.8829867 + 3.3947688 * t);
    // One revolution takes 100 / 0.4026667, about 248.3 years.
    Series series(t, 0.0385795 + 0.4026667 * t);
    series.addTerms(plutoKeplerJupiterTerms, jupiter);
    series.addTerms(plutoSaturnTerms, saturn);
    series.addTerms(plutoJupiterSaturnTerms, jupiter - saturn);
    // The longitude gets no secular part because the series stays in the fixed frame of 1950; a
    // precession entered here would be counted twice after the last step. The mean latitude is
    // written in degrees and multiplied by 3600, since position divides by that.
    const EclipticPosition b1950 = series.position({.perihelionTurns = 0.6232469,
                                                    .longitudeSeconds = 0,
                                                    .latitudeSeconds = -3.909434 * 3600,
                                                    .radius = 40.7247248,
                                                    .radiusUnit = 1e-5});
    return precessEclipticToDate(t, b1950);
}

}  // namespace orvantis
