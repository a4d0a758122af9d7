// The host that shows the PC in a window of an X11 or Wayland desktop.
#pragma once

#include <memory>

#include "os/shutdown_signals.h"
#include "platform/host.h"

namespace orvantis {

/// Null if there is no desktop to open a window on. Either ends in order once `shutdownSignals`, which
/// must outlast it, have come.
std::unique_ptr<Host> openWindowHost(ShutdownSignals& shutdownSignals);

}  // namespace orvantis
