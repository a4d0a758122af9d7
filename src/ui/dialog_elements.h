// The buttons and edit fields that a window can hold. Places count from the window's interior.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace orvantis {

/// The index of the hot key in a label, negative for none; a position past its end means the last character.
int hotKeyIndex(std::string_view label, int hotKeyPos);

/// That character as a capital; 0 if the label has no hot key.
char hotKeyOf(std::string_view label, int hotKeyPos);

enum class ButtonType {
    command,
    checkBox,
    option,
    area,         ///< Invisible; reacts when pressed.
    releaseArea,  ///< Invisible; reacts when released.
    verticalScrollBar,
    horizontalScrollBar,
};

struct ButtonRecord {
    ButtonType type = ButtonType::command;
    std::string text;
    int hotKeyPos = 0;  ///< The highlighted character of the text, from 1; 0 for none.
    TextPos at;
    TextPos to;            ///< The last cell of an area or a scroll bar.
    bool on = false;       ///< A command button is the default, a check box or an option is marked.
    int thumb = 1;         ///< Of a scroll bar, from 1 to its span.
    bool repeats = false;  ///< An area that fires again and again while it is held, as a scroll arrow does.

    bool hasLabel() const { return type <= ButtonType::option; }
    bool isScrollBar() const { return type >= ButtonType::verticalScrollBar; }

    /// The cells that it takes up.
    TextRect extent() const;

    /// The number of thumb positions; 0 unless it is a scroll bar.
    int getScrollBarSpan() const;
};

struct EditFieldRecord {
    std::string text;
    TextPos at;
    int visibleLength = 1;
    int maxLength = 1;
    std::optional<TextColours> colours;  ///< Those of the window's frame unless given.
};

}  // namespace orvantis
