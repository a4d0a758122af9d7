// The seam to the operating system: files, environment, child processes, and the facts of the machine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace orvantis {

struct MachineFacts {
    int modelByte = 0xFC;
    int freeMemoryBytes = 640 * 1024;
    int dosVersion = 500;  ///< Major version times 100 plus minor version.
};

struct ChildProcess {
    /// The program and its arguments. No shell ever sees them.
    std::vector<std::string> arguments;

    /// What a started child reads; its output is dropped. A child that is run shares our terminal instead,
    /// and is given none of this.
    std::string input;
};

/// A child that reads an input and runs alongside the program, which looks at it from time to time.
/// Destroying one that has not ended ends it, and all that it has started: politely, then by force after a
/// short grace; the destructor returns when they are gone.
class RunningChild {
public:
    virtual ~RunningChild() = default;

    /// Gives the child what it will take of its input now and looks whether it has ended; never waits.
    /// Once it has: whether it took all of its input and ended with status 0.
    virtual std::optional<bool> outcome() = 0;
};

class System {
public:
    virtual ~System() = default;

    virtual MachineFacts facts() const = 0;
    virtual FileSystem& fileSystem() = 0;

    /// Empty if the variable is not set.
    virtual std::string environment(const std::string& name) const = 0;

    /// The path of an executable file; a name without a slash is searched along PATH.
    virtual std::optional<std::string> findProgram(const std::string& name) const = 0;

    /// Waits for a child that shares our terminal; returns whether it could be started and ended with status
    /// 0.
    virtual bool run(const ChildProcess& child) = 0;

    /// Starts a child with an input and returns at once; none if it cannot be started.
    virtual std::unique_ptr<RunningChild> start(const ChildProcess& child) = 0;
};

}  // namespace orvantis
