#include "os/inherited_signals.h"

#include <csignal>

namespace orvantis {

void resetInheritedSignals() {
    std::signal(SIGCHLD, SIG_DFL);
    unblockAllSignals();
}

void unblockAllSignals() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace orvantis
