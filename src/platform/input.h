// Reading the keyboard and the mouse, and waiting. Keys and clicks form one queue, so none is lost or
// overtaken. This is also what keeps the monitor up to date: at most 60 times a second, and before a sleep.
#pragma once

#include <deque>
#include <optional>

#include "platform/host.h"

namespace orvantis {

/// How a held key repeats; a held mouse button that repeats its action does the same.
inline constexpr std::chrono::milliseconds repeatDelay{400};
inline constexpr std::chrono::milliseconds repeatInterval{50};

class Input {
public:
    Input(Host& host, const Screen& screen) : host_(host), screen_(screen) {}

    /// The next event: if there is one already, as soon as there is one, or if one comes before the deadline.
    std::optional<InputEvent> poll();
    InputEvent wait();
    std::optional<InputEvent> waitUntil(TimePoint deadline);

    /// Passes over everything but a key or the press of a mouse button.
    InputEvent waitForKeyOrPress();

    /// Passes over what has arrived, up to the first Esc or right click; returns whether there was one.
    bool takeEscape();

    /// Waits until the deadline for an Esc or a right click and takes it; returns whether one came. All else
    /// that arrives meanwhile stays in the queue, in its order, for whatever reads input next.
    bool takeEscapeUntil(TimePoint deadline);

    /// These return at once if the button or key is up. Keys typed meanwhile stay in the queue.
    void waitForRelease(MouseButton button);
    void waitForAltRelease();

    /// Sleeps; whatever the user does meanwhile stays in the queue.
    void pauseUntil(TimePoint deadline);
    void pauseTenths(int tenths);

    /// The state after the last event that was taken.
    bool isDown(MouseButton button) const { return button == MouseButton::left ? leftDown_ : rightDown_; }
    Point mousePosition() const { return screen_.mouseCursor.confined(pointer_); }

    void placeMouse(Point position);

private:
    void present();
    void presentNewMode();
    bool receive(TimePoint deadline);
    void enqueue(const InputEvent& event);
    InputEvent take(std::size_t index);

    template <typename Condition>
    void takeAllButKeysWhile(Condition condition);

    Host& host_;
    const Screen& screen_;
    std::deque<InputEvent> queue_;
    TimePoint nextFrame_ = atOnce;
    ScreenMode presentedMode_ = ScreenMode::text;
    Point pointer_;
    bool leftDown_ = false;
    bool rightDown_ = false;
    bool altDown_ = false;
};

}  // namespace orvantis
