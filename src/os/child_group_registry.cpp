#include "os/child_group_registry.h"

#include <atomic>
#include <csignal>

namespace orvantis {
namespace {

// A handler of a signal can reach nothing but what is global, and only through a lock-free atomic.
std::atomic<pid_t> namedGroup = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
static_assert(std::atomic<pid_t>::is_always_lock_free);

}  // namespace

ChildGroupEntry::ChildGroupEntry(pid_t group) : group_(group) {
    pid_t none = 0;
    if (!namedGroup.compare_exchange_strong(none, group_)) {
        group_ = 0;
    }
}

void ChildGroupEntry::forget() {
    if (group_ != 0) {
        namedGroup.compare_exchange_strong(group_, 0);
        group_ = 0;
    }
}

void killNamedChildGroup() {
    if (const pid_t group = namedGroup.load(); group > 0) {
        kill(-group, SIGKILL);
    }
}

}  // namespace orvantis
