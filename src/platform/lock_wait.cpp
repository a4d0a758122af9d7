#include "platform/lock_wait.h"

namespace orvantis {

std::unique_ptr<FileLock> waitForLock(Machine& machine, std::string_view path) {
    // Another program holds it for a moment only, unless it has been stopped: then the user is better asked.
    constexpr std::chrono::seconds longestWait{10};
    constexpr std::chrono::milliseconds pause{10};
    const TimePoint deadline = machine.host.now() + longestWait;
    std::unique_ptr<FileLock> lock = machine.files.tryLock(path);
    while (!lock && machine.host.now() < deadline) {
        machine.input.pauseUntil(machine.host.now() + pause);
        lock = machine.files.tryLock(path);
    }
    return lock;
}

}  // namespace orvantis
