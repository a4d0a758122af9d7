/*
 * A second thread polls the caller's descriptor beside an eventfd, through which the destructor
 * ends the wait.
 */
#include "os/descriptor_alarm.h"

#include <array>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>

#include "platform/runtime_error.h"

namespace orvantis {

DescriptorAlarm::DescriptorAlarm(int descriptor, std::function<void()> ring)
    : cancellation_(eventfd(0, EFD_CLOEXEC)) {
    if (!cancellation_.isOpen()) {
        throw RuntimeError(ErrorNumber::tooManyFiles, "eventfd");
    }
    thread_ = std::thread([this, descriptor, ring = std::move(ring)] {
        std::array<pollfd, 2> watched{{{descriptor, POLLIN}, {cancellation_.number(), POLLIN}}};
        while (poll(watched.data(), watched.size(), -1) < 0 && errno == EINTR) {
        }
        // Rings for an error or hang-up too, which poll reports unasked, even if cancelled at the
        // same moment.
        if (watched.front().revents != 0) {
            ring();
        }
    });
}

DescriptorAlarm::~DescriptorAlarm() {
    // Without this, join would wait for ever on a quiet descriptor.
    eventfd_write(cancellation_.number(), 1);
    thread_.join();
}

}  // namespace orvantis
