// The host for a terminal: a PC that has nothing but the text screen.
#pragma once

#include <memory>

#include "os/shutdown_signals.h"
#include "platform/host.h"

namespace orvantis {

/// Null unless standard input and output are a terminal that can place its cursor. Either ends in order once
/// `shutdownSignals`, which must outlast it, have come.
std::unique_ptr<Host> openTerminalHost(ShutdownSignals& shutdownSignals);

}  // namespace orvantis
