// Where a handler of a fatal signal finds the process group of the child that runs beside the program.
#pragma once

#include <sys/types.h>

namespace orvantis {

/// Names the group while it lives, or until it is forgotten; forget it before the child is reaped, lest the
/// number be another's by then. One group at a time: a second leaves the first where it is.
class ChildGroupEntry {
public:
    explicit ChildGroupEntry(pid_t group);
    ChildGroupEntry(const ChildGroupEntry&) = delete;
    ChildGroupEntry& operator=(const ChildGroupEntry&) = delete;
    ~ChildGroupEntry() { forget(); }

    void forget();

private:
    pid_t group_;
};

/// Async-signal-safe: kills the group that is named, if any, as the program is about to end without a word.
void killNamedChildGroup();

}  // namespace orvantis
