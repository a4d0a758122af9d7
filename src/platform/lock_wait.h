// Waiting for another program to let go of a file, while this one keeps answering.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/runtime_error.h"

namespace orvantis {

/// A file that another program has kept locked for as long as a program waits for a lock. Where nobody asks
/// the user about it, it is a RuntimeError like any other that keeps a file from being reached.
class FileInUse : public RuntimeError {
public:
    explicit FileInUse(std::string name)
        : RuntimeError(ErrorNumber::accessError, name), name_(std::move(name)) {}

    /// The file's bare name, as the user knows it.
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// Holds the lock of the file, once another program that holds it lets go within ten seconds; throws
/// `FileInUse` if it has not by then. From a second into the wait, the bottom row of a text screen says
/// which file is waited for, and shows again what it showed once the wait is over. Input meanwhile stays
/// queued, and a signal or a closed window ends the wait as any other.
std::unique_ptr<FileLock> waitForLock(Machine& machine, std::string_view path);

}  // namespace orvantis
