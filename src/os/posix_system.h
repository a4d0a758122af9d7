// The real operating system.
#pragma once

#include "os/posix_file_system.h"
#include "platform/system.h"

namespace orvantis {

class PosixSystem : public System {
public:
    MachineFacts facts() const override { return {}; }
    FileSystem& fileSystem() override { return fileSystem_; }
    std::string environment(const std::string& name) const override;
    std::optional<std::string> findProgram(const std::string& name) const override;

    /// The child starts with no signal blocked. While it has the terminal, Ctrl+C is meant for it alone.
    bool run(const ChildProcess& child) override;

    /// The child and all that it starts are ended together.
    std::unique_ptr<RunningChild> start(const ChildProcess& child) override;

    /// Starts a program in place of this one, with the arguments after its name; its path is found
    /// regardless of case. It is one of ours, which takes over the shutdown signals that this one blocks.
    /// Comes back only with a RuntimeError.
    [[noreturn]] void replaceProgram(const std::string& path, std::vector<std::string> arguments = {});

private:
    PosixFileSystem fileSystem_;
};

}  // namespace orvantis
