// The seam to whatever shows the screen and delivers input: a window, a terminal or a test.
#pragma once

#include <chrono>
#include <optional>

#include "platform/input_event.h"
#include "platform/screen.h"

namespace orvantis {

/// Readings of the monotonic clock, by which every pause is measured.
using TimePoint = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

inline constexpr TimePoint atOnce = TimePoint::min();
inline constexpr TimePoint never = TimePoint::max();

/// The screen is shown at most 60 times a second.
inline constexpr std::chrono::microseconds frameTime{16'667};

/// The window was closed, or a signal asks the program to end. It is thrown from wherever the program
/// reads input or pauses, and is no std::exception, so that no error handler takes it for a failure.
struct ShutdownRequest {};

class Host {
public:
    virtual ~Host() = default;

    virtual bool supports(ScreenMode mode) const = 0;
    virtual bool mousePresent() const = 0;

    /// Shows the screen until the next call. Blinking and the moving mouse cursor are the host's business.
    virtual void present(const Screen& screen) = 0;

    /// The oldest event not yet delivered; sleeps for one until the deadline. Only mouse events carry a
    /// position, which is always on the screen. Throws ShutdownRequest, and from then on at every call.
    virtual std::optional<InputEvent> nextEvent(TimePoint deadline) = 0;

    virtual void placeMouse(Point position) = 0;

    /// Starts a tone and returns at once.
    virtual void sound(int hertz, Duration length) = 0;

    virtual TimePoint now() const = 0;
    virtual std::chrono::sys_seconds utcNow() const = 0;

    /// Gives the terminal and the desktop to a child process, and takes them back.
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

}  // namespace orvantis
