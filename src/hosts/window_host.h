// The host that shows the PC in a window of an X11 or Wayland desktop.
#pragma once

#include <memory>

#include "platform/host.h"

namespace orvantis {

/// Null if there is no desktop to open a window on.
std::unique_ptr<Host> openWindowHost();

}  // namespace orvantis
