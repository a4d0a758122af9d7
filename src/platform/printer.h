// The printer ports, which lead to the host's print queues.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/system.h"

namespace orvantis {

enum class PrinterPort { lpt1 = 1, lpt2, lpt3 };

/// The print queue of a port: `lp`, for the queue that ORV_LPT1 to ORV_LPT3 name, or for the default queue
/// on LPT1.
class PrintQueue {
public:
    /// Without `lp`, or without a queue for LPT2 or LPT3, the device is unavailable.
    PrintQueue(System& system, PrinterPort port);

    /// Hands the text to `lp` as UTF-8 and returns at once; destroying the job before it has ended gives it
    /// up. If `lp` cannot be started, the device is unavailable.
    std::unique_ptr<RunningChild> start(std::string_view text) const;

    /// What a job reports that `lp` has refused, or that has been given up.
    RuntimeError unavailable() const;

private:
    System* system_;
    std::string device_;
    std::vector<std::string> command_;
};

}  // namespace orvantis
