/*
 * Answers questions about environment and programs, runs child processes to their end, and can
 * swap this process for another program. A child either reads a given input through a pipe, with
 * its output dropped, or shares the terminal; both ways go through one spawn helper and one wait,
 * and they count as a success only if the child exits with status 0. While a child is fed or holds
 * the terminal, certain signals are ignored here, and the spawn helper undoes that for the child.
 * The order of closing pipe ends, feeding and waiting keeps either side from waiting forever.
 */
#include "platform/posix_system.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// Ignores a signal for a scope and then puts back the handler that std::signal reported. Copying
// is barred because each copy would restore the handler again.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int number) : number_(number), former_(std::signal(number, SIG_IGN)) {}
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

    ~IgnoredSignal() {
        std::signal(number_, SIG_IGN);  // once more: this discards one that is pending because it is blocked
        std::signal(number_, former_);
    }

private:
    int number_;
    void (*former_)(int);
};

bool isExecutable(const std::string& path) {
    // With the error code, a path that cannot be examined gives false instead of an exception. The
    // check for a regular file matters because folders carry execute permission too.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

/// With an input, the child reads that and its output is dropped.
std::optional<pid_t> spawn(std::vector<std::string> arguments, const Descriptor* input) {
    // These pointers lead into the by-value copy of the arguments, which must stay unchanged until
    // the spawn. The first is also the program to look up, so the list must not be empty.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input != nullptr) {
        // The child performs these actions in order: stderr can copy stdout only once that leads
        // to /dev/null.
        posix_spawn_file_actions_adddup2(&actions, input->number(), STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Blocked and ignored signals survive an exec. The empty mask and the full default set clear
    // both; otherwise a child on the terminal would inherit the ignored SIGINT and could not be
    // interrupted.
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    // The error number is the return value here, not errno.
    const int error = posix_spawnp(&child, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

bool endsWell(pid_t child) {
    int status = 0;
    // A signal handled here can interrupt the wait, which then starts again; giving up would leave
    // the child unreaped.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Returns whether the other end took all the bytes.
bool feed(Descriptor pipe, std::string_view bytes) {
    // A child that closes its input early would otherwise end this process through SIGPIPE.
    // Ignored, the signal becomes a failed write with EPIPE, and the result is false.
    const IgnoredSignal brokenPipe(SIGPIPE);
    while (!bytes.empty()) {
        const ssize_t count = write(pipe.number(), bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only part: if 4 of 10 bytes went, the next round offers the other
            // 6. Empty input writes nothing and counts as taken.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool runWithInput(const std::vector<std::string>& arguments, std::string_view input) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps our writing end out of the child, which would otherwise hold its own
    // input open and never see its end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    Descriptor childsEnd(ends[0]);
    Descriptor ourEnd(ends[1]);
    const std::optional<pid_t> child = spawn(arguments, &childsEnd);
    // With a reading end still open here, a child that quits early would cause no EPIPE, and a
    // full pipe would block the feeding forever.
    childsEnd.close();
    if (!child) {
        return false;
    }
    const bool fed = feed(std::move(ourEnd), input);
    // The wait comes first in the condition so that the child is reaped even if feeding failed.
    return endsWell(*child) && fed;
}

bool runOnTerminal(const std::vector<std::string>& arguments) {
    // The keyboard signals the whole foreground group, this process included, so both must be
    // ignored before the child exists.
    const IgnoredSignal interrupt(SIGINT);
    const IgnoredSignal quit(SIGQUIT);
    const std::optional<pid_t> child = spawn(arguments, nullptr);
    return child && endsWell(*child);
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
    // The folders in the loop are views into this string, so it has to outlive them.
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
    return child.input ? runWithInput(child.arguments, *child.input) : runOnTerminal(child.arguments);
}

void PosixSystem::replaceProgram(const std::string& path) {
    std::string program = Files(fileSystem_).hostPath(path);
    const std::array<char*, 2> argv{program.data(), nullptr};
    // Returns only on failure; on success the new program takes over the process and no destructor
    // here runs. The error names the caller's path, not the host's.
    execv(program.c_str(), argv.data());
    throw RuntimeError(errno == ENOENT ? ErrorNumber::fileNotFound : ErrorNumber::accessError, path);
}

}  // namespace orvantis
