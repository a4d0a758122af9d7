// Moving and resizing a window with the mouse. Both begin with the left button down and last until it is up.
#pragma once

#include "ui/window.h"

namespace orvantis {

void dragMoveBar(Window& window);

/// Takes the window's scroll bars away, since they would no longer fit it.
void dragResizeCorner(Window& window);

}  // namespace orvantis
