// Where the Sun, the Moon and the planets are. The time is `centuriesJ2000`: Julian centuries of dynamical
// time since J2000.0.
#pragma once

#include "engine/body.h"
#include "engine/coordinates.h"

namespace orvantis {

/// The rows of planets beyond `validPlanets` hold zeros.
struct BodyTables {
    /// As `computeEclipticPosition` gives them.
    PerBody<EclipticPosition> eclipticPositionTable;
    /// As `computeBodyPosition` gives them.
    PerBody<EquatorialPosition> geocentricPositionTable;
};

/// The Moon, the Sun and the planets up to `validPlanets`, which is Mars at least. Allocates nothing.
BodyTables computeAllBodies(double centuriesJ2000, Body validPlanets);

/// The geometric place for the mean ecliptic and equinox of date: geocentric for the Sun, heliocentric for
/// every other body, the Earth and the Moon included.
EclipticPosition computeEclipticPosition(Body body, double centuriesJ2000);

/// The geocentric place. For the Sun and the planets it is the apparent place of date, with light time,
/// aberration and nutation, and the planets' light bent by the Sun (`deflectBySun`); for the Moon the
/// geometric one for the mean equator of date; for the Earth zeros.
/// README's accuracy table gives how far it lies from DE431 in each era, as scripts/accuracy measures it:
/// from 1850 to 2150 within 23" for the Sun and the planets, 6.7' for the Moon and 38' for Pluto; the Moon
/// stays within 8.2' from -500 to 5400 and 20' before.
EquatorialPosition computeBodyPosition(Body body, double centuriesJ2000);

}  // namespace orvantis
