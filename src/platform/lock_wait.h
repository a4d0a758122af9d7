// Waiting for another program to let go of a file, while this one keeps answering.
#pragma once

#include <memory>
#include <string_view>

#include "platform/machine.h"

namespace orvantis {

/// Holds the lock of the file, once another program that holds it lets go within ten seconds; none if it has
/// not by then. Input meanwhile stays queued, and a signal or a closed window ends the wait as any other.
std::unique_ptr<FileLock> waitForLock(Machine& machine, std::string_view path);

}  // namespace orvantis
