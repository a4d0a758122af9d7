#include "os/shutdown_signals.h"

namespace orvantis {
namespace {

std::vector<int> signalsToWatch() {
    struct sigaction hangUp {};
    sigaction(SIGHUP, nullptr, &hangUp);
    if (hangUp.sa_handler == SIG_IGN) {
        return {SIGTERM, SIGINT};  // started by nohup, to outlive its terminal
    }
    return {SIGTERM, SIGINT, SIGHUP};
}

}  // namespace

ShutdownSignals::ShutdownSignals() : watch_(signalsToWatch()) {}

ShutdownSignals::~ShutdownSignals() {
    // This goes only as the program ends. A signal from now on, such as the rest of a burst of Ctrl+C, must
    // not cut that short.
    watch_.keepBlocked();
}

bool ShutdownSignals::requested() {
    requested_ = requested_ || watch_.take();
    return requested_;
}

}  // namespace orvantis
