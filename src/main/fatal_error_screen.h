// Where every run-time error ends that nothing else has handled.
#pragma once

#include "platform/machine.h"
#include "platform/runtime_error.h"

namespace orvantis {

/// Shows the error's number and lets the user leave or start the program again. It writes no file.
ProgramEnd handleFatalError(Machine& machine, ScreenMode screenMode, const RuntimeError& error);

}  // namespace orvantis
