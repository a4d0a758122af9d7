// The window's size and place, which the programs hand on to each other in the environment.
#pragma once

#include "platform/geometry.h"

namespace orvantis {

/// Where the program before this one had its window. For the first program, the middle of the desktop's
/// usable area: 1280 x 960, or the largest 4:3 size that fits.
Rect initialWindowPlace(Rect desktop);

void handOnWindowPlace(Rect place);

}  // namespace orvantis
