// The one loop through which the series of the Sun and the planets are summed.
#pragma once

#include <array>
#include <span>

#include "engine/coordinates.h"

namespace orvantis {

/// A periodic term whose argument is `own` times the body's mean anomaly plus `perturber` times that of the
/// perturbing planet. Longitude and latitude are in arcseconds, the radius in the unit of its series.
struct SeriesTerm {
    int own;        ///< -2 to 16.
    int perturber;  ///< -10 to 1.
    int power;      ///< Of the time. A row with a power directly follows the one with the next lower power.
    double longitudeCos, longitudeSin;
    double radiusCos, radiusSin;
    double latitudeCos, latitudeSin;
};

/// The parts of a position that are not periodic, each for the time in question.
struct MeanOrbit {
    double perihelionTurns;   ///< Its longitude at J2000.
    double longitudeSeconds;  ///< What precession and the secular terms have added since.
    double latitudeSeconds;
    double radius;      ///< AU.
    double radiusUnit;  ///< The AU in a unit of the terms' radius coefficients.
};

/// One evaluation of one body's series. A cosine and a sine of each mean anomaly are the only trigonometric
/// calls; every argument comes from them by adding angles.
class Series {
public:
    Series(double centuriesJ2000, double meanAnomalyTurns);

    /// `phase` is added to the argument of every term.
    void addTerms(std::span<const SeriesTerm> terms, CosSin perturberAnomaly, CosSin phase = {});

    void addToLongitude(double arcseconds) { seriesLongitudeSum_ += arcseconds; }
    void addToRadius(double units) { seriesRadiusSum_ += units; }
    void addToLatitude(double arcseconds) { seriesLatitudeSum_ += arcseconds; }

    /// Adds amplitude * sin(phase + rate * T) to the longitude.
    void addLongPeriodTerm(double arcseconds, double phaseTurns, double turnsPerCentury);

    CosSin meanAnomaly() const { return ownMultiples_[1 - lowestOwn]; }

    EclipticPosition position(const MeanOrbit& orbit) const;

private:
    static constexpr int lowestOwn = -2;
    static constexpr int highestOwn = 16;

    void addSeriesTerm(const SeriesTerm& term, CosSin argument);

    double centuriesJ2000_;
    double meanAnomalyTurns_;
    std::array<CosSin, highestOwn - lowestOwn + 1> ownMultiples_;
    double seriesLongitudeSum_ = 0;
    double seriesRadiusSum_ = 0;
    double seriesLatitudeSum_ = 0;
};

}  // namespace orvantis
