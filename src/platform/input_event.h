// One thing that the user did.
#pragma once

#include "platform/geometry.h"
#include "platform/key.h"
#include "platform/screen_mode.h"

namespace orvantis {

enum class MouseButton { left, right };

struct InputEvent {
    enum class Kind {
        key,
        press,
        release,
        move,
        altDown,  ///< Every Alt combination stands between an altDown and an altUp or altLost.
        altUp,
        altLost,  ///< In place of altUp: the Alt press turned out to be meant for the desktop (Alt+Tab).
    };

    Kind kind = Kind::key;
    Key key = Key::none;                     ///< Key::none unless this is a key event.
    MouseButton button = MouseButton::left;  ///< Of a press or a release.
    Point position;  ///< Of the mouse, in the units of `geometryOf` the screen's mode.

    constexpr TextPos cell() const { return cellUnder(position); }
    constexpr bool isPress(MouseButton which) const { return kind == Kind::press && button == which; }
    constexpr bool isRelease(MouseButton which) const { return kind == Kind::release && button == which; }
    constexpr bool isKeyOrPress() const { return kind == Kind::key || kind == Kind::press; }

    /// The right button means Esc on every screen, and the left one often means Enter.
    constexpr bool isEscape() const { return key == Key::escape || isPress(MouseButton::right); }
    constexpr bool isConfirm() const { return key == Key::enter || isPress(MouseButton::left); }
};

}  // namespace orvantis
