// The title picture: an observatory under the night sky.
#pragma once

#include "package/options.h"
#include "platform/canvas.h"

namespace orvantis {

/// Draws over whatever the screen shows, so `clearChart` comes first.
void drawTitlePicture(Canvas& canvas, const ChartColours& colours);

}  // namespace orvantis
