// What a menu bar is made from.
#pragma once

#include <string_view>
#include <vector>

#include "platform/key.h"
#include "ui/status_row.h"

namespace orvantis {

enum class MenuState { disabled, enabled, marked };

struct MenuItem {
    int id = 0;  ///< What comes back when the entry is chosen.
    std::string_view text;
    int hotKeyPos = 1;
    StatusHelp help;
    Key shortcut = Key::none;
    MenuState state = MenuState::enabled;

    constexpr bool isSeparator() const { return text == "-"; }
    constexpr bool canBeChosen() const { return !isSeparator() && state != MenuState::disabled; }
};

inline constexpr MenuItem menuSeparator{.text = "-"};

/// The texts are only referred to, so they have to outlive the bar.
struct Menu {
    std::string_view title;
    int hotKeyPos = 1;
    bool enabled = true;
    std::vector<MenuItem> items;
};

struct MenuColours {
    Colour fore = Colour::black;
    Colour back = Colour::lightGrey;
    Colour highlight = Colour::white;
    Colour disabled = Colour::darkGrey;
    Colour cursorFore = Colour::lightGrey;
    Colour cursorBack = Colour::black;
    Colour cursorHighlight = Colour::white;
};

}  // namespace orvantis
