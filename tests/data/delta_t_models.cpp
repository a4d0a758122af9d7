/*
 * Gives TDT - UT by three models and finds where they differ most within an era. All three take
 * the years 1657 to 2016 from the shipped table, so the spread there is zero and only other years
 * can widen it.
 */
#include "delta_t_models.h"

#include <algorithm>

#include "by_universal_time.h"

namespace orvantis {
namespace {

constexpr int firstMeasuredYear = 1657;  ///< Where TDT_UT.DIF begins to hold measured values.
constexpr int lastSplineYear = 2016;     ///< Stephenson, Morrison and Hohenkerk's spline: -720 to 2016.

}  // namespace

double deltaTOfEspenakAndMeeus(int year) {
    return shippedDeltaT().secondsIn(year).value();
}

double deltaTOfStephensonMorrisonAndHohenkerk(int year) {
    if (year < -720 || year > lastSplineYear) {
        // Centuries from 1825: for the year 3825 u is 20, which gives 12680 s.
        const double u = (year - 1825) / 100.0;
        return -320 + 32.5 * u * u;
    }
    return year >= firstMeasuredYear ? deltaTOfEspenakAndMeeus(year)
                                     : deltaTOfTheReference(year, lastSplineYear);
}

double deltaTOfMorrisonAndStephenson(int year) {
    // The years 1601 to 1656 lie in neither range and take the parabola, as do those before -500
    // and after 2025.
    if ((year >= -500 && year <= 1600) || (year >= firstMeasuredYear && year <= 2025)) {
        return deltaTOfEspenakAndMeeus(year);
    }
    const double u = (year - 1820) / 100.0;
    return -20 + 32 * u * u;
}

DeltaTSpread spreadOfDeltaT(const AccuracyEra& era) {
    DeltaTSpread widest;
    for (int year = era.first; year <= era.last; ++year) {
        const std::array models{deltaTOfEspenakAndMeeus(year), deltaTOfStephensonMorrisonAndHohenkerk(year),
                                deltaTOfMorrisonAndStephenson(year)};
        const auto [least, most] = std::ranges::minmax(models);
        // The strict comparison keeps the earliest of equally wide years.
        if (most - least > widest.seconds) {
            widest = {most - least, year};
        }
    }
    return widest;
}

}  // namespace orvantis
