// Jupiter's series. The rows marked "fitted" were fitted to DE431 and hold only together; see README.md.
#include "engine/series/kernel.h"
#include "engine/series/positions.h"

namespace orvantis {
namespace {

// Columns: own and perturber multiple, power of T; cosine and sine of longitude, radius and latitude.
// clang-format off
constexpr auto jupiterKeplerSaturnTerms = std::to_array<SeriesTerm>({
    {-1,  -1, 0,   -0.2,     1.4,      2.0,    0.6,     0.1,  -0.2},
    { 0,  -1, 0,    9.4,     8.9,      3.9,   -8.3,    -0.4,  -1.4},
    { 0,  -2, 0,    5.6,    -3.0,     -5.4,   -5.7,    -2.0,   0.0},
    { 1,   0, 0, -113.1, 19998.6, -25208.2, -142.2, -4670.7, 288.9},
    { 1,   0, 1,  -76.1,    66.9,    -84.2,  -95.8,    21.6,  29.4},
    { 1,   0, 2,   -0.5,    -0.3,      0.4,   -0.7,     0.1,  -0.1},
    { 2,  -5, 0, 1066.2,  -518.3,     -1.3,  -23.9,     1.8,  -0.3},
    { 2,  -5, 1,  -25.4,   -40.3,     -0.9,    0.3,     0.0,   0.0},
    { 2,  -5, 2,   -0.7,     0.5,      0.0,    0.0,     0.0,   0.0},
    { 2,  -5, 3,    0.0,     0.0,      0.0,    0.0,     0.0,   0.0},  // fitted
    { 0,   0, 0,    0.7,     0.0,      0.2,    0.0,    -0.3,   0.0},  // fitted
    { 0,  -3, 0,   -3.8,    -0.3,     -0.2,    5.2,     0.0,   0.0},  // fitted
    { 0,  -5, 0,    2.8,    -1.6,     -1.4,   -2.7,    -0.4,  -1.0},  // fitted
    { 1,  -1, 0,   78.8,   -14.5,     11.6,   64.4,    -0.2,   0.2},  // fitted
    { 1,  -2, 0,   -1.9,  -132.4,     28.7,    4.3,    -1.7,   0.4},  // fitted
    { 1,  -2, 1,   -1.0,    -0.6,      0.2,   -0.2,     0.0,   0.0},  // fitted
    { 1,  -3, 0,   -7.4,    -6.9,     -0.5,   -1.2,     0.6,  -1.0},  // fitted
    { 1,  -4, 0,    0.7,     0.7,      0.4,   -1.1,     0.0,  -0.2},  // fitted
    { 1,  -5, 0,   51.4,   -25.9,    -31.8,  -64.5,    -4.9, -12.5},  // fitted
    { 1,  -5, 1,   -1.0,    -1.9,     -2.4,    1.0,    -0.4,   0.2},  // fitted
    { 2,   0, 0,   -3.9,   631.2,   -609.9,   -7.0,  -226.3,  12.7},  // fitted
    { 2,   0, 1,   -4.3,     3.7,     -3.9,   -4.7,     0.2,   0.6},  // fitted
    { 2,  -1, 0,    5.3,    -0.6,      0.7,    6.1,     0.2,   1.1},  // fitted
    { 2,  -2, 0,  -76.5,  -185.2,    260.1, -108.2,     1.6,   0.0},  // fitted
    { 2,  -3, 0,   66.9,    47.7,    -51.2,   70.0,     0.8,   0.2},  // fitted
    { 2,  -3, 1,    0.7,    -1.0,      1.2,    0.7,     0.0,   0.0},  // fitted
    { 2,  -4, 0,   17.2,     1.1,     -1.7,    9.6,    -0.1,   0.0},  // fitted
    { 3,   0, 0,   -0.3,    27.6,    -21.8,   -0.5,   -12.3,   0.6},  // fitted
    { 3,  -2, 0,   -4.8,   -11.3,     11.6,   -5.2,     2.0,  -1.0},  // fitted
    { 3,  -3, 0,   16.9,    -6.6,     13.7,   26.9,    -0.4,   0.9},  // fitted
    { 3,  -4, 0,    7.3,   -13.7,     21.5,   10.6,     0.1,  -0.1},  // fitted
    { 3,  -5, 0,   67.7,   134.3,   -167.5,   86.0,     6.8,  15.0},  // fitted
    { 3,  -5, 1,    3.3,    -2.6,      3.5,    4.4,     0.4,  -0.3},  // fitted
    { 3,  -6, 0,    0.8,     1.0,     -0.9,    0.6,     0.0,   0.0},  // fitted
    { 3,  -7, 0,   -0.9,     1.7,     -0.4,   -0.2,     0.0,   0.0},  // fitted
    { 4,   0, 0,   -0.1,     1.4,     -0.9,   -0.1,    -0.7,   0.0},  // fitted
    { 4,  -2, 0,   -0.3,    -0.9,      1.0,   -0.3,     0.2,  -0.1},  // fitted
    { 4,  -3, 0,    1.1,    -0.7,      1.0,    1.1,     0.1,   0.2},  // fitted
    { 4,  -4, 0,    3.1,     1.6,     -4.0,    5.8,     0.2,   0.0},  // fitted
    { 4,  -5, 0,    7.0,     8.4,     -9.0,    9.1,    -1.0,   1.6},  // fitted
    { 4,  -6, 0,    1.6,    -0.4,      0.6,    2.6,     0.1,   0.0},  // fitted
    { 4,  -7, 0,   -1.9,     2.2,     -3.1,   -2.7,     0.0,   0.0},  // fitted
    { 4,  -8, 0,    0.4,    -1.8,      1.9,    0.4,     0.0,   0.0},  // fitted
    { 4, -10, 0,   -7.6,    -6.4,     -0.4,    0.3,     0.0,   0.0},  // fitted
    { 5,  -5, 0,    0.2,     1.1,     -2.1,   -0.4,    -0.1,   0.2},  // fitted
    { 5,  -6, 0,    0.0,     0.5,     -1.4,    0.0,     0.1,   0.0},  // fitted
    { 5,  -7, 0,   -0.1,     0.6,     -1.0,    0.1,     0.0,   0.0},  // fitted
    { 5, -10, 0,    2.5,    -2.2,      2.8,    3.1,     0.1,  -0.2},
});

// The second column multiplies the angle of Uranus here, so the rows must be added with that angle
// and no other. The first row's argument, Jupiter less Uranus, gains 8.4302963 - 1.1902586 =
// 7.2400377 turns a century, one turn in about 13.8 years.
constexpr auto jupiterUranusTerms = std::to_array<SeriesTerm>({
    { 1,  -1, 0,    0.4,     0.9,      0.0,    0.0,     0.0,   0.0},
    { 1,  -2, 0,    0.4,     0.4,     -0.4,    0.3,     0.0,   0.0},
});

// The perturber's angle is a combination of three planets, 2 Jupiter - 6 Saturn + 3 Uranus, formed
// at the call. The 1 in the second column takes that whole sum once; the first column then adds
// further multiples of Jupiter, so the second row stands for 3 Jupiter - 6 Saturn + 3 Uranus.
constexpr auto jupiterSaturnUranusTerms = std::to_array<SeriesTerm>({
    { 0,   1, 0,   -0.8,     8.5,     -0.1,    0.0,     0.0,   0.0},
    { 1,   1, 0,    0.4,     0.5,     -0.7,    0.5,    -0.1,   0.0},
});
// clang-format on

}  // namespace

EclipticPosition computeJupiterPosition(double centuriesJ2000) {
    const double t = centuriesJ2000;
    // The angles are in turns and their rates in turns a century of dynamical time. Jupiter's is
    // counted from its perihelion, whose own place is handed over at the end: at J2000 0.0565314 +
    // 0.038891 = 0.0954224 turns, a mean longitude of about 34.35 degrees.
    const double jupiter = 0.0565314 + 8.4302963 * t;
    // The digits matter because the rows with 2 and -5 take a small difference of large numbers:
    // 16.8605926 - 16.9738440 = -0.1132514 turns a century, one turn in about 883 years. An error
    // in this rate enters that argument five times over.
    const double saturn = 0.8829867 + 3.3947688 * t;
    const double uranus = 0.3969537 + 1.1902586 * t;
    // Jupiter's angle is fixed here for all three tables, so their first column means the same in
    // each; only the perturber's angle changes from call to call.
    Series series(t, jupiter);
    series.addTerms(jupiterKeplerSaturnTerms, cosSinOfTurns(saturn));
    series.addTerms(jupiterUranusTerms, cosSinOfTurns(uranus));
    // The multiples nearly cancel, leaving 0.0627556 turns a century, or one turn in about 1590
    // years. They must stay in step with the table, which does not record them.
    series.addTerms(jupiterSaturnUranusTerms, cosSinOfTurns(2 * jupiter - 6 * saturn + 3 * uranus));
    // Taken only after all three tables are in, since these values complete the sums. The
    // longitude's extra part is 0 at J2000 and 5026 arcseconds after one century. Radius
    // amplitudes count in units of 1e-5: at perihelion the rows in Jupiter's angle alone without a
    // power of T give -25208.2 - 609.9 - 21.8 - 0.9 = -25840.8, which takes 5.208873 down to about
    // 4.95.
    return series.position({.perihelionTurns = 0.038891,
                            .longitudeSeconds = (5025.2 + 0.8 * t) * t,
                            .latitudeSeconds = 227.3 - 0.3 * t,
                            .radius = 5.208873 + 0.000041 * t,
                            .radiusUnit = 1e-5});
}

}  // namespace orvantis
