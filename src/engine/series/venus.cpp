// Venus's series. The rows marked "fitted" were fitted to DE431 and hold only together; see README.md.
#include "engine/series/kernel.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

// Columns: own and perturber multiple, power of T; cosine and sine of longitude, radius and latitude.
// clang-format off
constexpr auto venusMercuryTerms = std::to_array<SeriesTerm>({
    {1, -1, 0,    0.00,    0.00,     0.06,  -0.09,    0.01,    0.00},
    {2, -1, 0,    0.25,   -0.09,    -0.09,  -0.27,    0.00,    0.00},
    {4, -2, 0,   -0.07,   -0.08,    -0.17,   0.10,   -0.03,    0.00},  // fitted
    {5, -2, 0,   -0.34,    0.08,     0.04,   0.11,    0.02,    0.01},  // fitted
});

constexpr auto venusKeplerEarthTerms = std::to_array<SeriesTerm>({
    {1,  0, 0,    2.37, 2793.23, -4899.07,   0.11, 9995.27, 7027.22},
    {1,  0, 1,    0.10,  -19.65,    34.40,   0.22,   64.95,  -86.10},
    {1,  0, 2,    0.06,    0.04,    -0.07,   0.11,   -0.55,   -0.07},
    {2,  0, 0, -170.42,   73.13,   -16.59,   0.00,   67.71,   47.56},
    {2,  0, 1,    0.93,    2.91,     0.23,   0.00,   -0.03,   -0.92},
    {3,  0, 0,   -2.31,    0.90,    -0.08,   0.00,    0.04,    2.09},
    {1, -1, 0,   -2.38,   -4.27,     3.27,  -1.82,    0.00,    0.00},
    {1, -2, 0,    0.09,    0.00,    -0.08,   0.05,   -0.02,   -0.25},
    {2, -2, 0,   -9.60,   -5.97,     8.59, -13.87,    0.00,   -0.03},  // fitted
    {2, -3, 0,   -2.49,   -2.36,     0.82,  -0.96,    0.14,    0.23},  // fitted
    {3, -2, 0,   -0.07,   -0.05,     0.06,  -0.13,   -0.27,    0.11},  // fitted
    {3, -3, 0,    7.12,    0.32,    -0.64,  13.77,   -0.08,    0.05},  // fitted
    {3, -4, 0,   -0.65,   -0.16,     0.15,  -0.75,    0.11,    0.04},  // fitted
    {3, -5, 0,   -1.07,   -0.98,    -0.17,   0.24,   -0.02,   -0.03},  // fitted
    {4, -3, 0,    0.05,    0.01,     0.00,   0.08,    0.14,   -0.17},  // fitted
    {4, -4, 0,    0.90,   -0.45,     1.06,   2.14,   -0.03,    0.01},  // fitted
    {4, -5, 0,   -1.55,    0.41,    -0.71,  -2.56,    0.24,    0.01},  // fitted
    {4, -6, 0,   -0.18,   -0.05,     0.05,  -0.11,    0.01,   -0.02},  // fitted
    {5, -5, 0,    0.18,   -0.27,     0.70,   0.48,   -0.01,    0.03},  // fitted
    {5, -6, 0,    0.13,   -0.15,     0.30,   0.29,   -0.06,    0.03},  // fitted
    {5, -7, 0,   -0.07,    0.02,    -0.03,  -0.09,    0.00,    0.00},  // fitted
    {5, -8, 0,   -0.20,   -0.01,    -0.01,  -0.07,    0.03,    0.00},  // fitted
    {6, -6, 0,    0.00,   -0.15,     0.38,   0.06,   -0.02,   -0.03},  // fitted
    {6, -7, 0,    0.01,   -0.04,     0.13,   0.02,    0.00,    0.01},  // fitted
    {6, -8, 0,    0.12,   -0.09,     0.20,   0.19,   -0.01,    0.04},  // fitted
    {7, -7, 0,   -0.04,   -0.08,     0.17,  -0.06,    0.00,   -0.02},  // fitted
    {8, -8, 0,   -0.02,   -0.02,     0.08,  -0.09,    0.00,   -0.03},  // fitted
});

