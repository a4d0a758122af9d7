// SIGTERM, SIGINT and SIGHUP as a request to end the program in order.
#pragma once

#include "os/signal_watch.h"

namespace orvantis {

/// A program makes one first of all, before it unblocks what it inherits and before a library starts
/// threads, and keeps it until it ends or starts the next in its place; the host asks it. A signal that comes
/// while one program hands over to the next waits for the next, which ends in order.
class ShutdownSignals {
public:
    ShutdownSignals();
    ~ShutdownSignals();

    const sigset_t& signals() const { return watch_.signals(); }

    /// Becomes readable when a signal arrives, to wake a host that sleeps in poll().
    int descriptor() const { return watch_.descriptor(); }

    /// Never waits. Once true, it stays true.
    bool requested();

private:
    SignalWatch watch_;
    bool requested_ = false;
};

}  // namespace orvantis
