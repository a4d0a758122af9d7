// How the Sun's gravity bends the light of a planet on its way to the Earth.
#pragma once

#include "engine/coordinates.h"

namespace orvantis {

/// Turns the direction from the Earth to a body away from the Sun, as the Sun's gravity bends its
/// light: 1.75" at the limb, 4 milliarcseconds at right angles. `towardsBody` is geocentric, light time
/// applied; `earth` and `body` are heliocentric, the body's at the time its light left it. Any frame, AU; the
/// length stays.
///
/// Light from behind the disc never reaches us, yet the apparent places reduced from DE431 follow the formula
/// there, and so does this, down to a quarter of the Sun's radius from the centre, where the bend is up to
/// 7". Nearer, where the formula grows without bound, the bend shrinks in proportion to the distance from the
/// centre, to none at the centre itself: the place stays finite and moves on smoothly.
Vector3 deflectBySun(Vector3 towardsBody, Vector3 earth, Vector3 body);

}  // namespace orvantis
