/*
 * Sums the periodic terms of one body's position for one time. The constructor tabulates the
 * multiples of the body's own mean anomaly once; addTerms does the same for a perturber on each
 * call and adds the two angles that a row asks for. The sums gather what the calls bring, so these
 * may come in any order, but before position, which joins the sums to the mean orbit.
 */
#include "engine/series/kernel.h"

namespace orvantis {
namespace {

constexpr int lowestPerturber = -10;
constexpr int highestPerturber = 1;

/// Element i is the angle phase + (Lowest + i) * step.
template <int Lowest, int Highest>
std::array<CosSin, Highest - Lowest + 1> multiplesOf(CosSin step, CosSin phase) {
    std::array<CosSin, Highest - Lowest + 1> multiples;
    constexpr std::size_t zero = -Lowest;
    multiples[zero] = phase;
    for (std::size_t i = zero + 1; i < multiples.size(); ++i) {
        multiples[i] = multiples[i - 1] + step;
    }
    for (std::size_t i = zero; i > 0; --i) {
        multiples[i - 1] = multiples[i] - step;
    }
    return multiples;
}

}  // namespace

Series::Series(double centuriesJ2000, double meanAnomalyTurns)
    : centuriesJ2000_(centuriesJ2000),
      meanAnomalyTurns_(meanAnomalyTurns),
      ownMultiples_(multiplesOf<lowestOwn, highestOwn>(cosSinOfTurns(meanAnomalyTurns), {})) {}

void Series::addTerms(std::span<const SeriesTerm> terms, CosSin perturberAnomaly, CosSin phase) {
    const auto perturberMultiples = multiplesOf<lowestPerturber, highestPerturber>(perturberAnomaly, phase);
    CosSin argument;
    for (const SeriesTerm& term : terms) {
        if (term.power == 0) {
            // The offsets make own -2 and perturber -10 element 0, so own 1 with perturber -2
            // reads elements 3 and 8. The range is not checked here.
            argument = ownMultiples_[static_cast<std::size_t>(term.own - lowestOwn)] +
                       perturberMultiples[static_cast<std::size_t>(term.perturber - lowestPerturber)];
        } else {
            // Scales the previous row's cosine and sine, so a table's first row needs power 0; at
            // T = 0.5, powers 1 and 2 weigh 0.5 and 0.25.
            argument = {argument.cos * centuriesJ2000_, argument.sin * centuriesJ2000_};
        }
        addSeriesTerm(term, argument);
    }
}

void Series::addSeriesTerm(const SeriesTerm& term, CosSin argument) {
    seriesLongitudeSum_ += term.longitudeCos * argument.cos + term.longitudeSin * argument.sin;
    seriesRadiusSum_ += term.radiusCos * argument.cos + term.radiusSin * argument.sin;
    seriesLatitudeSum_ += term.latitudeCos * argument.cos + term.latitudeSin * argument.sin;
}

void Series::addLongPeriodTerm(double arcseconds, double phaseTurns, double turnsPerCentury) {
    seriesLongitudeSum_ += arcseconds * std::sin(fullTurn * (phaseTurns + turnsPerCentury * centuriesJ2000_));
}

EclipticPosition Series::position(const MeanOrbit& orbit) const {
    const double turns = orbit.perihelionTurns + meanAnomalyTurns_ +
                         (orbit.longitudeSeconds + seriesLongitudeSum_) / arcsecondsPerTurn;
    return {.longitude = 360 * fracPositive(turns),
            .latitude = (orbit.latitudeSeconds + seriesLatitudeSum_) / 3600,
            .distance = orbit.radius + seriesRadiusSum_ * orbit.radiusUnit};
}

}  // namespace orvantis
