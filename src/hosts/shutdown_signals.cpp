#include "hosts/shutdown_signals.h"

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
    if (requested_) {
        watch_.take();  // a repetition of the request must not spoil the orderly end
    }
}

bool ShutdownSignals::requested() {
    requested_ = requested_ || watch_.take();
    return requested_;
}

}  // namespace orvantis
