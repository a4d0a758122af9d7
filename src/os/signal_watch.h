// Signals as events: they interrupt nothing, and wait on a descriptor until they are asked for.
#pragma once

#include <csignal>
#include <vector>

#include "os/descriptor.h"

namespace orvantis {

/// Blocks the signals for its lifetime. Make it before any thread starts, so that all threads block them.
class SignalWatch {
public:
    explicit SignalWatch(const std::vector<int>& numbers);
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    ~SignalWatch();

    const sigset_t& signals() const { return signals_; }

    /// Readable while a signal waits to be taken.
    int descriptor() const { return descriptor_.number(); }

    /// Takes all that have arrived, without waiting; returns whether there were any.
    bool take();

    /// Leaves the signals blocked when it goes, for as long as the process lives.
    void keepBlocked() { unblockAtEnd_ = false; }

private:
    sigset_t signals_;
    Descriptor descriptor_;
    bool unblockAtEnd_ = true;
};

}  // namespace orvantis