// The row 1, -3 is slow: 162.5494552 - 3 * 53.1674631 = 3.0470659 turns a century, a period of
// about 32.8 years. It acts on the longitude far more than on the radius.
constexpr auto venusMarsTerms = std::to_array<SeriesTerm>({
    {1, -3, 0,   -0.65,    1.02,    -0.04,  -0.02,   -0.02,    0.00},
    {2, -2, 0,   -0.05,    0.04,    -0.09,  -0.10,    0.00,    0.00},
    {2, -3, 0,   -0.48,    0.44,    -0.77,  -0.89,    0.03,    0.00},  // fitted
});

// With own 0 the argument is minus Jupiter's anomaly alone, which turns the sign of the sine. At
// J2000 that anomaly is 20.4 degrees, and the first row adds -0.05 * 0.937 - 1.56 * 0.349, about
// -0.59 arcseconds, to the longitude.
constexpr auto venusJupiterTerms = std::to_array<SeriesTerm>({
    {0, -1, 0,   -0.05,    1.56,     0.16,   0.04,   -0.08,   -0.04},
    {1, -1, 0,   -2.62,    1.40,    -2.35,  -4.40,    0.02,    0.03},
    {1, -2, 0,   -0.47,   -0.06,     0.08,  -0.72,    0.05,   -0.20},  // fitted
    {2, -2, 0,   -0.72,   -0.48,     1.28,  -1.84,   -0.02,    0.03},  // fitted
    {2, -3, 0,   -0.13,   -0.10,     0.22,  -0.33,    0.01,    0.01},  // fitted
    {3, -3, 0,    0.00,    0.04,    -0.13,  -0.01,   -0.01,    0.00},  // fitted
});

// Both rows together move the longitude by less than 0.4 arcseconds.
constexpr auto venusSaturnTerms = std::to_array<SeriesTerm>({
    {0, -1, 0,    0.00,    0.21,     0.00,   0.00,    0.00,   -0.01},
    {1, -1, 0,   -0.11,   -0.14,     0.24,  -0.20,    0.01,    0.00},
});
// clang-format on

}  // namespace

EclipticPosition computeVenusPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    // The rate makes one revolution 36525 / 162.5494552, about 224.7 days.
    Series series(t, 0.1400197 + 162.5494552 * t);
    series.addTerms(venusMercuryTerms, cosSinOfTurns(0.4861431 + 415.2018375 * t));
    // Each anomaly belongs to the table beside it. The Earth's starts from 0.9944153 here, whereas
    // sun.cpp starts from 0.9931266, so the constants of one series cannot be exchanged for those
    // of another.
    series.addTerms(venusKeplerEarthTerms, cosSinOfTurns(0.9944153 + 99.9982208 * t));
    series.addTerms(venusMarsTerms, cosSinOfTurns(0.0556297 + 53.1674631 * t));
    series.addTerms(venusJupiterTerms, cosSinOfTurns(0.0567028 + 8.4305083 * t));
    series.addTerms(venusSaturnTerms, cosSinOfTurns(0.8830539 + 3.3947206 * t));
    // Both periods are in centuries, about 240 and 302 years, too slow for a multiple of the
    // anomalies in the tables. The first term stands at 2.74 * sin(27.5 degrees) = 1.27 arcseconds
    // at J2000.
    series.addLongPeriodTerm(2.74, 0.0764, 0.4174);
    series.addLongPeriodTerm(0.27, 0.9201, 0.3307);
    // A steady correction, not a periodic one. It has the same effect as a part of
    // longitudeSeconds would, since position adds the two before dividing: at T = 1 they make 3.7
    // + 5072.3 = 5076 arcseconds.
    series.addToLongitude(1.9 + 1.8 * t);
    // The unit of 1e-6 AU must fit all five tables, as their radius sums are scaled together: the
    // leading coefficient, -4899.07, means -0.00489907 AU.
    return series.position({.perihelionTurns = 0.3654783,
                            .longitudeSeconds = (5071.2 + 1.1 * t) * t,
                            .latitudeSeconds = -67.7 + (0.04 + 0.01 * t) * t,
                            .radius = 0.7233482 - 0.0000002 * t,
                            .radiusUnit = 1e-6});
}

}  // namespace orvantis
