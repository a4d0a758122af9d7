// The seam to the operating system: files, environment, child processes, and the facts of the machine.
// No call of it fails: what cannot be done is an answer (none, false), and no call throws.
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
    /// Once it has: whether it took all of its input and ended with status 0, which a child that closed its
    /// input early or ended by a signal has not. The same answer ever after.
    virtual std::optional<bool> outcome() = 0;
};

class System {
public:
    virtual ~System() = default;

    /// What a DOS program would ask of the BIOS and of DOS.
    virtual MachineFacts facts() const = 0;

    /// The same one for as long as the system lives.
    virtual FileSystem& fileSystem() = 0;

    /// The value of the environment variable, as it is; empty if the variable is not set.
    virtual std::string environment(const std::string& name) const = 0;

    /// The path of a regular file that this user may execute: the name itself if it holds a slash, else
    /// the first such file of that name in the folders of PATH, empty parts skipped; none if there is none.
    virtual std::optional<std::string> findProgram(const std::string& name) const = 0;

    /// Waits for a child that shares our terminal, found along PATH if its name holds no slash, and started
    /// with no signal blocked or ignored; returns whether it could be started and ended with status 0. An
    /// interrupt or a quit from the keyboard meanwhile is the child's alone.
    virtual bool run(const ChildProcess& child) = 0;

    /// Starts a child with an input and returns at once; none if it cannot be started (no such program,
    /// no pipe or process to be had), and then nothing runs. The child leads a process group of its own,
    /// which the result ends as a whole.
    virtual std::unique_ptr<RunningChild> start(const ChildProcess& child) = 0;
};

}  // namespace orvantis
