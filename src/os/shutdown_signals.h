// SIGTERM, SIGINT and SIGHUP as a request to end the program in order.
#pragma once

#include "os/signal_watch.h"

namespace orvantis {

/// A host holds one as its first member: it must be there before a library starts threads, and outlast the
/// screen. A signal that nobody has asked for by then takes its usual course, so no next program starts.
class ShutdownSignals {
public:
    ShutdownSignals();
    ~ShutdownSignals();

    /// Becomes readable when a signal arrives, to wake a host that sleeps in poll().
    int descriptor() const { return watch_.descriptor(); }

    /// Never waits. Once true, it stays true.
    bool requested();

private:
    SignalWatch watch_;
    bool requested_ = false;
};

}  // namespace orvantis
