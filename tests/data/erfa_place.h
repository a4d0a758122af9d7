// An independent yardstick for the engine's places: ERFA's own series and frames.
#pragma once

#include "engine/body.h"
#include "engine/coordinates.h"

namespace orvantis {

/// Whether ERFA has a series for the body: the Sun (by the Earth), the Moon and Mercury to Neptune.
bool erfaHasSeries(Body body);

/// The geocentric place by ERFA at a Julian date of dynamical time, defined as the engine defines it: for the
/// Sun and the planets the apparent place of date (light time, annual aberration, IAU 2006/2000A precession
/// and nutation), for the Moon the geometric place for the mean equator and equinox of date. Degrees and AU.
/// The Earth and the Sun by eraEpv00, Mercury to Neptune by eraPlan94 (the series of Simon et al. 1994), the
/// Moon by eraMoon98 (after Meeus's abridgement of ELP2000-82). How far they are from DE431 is measured
/// against the reference rows, era by era, by whoever uses them as a yardstick.
EquatorialPosition computeErfaPlace(Body body, double julianDateTT);

}  // namespace orvantis
