/*
 * Gives a body's place and approximate velocity as Cartesian vectors. The time fixes the mean
 * anomaly, from which short series give the daily change in longitude, distance and latitude; the
 * place then supplies the directions in which these changes act. The position comes from the place
 * alone, so the roughness of the series touches only the velocity.
 */
#include "engine/orbital_motion.h"

namespace orvantis {
namespace {

/// In units of `rateUnit` radians, or AU, a day.
struct PolarRates {
    // The series in `ratesOf` fill these fields by position, so their order must stay.
    double longitude = 0;
    double radius = 0;
    double latitude = 0;
};

constexpr double rateUnit = 1e-4;

struct MeanAnomaly {
    double turnsAtJ2000 = 0;
    double turnsPerCentury = 0;
};

// Anomalies are in whole turns, not degrees. The rows are found by body, so their order matters.
constexpr PerBody<MeanAnomaly> meanAnomalies{{{
    {},                        // Moon
    {0.9931266, 99.9973604},   // Sun
    {0.4855407, 415.2014314},  // Mercury
    {0.1400197, 162.5494552},  // Venus
    {},                        // Earth
    {0.0538553, 53.1662736},   // Mars
    {0.0565314, 8.4302963},    // Jupiter
    {0.8829867, 3.3947688},    // Saturn
    {0.3967117, 1.1902849},    // Uranus
    {0.7214906, 0.6068526},    // Neptune
    {0.0385795, 0.4026667},    // Pluto
}}};

PolarRates ratesOf(Body body, double centuriesJ2000) {
    const MeanAnomaly& anomaly = meanAnomalies[body];
    const CosSin m = cosSinOfTurns(anomaly.turnsAtJ2000 + anomaly.turnsPerCentury * centuriesJ2000);
    // These sums add angles, not components: `m2`, `m3` and `m4` belong to two, three and four
    // times the anomaly, without further trigonometric calls.
    const CosSin m2 = m + m;
    const CosSin m3 = m2 + m;
    const CosSin m4 = m2 + m2;
    switch (body) {
        // With the anomaly at 0 the longitude rate is 177.75 units, or 0.017775 radians a day,
        // about 1.02 degrees, and the distance stands still.
        case Body::sun: return {172 + 5.75 * m.cos, 2.87 * m.sin, 0};
        case Body::mercury:
            return {714 + 292.66 * m.cos + 71.96 * m2.cos + 18.16 * m3.cos + 4.61 * m4.cos + 3.81 * m2.sin +
                        2.43 * m3.sin + 1.08 * m4.sin,
                    55.94 * m.sin + 11.36 * m2.sin + 2.60 * m3.sin,
                    73.40 * m.cos + 29.82 * m2.cos + 10.22 * m3.cos + 3.28 * m4.cos - 40.44 * m.sin -
                        16.55 * m2.sin - 5.56 * m3.sin - 1.72 * m4.sin};
        case Body::venus: return {280 + 3.79 * m.cos, 1.37 * m.sin, 9.54 * m.cos - 13.57 * m.sin};
        case Body::mars:
            return {91.50 + 17.07 * m.cos + 2.03 * m2.cos, 12.98 * m.sin + 1.21 * m2.cos,
                    0.83 * m.cos + 2.80 * m.sin};
        case Body::jupiter: return {14.50 + 1.41 * m.cos, 3.66 * m.sin, 0.33 * m.sin};
        case Body::saturn: return {5.84 + 0.65 * m.cos, 3.09 * m.sin, 0.24 * m.cos};
        case Body::uranus: return {2.05 + 0.19 * m.cos, 1.86 * m.sin, -0.03 * m.sin};
        case Body::neptune: return {1.04 + 0.02 * m.cos, 0.27 * m.sin, 0.03 * m.sin};
        case Body::pluto:
            return {0.69 + 0.34 * m.cos + 0.12 * m2.cos + 0.05 * m3.cos, 6.66 * m.sin + 1.64 * m2.sin,
                    -0.08 * m.cos - 0.17 * m.sin - 0.09 * m2.sin};
        case Body::moon:
        case Body::earth: break;
    }
    // The Moon and the Earth get zero rates, and so a zero velocity.
    return {};
}

StateVector polarToCartesianWithRates(const EclipticPosition& place, const PolarRates& rates) {
    const CosSin l = cosSinOfDegrees(place.longitude);
    const CosSin b = cosSinOfDegrees(place.latitude);
    const Vector3 outward{l.cos * b.cos, l.sin * b.cos, b.sin};
    // The change of `outward` per radian of longitude. Its length is the cosine of the latitude,
    // as circles of latitude shrink towards the poles.
    const Vector3 eastward{-l.sin * b.cos, l.cos * b.cos, 0};
    const Vector3 northward{-l.cos * b.sin, -l.sin * b.sin, b.cos};
    const Vector3 turning = rates.longitude * eastward + rates.latitude * northward;
    // The product rule for distance times direction. The angular part is multiplied by the
    // distance to become AU a day, so one `rateUnit` serves both parts.
    return {.position = place.distance * outward,
            .velocity = rateUnit * (rates.radius * outward + place.distance * turning)};
}

}  // namespace

StateVector computeStateVector(Body body, const EclipticPosition& place, double centuriesJ2000) {
    return polarToCartesianWithRates(place, ratesOf(body, centuriesJ2000));
}

}  // namespace orvantis
