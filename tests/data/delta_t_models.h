// The published models of TDT - UT that the measurement of the accuracy compares, for whole years.
#pragma once

#include "accuracy_table.h"

namespace orvantis {

/// TDT - UT in delta-t.csv, a cubic through the four rows nearest to the year (2000.0 at J2000), up to the
/// last row given. The rows are for 1 July; those after 2016 are not Stephenson, Morrison and Hohenkerk's but
/// another extrapolation, with which the rows of rise-set-random.csv were computed.
double tableDeltaT(double year, double lastYear = 9999);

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
