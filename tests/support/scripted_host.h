// A host without a display, whose events the test supplies and whose clock is virtual.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/host.h"

namespace orvantis {

class ScriptedHost : public Host {
public:
    /// The graphics adapter: the probe finds this mode first.
    ScreenMode bestMode = ScreenMode::vga;
    bool hasMouse = true;

    /// The wall clock when the virtual one starts: 15 January 2024, 20:00 UT, a winter evening in Berlin.
    std::chrono::sys_seconds startTime =
        std::chrono::sys_days(std::chrono::year(2024) / 1 / 15) + std::chrono::hours(20);

    std::deque<InputEvent> events;
    bool closed = false;

    /// Called in place of sleeping. It may add events, close the host or move the clock.
    /// By default a pause takes no real time, and waiting for input that never comes closes the host.
    std::function<void(TimePoint deadline)> sleep;

    TimePoint clock;
    std::vector<int> tones;
    int framesShown = 0;
    Point placedMouse;
    bool suspended = false;

    bool supports(ScreenMode mode) const override;
    bool mousePresent() const override { return hasMouse; }
    void present(const Screen& /*screen*/) override { ++framesShown; }
    std::optional<InputEvent> nextEvent(TimePoint deadline) override;
    void placeMouse(Point position) override { placedMouse = position; }
    void sound(int hertz, Duration /*length*/) override { tones.push_back(hertz); }
    TimePoint now() const override { return clock; }
    std::chrono::sys_seconds utcNow() const override;
    void suspend() override { suspended = true; }
    void resume() override { suspended = false; }
};

}  // namespace orvantis
