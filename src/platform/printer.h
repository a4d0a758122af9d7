// The printer ports, which lead to the host's print queues.
#pragma once

#include <memory>

#include "platform/system.h"

namespace orvantis {

enum class PrinterPort { lpt1 = 1, lpt2, lpt3 };

/// Collects text and, when closed, hands it to `lp` as UTF-8: for the queue that ORV_LPT1 to ORV_LPT3 name,
/// or for the default queue on LPT1. Without `lp` or a queue, and if `lp` refuses, the device is unavailable.
std::unique_ptr<OutputFile> openPrinter(System& system, PrinterPort port);

}  // namespace orvantis
