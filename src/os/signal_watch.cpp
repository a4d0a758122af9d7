/*
 * Turns signals into something to read: the constructor opens a signalfd for them and blocks their
 * normal delivery, take() drains the descriptor, and the destructor unblocks them unless
 * keepBlocked() was called.
 */
#include "os/signal_watch.h"

#include <sys/signalfd.h>

#include "platform/runtime_error.h"

namespace orvantis {
namespace {

sigset_t setOf(const std::vector<int>& numbers) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : numbers) {
        sigaddset(&signals, number);
    }
    return signals;
}

}  // namespace

SignalWatch::SignalWatch(const std::vector<int>& numbers)
    : signals_(setOf(numbers)), descriptor_(signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK)) {
    if (!descriptor_.isOpen()) {
        throw RuntimeError(ErrorNumber::tooManyFiles, "signalfd");
    }
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

SignalWatch::~SignalWatch() {
    if (unblockAtEnd_) {
        pthread_sigmask(SIG_UNBLOCK, &signals_, nullptr);
    }
}

bool SignalWatch::take() {
    bool any = false;
    signalfd_siginfo signal{};
    // Each read yields one signal. The descriptor is non-blocking, so a read that finds none fails
    // and ends the loop.
    while (read(descriptor(), &signal, sizeof signal) > 0) {
        any = true;
    }
    return any;
}

}  // namespace orvantis
