#include "os/fatal_signals.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>

#include <unistd.h>

#include "os/child_group_registry.h"

namespace orvantis {
namespace {

/// All that the handler needs, made ready beforehand: a handler may call only async-signal-safe
/// functions, such as write() and tcsetattr(), and can reach nothing but what is global.
struct Rescue {
    std::array<char, 1024> bytes{};
    std::atomic<std::size_t> length = 0;  ///< 0 while the bytes are being changed
    termios modes{};
    std::atomic<bool> guarding = false;
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<std::size_t>::is_always_lock_free);

Rescue rescue;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see above

/// A stack overflow leaves no stack to run the handler on.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
alignas(16) std::array<char, 64 * 1024> handlerStack;

sigset_t fatalSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number :
         {SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGPIPE, SIGUSR1, SIGUSR2,
          SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR, SIGSTKFLT}) {
        sigaddset(&signals, number);
    }
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
        sigaddset(&signals, number);
    }
    return signals;
}

void writeAll(int descriptor, const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t count = write(descriptor, bytes, length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        bytes += count;
        length -= static_cast<std::size_t>(count);
    }
}

void giveBackAndEnd(int number) {
    killNamedChildGroup();  // a print job would outlive the program
    if (rescue.guarding) {
        writeAll(STDOUT_FILENO, rescue.bytes.data(), rescue.length.load());
        tcsetattr(STDOUT_FILENO, TCSANOW, &rescue.modes);
    }
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    sigaction(number, &usual, nullptr);
    // Blocked while this runs, it takes its course as this returns: from the same place, so that a core
    // dump shows where a fault happened.
    raise(number);
}

bool isDefault(int number) {
    struct sigaction current {};
    return sigaction(number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
           current.sa_handler == SIG_DFL;
}

}  // namespace

FatalSignals::FatalSignals() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        const stack_t own{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
        ownStack_ = sigaltstack(&own, nullptr) == 0;
    }
    struct sigaction handler {};
    handler.sa_handler = giveBackAndEnd;
    handler.sa_mask = fatalSignals();  // one at a time, since the first ends the program
    handler.sa_flags = SA_ONSTACK;
    for (int number = 1; number <= SIGRTMAX; ++number) {
        if (sigismember(&handler.sa_mask, number) == 1 && isDefault(number) &&
            sigaction(number, &handler, nullptr) == 0) {
            taken_.push_back(number);
        }
    }
}

FatalSignals::~FatalSignals() {
    for (const int number : taken_) {
        std::signal(number, SIG_DFL);
    }
    if (ownStack_) {
        const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        sigaltstack(&none, nullptr);
    }
}

TerminalRescue::TerminalRescue(std::string_view restoringBytes, const termios& userModes) {
    restoreWith(restoringBytes);
    rescue.modes = userModes;
}

void TerminalRescue::guard(bool guarding) {
    rescue.guarding = guarding;
}

void TerminalRescue::restoreWith(std::string_view restoringBytes) {
    if (restoringBytes.size() > rescue.bytes.size()) {
        throw std::length_error("the terminal's restoring sequences are too long");
    }
    // A signal meanwhile finds none, and gives back the modes all the same.
    rescue.length = 0;
    rescue.length = std::ranges::copy(restoringBytes, rescue.bytes.begin()).out - rescue.bytes.begin();
}

}  // namespace orvantis
