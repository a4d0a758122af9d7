// What the full-screen tools share: the calendar, the Julian-date calculator and the result tables.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "ui/desktop.h"

namespace orvantis {

inline constexpr TextColours normalText{Colour::lightGrey};
inline constexpr TextColours highlightedText{Colour::white};

/// For the active date and for the heads of columns.
TextColours markedText(ScreenMode screenMode);

/// Clears the screen and writes the program's name and, ending in `lastColumn`, the tool's title.
void drawToolHeading(TextScreen& screen, std::string_view title, int lastColumn);

/// Shows a title and up to eleven lines in a frame until a key or a mouse button is pressed.
void showToolHelp(Desktop& desktop, std::string_view title, std::span<const std::string_view> lines);

/// Waits for a key, and answers F1 with the help. Returns nothing for Esc or the right mouse button.
std::optional<Key> readToolKey(Desktop& desktop, std::string_view helpTitle,
                               std::span<const std::string_view> helpLines);

}  // namespace orvantis
