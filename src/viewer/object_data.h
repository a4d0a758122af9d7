// The data of a body, a star or a deep-sky object, as a click on it shows them.
#pragma once

#include "charts/object_positions.h"
#include "viewer/graphics_level.h"

namespace orvantis {

/// Writes them into the open object window of that side.
void showObjectData(GraphicsLevel& level, ObjectId object, ScreenSide side);

}  // namespace orvantis
