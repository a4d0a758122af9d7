// Waiting for a descriptor on behalf of a thread that sleeps in a library's event loop.
#pragma once

#include <functional>
#include <thread>

#include "os/descriptor.h"

namespace orvantis {

/// Calls `ring` once, on a thread of its own, when the descriptor becomes readable. It reads nothing from it.
class DescriptorAlarm {
public:
    DescriptorAlarm(int descriptor, std::function<void()> ring);
    ~DescriptorAlarm();

private:
    Descriptor cancellation_;
    std::thread thread_;
};

}  // namespace orvantis
