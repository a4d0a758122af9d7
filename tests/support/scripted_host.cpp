/*
 * Hands out the scripted events in order and, with none left, lets virtual time jump to the
 * deadline instead of waiting.
 */
#include "support/scripted_host.h"

namespace orvantis {

bool ScriptedHost::supports(ScreenMode mode) const {
    // A `vga` host takes every mode, even one that compares greater.
    return mode <= bestMode || bestMode == ScreenMode::vga;
}

std::optional<InputEvent> ScriptedHost::nextEvent(TimePoint deadline) {
    while (!closed && events.empty() && clock < deadline) {
        if (sleep) {
            sleep(deadline);
        } else if (deadline == never) {
            closed = true;
        } else {
            clock = deadline;
        }
    }
    // Closing outranks events still queued, which stay where they are.
    if (closed) {
        throw ShutdownRequest();
    }
    if (events.empty()) {
        return std::nullopt;
    }
    const InputEvent event = events.front();
    events.pop_front();
    return event;
}

std::chrono::sys_seconds ScriptedHost::utcNow() const {
    return startTime + std::chrono::floor<std::chrono::seconds>(clock.time_since_epoch());
}

}  // namespace orvantis
