// Running a program on the real machine.
#pragma once

#include <functional>

#include "platform/machine.h"

namespace orvantis {

/// All of a program's main(): runs it in a window, or else in the terminal, and then starts the program that
/// it names in its place or returns its exit status. Whatever goes wrong is told on stderr.
int runOnHost(const std::function<ProgramEnd(Machine&)>& program);

}  // namespace orvantis
