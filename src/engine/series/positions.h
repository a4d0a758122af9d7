// The series, one for each body. All give geometric places for the mean ecliptic and equinox of date, at a
// time in Julian centuries of dynamical time since J2000.0. README.md tells their origin and accuracy.
#pragma once

#include "engine/coordinates.h"

namespace orvantis {

/// Geocentric.
EclipticPosition computeSunPosition(double centuriesJ2000);
/// Geocentric, with the largest terms only: within 8.2' of DE431 from -500 to 5400 and 20' before, as
/// README's accuracy table gives it from scripts/accuracy.
EclipticPosition computeMoonPosition(double centuriesJ2000);

/// Heliocentric, for any year of the calendar.
EclipticPosition computeMercuryPosition(double centuriesJ2000);
EclipticPosition computeVenusPosition(double centuriesJ2000);
EclipticPosition computeMarsPosition(double centuriesJ2000);

/// Heliocentric, for the years -500 to 4499.
EclipticPosition computeJupiterPosition(double centuriesJ2000);
EclipticPosition computeSaturnPosition(double centuriesJ2000);
EclipticPosition computeUranusPosition(double centuriesJ2000);
EclipticPosition computeNeptunePosition(double centuriesJ2000);

/// Heliocentric, for the years 1850 to 2150.
EclipticPosition computePlutoPosition(double centuriesJ2000);

}  // namespace orvantis
