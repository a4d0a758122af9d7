// Child processes of the real operating system.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/system.h"

namespace orvantis {

/// The child starts with no signal blocked. While it has the terminal, Ctrl+C is meant for it alone.
bool runOnTerminal(std::vector<std::string> arguments);

/// The child and all that it starts form a process group of their own, so that they can be ended together.
/// Its input goes through a pipe that never makes us wait; its output is dropped.
std::unique_ptr<RunningChild> startWithInput(std::vector<std::string> arguments, std::string input);

}  // namespace orvantis
