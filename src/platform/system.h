// The seam to the operating system: files, environment, child processes, and the facts of the machine.
#pragma once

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

    /// With an input the child reads that and its output is dropped; without one it shares our terminal.
    std::optional<std::string> input;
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

    /// Waits for the child; returns whether it could be started and ended with status 0.
    virtual bool run(const ChildProcess& child) = 0;
};

}  // namespace orvantis
