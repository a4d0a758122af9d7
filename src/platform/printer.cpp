/*
 * Works out the `lp` command once, at construction, and reuses it for each job; a missing program,
 * missing queue or failed start ends in the same error.
 */
#include "platform/printer.h"

#include "text/code_page.h"

namespace orvantis {

PrintQueue::PrintQueue(System& system, PrinterPort port)
    : system_(&system), device_("LPT" + std::to_string(static_cast<int>(port))) {
    const std::string queue = system.environment("ORV_" + device_);
    const std::optional<std::string> lp = system.findProgram("lp");
    if (!lp || (queue.empty() && port != PrinterPort::lpt1)) {
        throw unavailable();
    }
    command_ = {*lp};
    // ORV_LPT2 set to "laser" gives `lp -d laser`; an empty name gets this far only for LPT1, and
    // then `lp` chooses.
    if (!queue.empty()) {
        command_.insert(command_.end(), {"-d", queue});
    }
}

std::unique_ptr<RunningChild> PrintQueue::start(std::string_view text) const {
    std::unique_ptr<RunningChild> job = system_->start({.arguments = command_, .input = toUtf8(text)});
    if (!job) {
        throw unavailable();
    }
    return job;
}

RuntimeError PrintQueue::unavailable() const {
    return {ErrorNumber::deviceUnavailable, device_};
}

}  // namespace orvantis
