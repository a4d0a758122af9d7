// The printer ports, which lead to the host's print queues.
#pragma once

#include <memory>

#include "platform/system.h"

namespace orvantis {

enum class PrinterPort { lpt1 = 1, lpt2, lpt3 };

/// How the program bears with `lp` while it runs, so that one that hangs keeps nobody waiting.
class PrintPatience {
public:
    virtual ~PrintPatience() = default;

    /// A job has just been handed over.
    virtual void jobStarted() = 0;

    /// Waits a little, and meanwhile reads the user's input. Returns false when the job is to be given up.
    virtual bool waitsOn() = 0;
};

/// Collects text and, when closed, hands it to `lp` as UTF-8: for the queue that ORV_LPT1 to ORV_LPT3 name,
/// or for the default queue on LPT1. Without `lp` or a queue, if `lp` refuses, and if the patience gives up
/// on it, which ends it, the device is unavailable.
std::unique_ptr<OutputFile> openPrinter(System& system, PrinterPort port, PrintPatience& patience);

}  // namespace orvantis
