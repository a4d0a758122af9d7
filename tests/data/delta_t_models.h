// The published models of TDT - UT that the measurement of the accuracy compares, for whole years.
#pragma once

#include "accuracy_table.h"

namespace orvantis {

/// Espenak and Meeus (2006) as the program ships it: the measured years, their polynomials and parabola.
double deltaTOfEspenakAndMeeus(int year);

/// Stephenson, Morrison and Hohenkerk (2016): their spline from -720 to 2016, which follows the measurements,
/// and their parabola outside it.
double deltaTOfStephensonMorrisonAndHohenkerk(int year);

/// Morrison and Stephenson (2004): their parabola; from -500 to 1600 Espenak and Meeus's polynomials are a
/// fit to their table, and the measured years are the same in every model.
double deltaTOfMorrisonAndStephenson(int year);

struct DeltaTSpread {
    double seconds = 0;
    int year = 0;  ///< Where it is widest.
};

/// The widest that the three models part in a year of the era.
DeltaTSpread spreadOfDeltaT(const AccuracyEra& era);

}  // namespace orvantis
