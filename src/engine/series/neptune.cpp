// Neptune's series. The rows marked "fitted" were fitted to DE431 and hold only together; see README.md.
#include "engine/series/kernel.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

// Columns: own and perturber multiple, power of T; cosine and sine of longitude, radius and latitude.
// clang-format off
constexpr auto neptuneJupiterTerms = std::to_array<SeriesTerm>({
    {0, -1, 0,     0.1,    0.1,     -3.0,    1.8,    -0.3,  -0.3},
    {1,  0, 0,     0.0,    0.0,    -15.9,    9.0,     0.0,   0.0},
    {1, -1, 0,   -17.6,  -29.3,    416.1, -250.0,     0.0,   0.0},
    {1, -2, 0,    -0.4,   -0.7,     10.4,   -6.2,     0.0,   0.0},
    {2, -1, 0,    -0.2,   -0.4,      2.4,   -1.4,     0.4,  -0.3},
});

// A row with perturber 0 depends on Neptune's anomaly alone, whichever table holds it, so such
// rows add up over the three calls: for own 1 and power 0 the radius cosine comes to -15.9 - 8.3 -
// 25880.2 + 5.5 = -25898.9 units, about -0.259 AU.
constexpr auto neptuneSaturnTerms = std::to_array<SeriesTerm>({
    {0, -1, 0,    -0.1,    0.0,      0.2,   -1.8,    -0.1,  -0.5},
    {1,  0, 0,     0.0,    0.0,     -8.3,  -10.4,     0.0,   0.0},
    {1, -1, 0,    13.6,  -12.7,    187.5,  201.1,     0.0,   0.0},
    {1, -2, 0,     0.4,   -0.4,      4.5,    4.5,     0.0,   0.0},
    {2, -1, 0,     0.4,   -0.1,      1.7,   -3.2,     0.2,   0.2},
    {2, -2, 0,    -0.1,    0.0,     -0.2,    2.7,     0.0,   0.0},
});

// The row 0, 0, 0 has the angle zero, hence cosine 1 and sine 0: at any time it shifts the
// longitude by 1674.6 arcseconds, the radius by -0.002467 AU and the latitude by -10 arcseconds. A
// row put between 2, -1, 0 and 2, -1, 1 would change what the latter multiplies by T. The second
// 1, 0, 0 row has power 0 and so starts again from the plain angle after the row for T squared.
constexpr auto neptuneKeplerUranusTerms = std::to_array<SeriesTerm>({
    {1,  0, 0,    32.3, 3549.5, -25880.2,  235.8, -6360.5, 374.0},
    {1,  0, 1,    31.2,   34.4,   -251.4,  227.4,    34.9,  29.3},
    {1,  0, 2,    -1.4,    3.9,    -28.6,  -10.1,     0.0,  -0.9},
    {1,  0, 0,     0.0,    0.0,      5.5,   -6.9,     0.1,   0.0},
    {0,  0, 0,  1674.6,    0.0,   -246.7,    0.0,   -10.0,   0.0},  // fitted
    {0, -1, 0,     5.7,   -6.7,     -3.3,   42.6,    -0.4,  -3.6},  // fitted
    {1, -1, 0,   -57.6, -159.0,  -1315.6,  556.6,     7.8,   4.5},  // fitted
    {1, -2, 0,    -0.7,    2.9,     35.8,    8.1,     0.1,  -0.1},  // fitted
    {2,  0, 0,    -8.5,   49.7,   -146.3,   58.0,   -50.6,  -1.0},  // fitted
    {2, -1, 0, -2095.4, -432.9,    532.3, -359.8,     9.2,   1.9},  // fitted
    {2, -1, 1,   -91.2,  -85.9,    136.2,   21.9,     0.4,   0.8},  // fitted
    {2, -2, 0,     9.2,    2.8,      6.4, -125.4,     1.4,   1.2},  // fitted
    {3,  0, 0,     0.1,    2.2,    -13.4,   -4.2,    -0.8,   0.1},  // fitted
    {3, -1, 0,    69.7, -120.1,    885.2,  509.2,    -5.0,  -1.8},  // fitted
    {3, -2, 0,    34.0,  120.2,    917.5, -254.2,    -5.0,  -6.2},  // fitted
    {4, -1, 0,     4.2,   24.7,     32.4,  -59.9,    -6.2,  -0.2},  // fitted
    {4, -2, 0,   302.3,  551.4,     56.9, -352.8,     2.0,  -1.3},  // fitted
    {4, -4, 0,    -0.2,   -0.6,     -7.7,    3.0,     0.0,   0.0},  // fitted
    {5, -2, 0,   -41.5,   54.0,   -391.7, -302.7,     2.3,   1.7},  // fitted
    {5, -3, 0,   -11.9,  -21.9,   -188.0,   79.9,     0.1,   1.7},  // fitted
    {5, -5, 0,     0.3,    0.0,      1.6,   -2.9,     0.0,   0.0},  // fitted
    {6, -2, 0,     2.9,   -8.3,    -15.2,   20.3,     1.3,   0.8},  // fitted
    {6, -3, 0,   -49.6, -100.5,    -36.4,   48.2,    -0.8,  -0.2},  // fitted
    {6, -6, 0,    -0.1,    0.1,      1.4,    0.7,     0.0,   0.0},
});
// clang-format on

}  // namespace

EclipticPosition computeNeptunePosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    // The mean anomaly in turns and its rate per century: one revolution takes 100 / 0.6068526,
    // about 164.8 years. Whole turns need no removal here, as position keeps only the fraction.
    Series series(t, 0.7214906 + 0.6068526 * t);
    series.addTerms(neptuneJupiterTerms, cosSinOfTurns(0.0563867 + 8.4298907 * t));
    series.addTerms(neptuneSaturnTerms, cosSinOfTurns(0.8825086 + 3.3957748 * t));
    series.addTerms(neptuneKeplerUranusTerms, cosSinOfTurns(0.3965358 + 1.1902851 * t));
    // The perihelion stands at 0.1254046 * 360 = 45.15 degrees at J2000, and a century later the
    // longitude has gained 4982.8 - 21.3 = 4961.5 arcseconds, or 1.38 degrees. The radius unit
    // belongs to the scale of all three tables.
    return series.position({.perihelionTurns = 0.1254046,
                            .longitudeSeconds = (4982.8 - 21.3 * t) * t,
                            .latitudeSeconds = 54.77 + (0.26 + 0.06 * t) * t,
                            .radius = 30.072984 + (0.001234 + 0.000003 * t) * t,
                            .radiusUnit = 1e-5});
}

}  // namespace orvantis
