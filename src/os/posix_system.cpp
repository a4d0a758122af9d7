#include "os/posix_system.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "os/posix_children.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

bool isExecutable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string PosixSystem::environment(const std::string& name) const {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

std::optional<std::string> PosixSystem::findProgram(const std::string& name) const {
    if (name.find('/') != std::string::npos) {
        return isExecutable(name) ? std::optional(name) : std::nullopt;
    }
    const std::string searchPath = environment("PATH");
    for (const std::string_view directory : split(searchPath, ':')) {
        std::string path = concat(directory, '/', name);
        if (!directory.empty() && isExecutable(path)) {
            return path;
        }
    }
    return std::nullopt;
}

bool PosixSystem::run(const ChildProcess& child) {
    return runOnTerminal(child.arguments);
}

std::unique_ptr<RunningChild> PosixSystem::start(const ChildProcess& child) {
    return startWithInput(child.arguments, child.input);
}

void PosixSystem::replaceProgram(const std::string& path, std::vector<std::string> arguments) {
    std::string program = Files(fileSystem_).hostPath(path);
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The mask is kept: a shutdown signal from now on, such as the rest of a burst of Ctrl+C, waits for the
    // next program, which takes it as a request to end in order.
    execv(program.c_str(), argv.data());
    throw RuntimeError(errno == ENOENT ? ErrorNumber::fileNotFound : ErrorNumber::accessError, path);
}

}  // namespace orvantis
