// All that the monitor shows, as plain memory: text cells or pixels, and the mouse cursor over them.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/canvas.h"
#include "platform/text_screen.h"

namespace orvantis {

/// The look of the mouse cursor in the graphics modes. The values are those of the options file.
enum class MouseShape { telescope = 1, crosshair, arrow, trident };

/// The host lays the cursor over the picture, so drawing never has to hide it.
struct MouseCursor {
    bool visible = true;
    MouseShape shape = MouseShape::arrow;

    /// Where the cursor may go. Only our cursor is held there; the desktop's pointer stays free.
    std::optional<Rect> limits;

    constexpr Point confined(Point pointer) const {
        if (!limits) {
            return pointer;
        }
        return {std::clamp(pointer.x, limits->left, limits->right),
                std::clamp(pointer.y, limits->top, limits->bottom)};
    }

    friend bool operator==(const MouseCursor&, const MouseCursor&) = default;
};

struct Screen {
    TextScreen text;                  ///< Shown in the text mode.
    Canvas canvas{ScreenMode::text};  ///< Shown in every other mode.
    MouseCursor mouseCursor;

    ScreenMode mode() const { return canvas.mode(); }

    friend bool operator==(const Screen&, const Screen&) = default;
};

/// Hides the mouse cursor for a scope.
class HiddenMouseCursor {
public:
    explicit HiddenMouseCursor(Screen& screen)
        : cursor_(screen.mouseCursor), wasVisible_(std::exchange(cursor_.visible, false)) {}
    HiddenMouseCursor(const HiddenMouseCursor&) = delete;
    HiddenMouseCursor& operator=(const HiddenMouseCursor&) = delete;
    ~HiddenMouseCursor() { cursor_.visible = wasVisible_; }

private:
    MouseCursor& cursor_;
    bool wasVisible_;
};

/// Keeps the mouse cursor inside a rectangle for a scope.
class ConfinedMouse {
public:
    ConfinedMouse(Screen& screen, Rect limits)
        : cursor_(screen.mouseCursor), formerLimits_(std::exchange(cursor_.limits, limits)) {}
    ConfinedMouse(const ConfinedMouse&) = delete;
    ConfinedMouse& operator=(const ConfinedMouse&) = delete;
    ~ConfinedMouse() { cursor_.limits = formerLimits_; }

private:
    MouseCursor& cursor_;
    std::optional<Rect> formerLimits_;
};

}  // namespace orvantis
