// The window's size and place, which the programs hand on to each other in the environment.
#pragma once

#include "platform/geometry.h"

namespace orvantis {

/// Where the program before this one had its window, if the desktop can give that place: no larger than
/// all its screens together, and at least in part on them. Otherwise, and for the first program, the
/// middle of the desktop's usable area: 1280 x 960, or the largest 4:3 size that fits.
Rect initialWindowPlace(Rect usable, Rect screens);

void handOnWindowPlace(Rect place);

}  // namespace orvantis
