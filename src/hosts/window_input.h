// Turning what a desktop reports to a window into the PC's input events.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string_view>

#include "platform/input_event.h"

namespace orvantis {

/// The positions are window pixels, also in the events: the mode may change before one is taken.
class WindowInput {
public:
    /// A key other than a modifier: its code if it types no character, and the character on its cap.
    void keyPressed(Key key, char32_t cap);
    void textTyped(std::string_view utf8);

    void altPressed();
    void altReleased();

    /// Alt came with the focus, so its release is no tap.
    void altFoundHeld() { altHeld_ = true; }

    void pointerMoved(Point position);
    void pointerLeft() { pointerInside_ = false; }
    void buttonPressed(MouseButton button);
    void buttonReleased(MouseButton button);

    /// Ends all that is held, since its release will be reported elsewhere.
    void focusLost();

    /// Nothing while the pointer is outside the window.
    std::optional<Point> pointer() const { return pointerInside_ ? std::optional(pointer_) : std::nullopt; }

    std::optional<InputEvent> take();

private:
    void addKey(Key key);
    void endAlt(InputEvent::Kind how);

    std::deque<InputEvent> events_;
    Point pointer_;
    bool pointerInside_ = false;
    std::set<MouseButton> heldButtons_;
    bool altHeld_ = false;
    bool altReported_ = false;  ///< An altDown awaits its altUp or altLost.
};

}  // namespace orvantis
