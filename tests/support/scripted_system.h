// An operating system whose every answer the test sets.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/host.h"
#include "platform/system.h"
#include "support/memory_file_system.h"

namespace orvantis {

class ScriptedSystem : public System {
public:
    MachineFacts machineFacts;
    MemoryFileSystem disk;
    std::map<std::string, std::string> variables;

    /// The installed programs by name; each returns whether it succeeded.
    std::map<std::string, std::function<bool(const ChildProcess&)>> programs;

    /// How long a started program runs before it ends, and is called; by default no time at all. With
    /// Duration::max() it plays one that hangs, or never reads its input.
    std::map<std::string, Duration> runningTimes;

    /// The clock of those times; a ScriptedPc gives its host's.
    const TimePoint* clock = nullptr;

    /// The started programs that were ended before they had finished.
    std::vector<ChildProcess> abandoned;

    /// Puts the built package into the current directory, which without ORV_ROM is the data directory too.
    /// The programs are there by name only.
    void installPackage();

    MachineFacts facts() const override { return machineFacts; }
    FileSystem& fileSystem() override { return disk; }
    std::string environment(const std::string& name) const override;
    std::optional<std::string> findProgram(const std::string& name) const override;
    bool run(const ChildProcess& child) override;
    std::unique_ptr<RunningChild> start(const ChildProcess& child) override;
};

}  // namespace orvantis
