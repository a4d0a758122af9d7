// Rough velocities of the bodies, good enough for light time and aberration.
#pragma once

#include "engine/body.h"
#include "engine/coordinates.h"

namespace orvantis {

/// In the ecliptic frame of date.
struct StateVector {
    Vector3 position;  ///< AU.
    Vector3 velocity;  ///< AU a day.
};

/// Adds the velocity to the geocentric place of the Sun or the heliocentric place of a planet other than the
/// Earth.
StateVector computeStateVector(Body body, const EclipticPosition& place, double centuriesJ2000);

}  // namespace orvantis
