// The host for a terminal: a PC that has nothing but the text screen.
#pragma once

#include <memory>

#include "platform/host.h"

namespace orvantis {

/// Null unless standard input and output are a terminal that can place its cursor.
std::unique_ptr<Host> openTerminalHost();

}  // namespace orvantis
