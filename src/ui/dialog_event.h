// The event loop of a window. It moves no focus by itself: Tab, arrows and hot keys come back as events.
#pragma once

#include <optional>

#include "ui/window.h"

namespace orvantis {

/// The field that is edited or, failing that, the button that gets the text cursor.
struct DialogFocus {
    std::optional<int> button;
    std::optional<int> field;
};

struct DialogEvent {
    /// While a field is edited it keeps left, right, space, home, end and the page keys to itself.
    enum class Kind {
        button,
        editField,
        otherWindow,
        closeBox,
        resized,
        moved,
        menuChoice,
        enter,
        tab,
        shiftTab,
        escape,  ///< Also the right mouse button, once it is released.
        up,
        down,
        left,
        right,
        space,
        home,
        end,
        pageUp,
        pageDown,
        help,    ///< F1, or a press on the help field of the status row.
        hotKey,  ///< Alt with a letter or a digit.
    };

    static constexpr int firstArrow = -1;
    static constexpr int lastArrow = -2;

    Kind kind = Kind::escape;
    int number = 0;            ///< Of the button or the edit field, or the id of the menu choice.
    char letter = 0;           ///< Of a hot key: a capital or a digit.
    TextPos inArea;            ///< Where an area was pressed, from 1.
    int scrollPosition = 0;    ///< A thumb position or one of the two arrows.
    Window* window = nullptr;  ///< The other window that was clicked.
};

/// Sleeps until the next event. A window that was refused gives `escape` at once.
DialogEvent waitForDialogEvent(Window& window, DialogFocus focus);

}  // namespace orvantis
