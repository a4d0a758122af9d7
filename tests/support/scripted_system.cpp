/*
 * Plays an operating system from maps that the test fills. `run` calls a program's function at
 * once, while `start` hands out a child that calls it only when `outcome` is asked after the
 * running time has passed on the virtual clock. A child destroyed before it has an outcome goes
 * into `abandoned`. Children refer back to the system, so it must outlive them.
 */
#include "support/scripted_system.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvantis {
namespace {

class ScriptedChild : public RunningChild {
public:
    ScriptedChild(ScriptedSystem& system, ChildProcess child)
        : system_(system), child_(std::move(child)), started_(system.clock ? *system.clock : TimePoint()) {}
    ScriptedChild(const ScriptedChild&) = delete;
    ScriptedChild& operator=(const ScriptedChild&) = delete;

    ~ScriptedChild() override {
        if (!outcome_) {
            system_.abandoned.push_back(child_);
        }
    }

    // Once the function has answered, the answer is kept and later calls return it without running
    // the program again. An empty result means still running, whereas false means ended in
    // failure.
    std::optional<bool> outcome() override {
        if (!outcome_ && hasFinished()) {
            outcome_ = system_.programs.at(child_.arguments.front())(child_);
        }
        return outcome_;
    }

private:
    // Without an entry in `runningTimes` a program is finished at the first question; with an
    // entry but no clock it never finishes.
    bool hasFinished() const {
        const auto time = system_.runningTimes.find(child_.arguments.front());
        return time == system_.runningTimes.end() ||
               (system_.clock != nullptr && *system_.clock - started_ >= time->second);
    }

    ScriptedSystem& system_;
    ChildProcess child_;
    TimePoint started_;
    std::optional<bool> outcome_;
};

}  // namespace

void ScriptedSystem::installPackage() {
    for (const auto& entry : std::filesystem::directory_iterator(ORVANTIS_PACKAGE_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() != ".EXE") {
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            disk.contents[entry.path().filename()] = bytes.str();
        }
    }
    for (const char* program : {"AT_ORV_1.EXE", "AT_ORV_2.EXE", "AT_ORV_3.EXE"}) {
        disk.contents[program] = "";
    }
}

std::string ScriptedSystem::environment(const std::string& name) const {
    return variables.contains(name) ? variables.at(name) : "";
}

std::optional<std::string> ScriptedSystem::findProgram(const std::string& name) const {
    return programs.contains(name) ? std::optional(name) : std::nullopt;
}

bool ScriptedSystem::run(const ChildProcess& child) {
    // The first argument is the program's name, so `arguments` must not be empty. An unknown name
    // counts as a failed run.
    const auto program = programs.find(child.arguments.front());
    return program != programs.end() && program->second(child);
}

std::unique_ptr<RunningChild> ScriptedSystem::start(const ChildProcess& child) {
    if (!programs.contains(child.arguments.front())) {
        return nullptr;
    }
    return std::make_unique<ScriptedChild>(*this, child);
}

}  // namespace orvantis
