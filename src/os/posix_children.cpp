#include "os/posix_children.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "os/child_group_registry.h"
#include "os/descriptor.h"

namespace orvantis {
namespace {

/// Long enough for a program to tidy up after SIGTERM, short enough not to keep the user waiting.
constexpr std::chrono::milliseconds terminationGrace{500};

/// Keeps the whole former action, flags and all, so that a handler that the host has installed comes back as
/// it was.
class IgnoredSignal {
public:
    explicit IgnoredSignal(int number) : number_(number) { ignore(number_, &former_); }
    IgnoredSignal(const IgnoredSignal&) = delete;
    IgnoredSignal& operator=(const IgnoredSignal&) = delete;

    ~IgnoredSignal() {
        // Once more: this discards one that is pending because it is blocked.
        ignore(number_, nullptr);
        sigaction(number_, &former_, nullptr);
    }

private:
    static void ignore(int number, struct sigaction* former) {
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        sigaction(number, &ignoring, former);
    }

    int number_;
    struct sigaction former_ {};
};

bool isPending(int number) {
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, number) == 1;
}

/// With an input, the child reads that, its output is dropped, and it leads a process group of its own.
std::optional<pid_t> spawn(std::vector<std::string> arguments, const Descriptor* input) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (input != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, input->number(), STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        flags |= POSIX_SPAWN_SETPGROUP;
    }

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, flags);

    pid_t child = 0;
    const int error = posix_spawnp(&child, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

/// The status of a child that has ended; with `hang`, waits for it to end. One that is not ours counts as
/// failed.
std::optional<int> reap(pid_t child, bool hang) {
    constexpr int failed = EXIT_FAILURE << 8;
    int status = 0;
    pid_t result = 0;
    do {
        result = waitpid(child, &status, hang ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0) {
        return std::nullopt;
    }
    return result == child ? status : failed;
}

bool endedWell(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Leaves the child a zombie, so that its number, and that of its group, are not given to another meanwhile.
bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid == child;
}

class FedChild : public RunningChild {
public:
    FedChild(pid_t child, Descriptor pipe, std::string input)
        : child_(child), group_(child), pipe_(std::move(pipe)), input_(std::move(input)) {}
    FedChild(const FedChild&) = delete;
    FedChild& operator=(const FedChild&) = delete;

    ~FedChild() override {
        if (!outcome_) {
            end();
        }
    }

    std::optional<bool> outcome() override {
        if (!outcome_) {
            feed();
            if (hasEnded(child_)) {
                group_.forget();
                outcome_ = written_ == input_.size() && endedWell(reap(child_, true).value());
            }
        }
        return outcome_;
    }

private:
    /// Writes until the pipe is full. The child sees the end of its input once it has all, or will take no
    /// more.
    void feed() {
        if (!pipe_.isOpen()) {
            return;
        }
        const IgnoredSignal brokenPipe(SIGPIPE);
        while (written_ < input_.size()) {
            const ssize_t count = write(pipe_.number(), input_.data() + written_, input_.size() - written_);
            if (count > 0) {
                written_ += static_cast<std::size_t>(count);
            } else if (errno == EAGAIN) {
                return;
            } else if (errno != EINTR) {
                break;
            }
        }
        pipe_.close();
    }

    void end() {
        pipe_.close();
        kill(-child_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + terminationGrace;
        while (!hasEnded(child_) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kill(-child_, SIGKILL);  // also what the child has started and left behind
        group_.forget();
        reap(child_, true);
    }

    pid_t child_;
    ChildGroupEntry group_;  ///< For a fatal signal, which ends the program before it can end the child.
    Descriptor pipe_;
    std::string input_;
    std::size_t written_ = 0;
    std::optional<bool> outcome_;
};

}  // namespace

bool runOnTerminal(std::vector<std::string> arguments) {
    // Ignoring SIGINT discards one that waits to be taken: a request to end from before the child started,
    // which is not the child's, and is made to wait again once the child is done.
    const bool interrupted = isPending(SIGINT);
    const bool succeeded = [&arguments] {
        const IgnoredSignal interrupt(SIGINT);
        const IgnoredSignal quit(SIGQUIT);
        const std::optional<pid_t> child = spawn(std::move(arguments), nullptr);
        return child && endedWell(reap(*child, true).value());
    }();
    if (interrupted) {
        raise(SIGINT);  // still blocked, as it was, so it waits
    }
    return succeeded;
}

std::unique_ptr<RunningChild> startWithInput(std::vector<std::string> arguments, std::string input) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return nullptr;
    }
    Descriptor childsEnd(ends[0]);
    Descriptor ourEnd(ends[1]);
    if (fcntl(ourEnd.number(), F_SETFL, O_NONBLOCK) != 0) {
        return nullptr;
    }
    const std::optional<pid_t> child = spawn(std::move(arguments), &childsEnd);
    if (!child) {
        return nullptr;
    }
    return std::make_unique<FedChild>(*child, std::move(ourEnd), std::move(input));
}

}  // namespace orvantis
