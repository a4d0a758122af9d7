/*
 * Gives SIGCHLD its default action, then replaces the whole mask, so an empty set unblocks
 * everything.
 */
#include "os/inherited_signals.h"

namespace orvantis {

void resetInheritedSignals(const sigset_t& watched) {
    std::signal(SIGCHLD, SIG_DFL);
    sigprocmask(SIG_SETMASK, &watched, nullptr);
}

void resetInheritedSignals() {
    sigset_t none;
    sigemptyset(&none);
    resetInheritedSignals(none);
}

}  // namespace orvantis
