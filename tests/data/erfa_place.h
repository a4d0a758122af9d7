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
/// - The Earth and the Sun: eraEpv00. By its documentation within 13.4 km of DE405 from 1900 to 2100, about
///   twice that by 1800 and 2200, 60 times by 1000 and 3000: 0.02", 0.04" and 1.1" seen from the Earth.
/// - Mercury to Neptune: eraPlan94, the series of Simon et al. (1994). Its documentation gives heliocentric
///   longitudes within 7" (Mercury, Venus), 26" (Mars), 78" (Jupiter), 87" (Saturn), 86" (Uranus) and 11"
///   (Neptune) of DE200 from 1800 to 2100, and over 1000 to 3000 no worse than 1.5 times the figures near
///   the present.
/// - The Moon: eraMoon98, after Meeus's abridgement of ELP2000-82. Its documentation gives 18.3" at worst in
///   direction against ELP/MPP02 near the present (2.9" rms).
EquatorialPosition computeErfaPlace(Body body, double julianDateTT);

}  // namespace orvantis
