// Row 25 of the text level: the help field, and a line about the menu entry or the function keys.
#pragma once

#include <string_view>

#include "ui/desktop.h"

namespace orvantis {

inline constexpr int statusRow = textRows;

/// F1, or a left press on the help field.
constexpr bool asksForHelp(const InputEvent& event) {
    constexpr TextRect helpField{statusRow, 1, statusRow, 11};
    return event.key == Key::f1 || (event.isPress(MouseButton::left) && helpField.contains(event.cell()));
}

struct StatusHelp {
    std::string_view text;
    int helpTopic = generalHelpTopic;
};

/// Writes the whole row, and makes the topic the one that F1 shows.
void showStatusHelp(Desktop& desktop, StatusHelp help);

/// Names the function keys that this machine can serve.
void showFunctionKeyLine(Desktop& desktop);

/// The program's name and version across the row. Only on a monochrome screen do its users differ in colour.
void drawTitleLine(Desktop& desktop, TextColours monochromeColours);

void drawHelpMark(Desktop& desktop, bool available);

/// Shows for a scope that F1 does nothing.
class GreyedHelpMark {
public:
    explicit GreyedHelpMark(Desktop& desktop) : desktop_(desktop) { drawHelpMark(desktop_, false); }
    GreyedHelpMark(const GreyedHelpMark&) = delete;
    GreyedHelpMark& operator=(const GreyedHelpMark&) = delete;
    ~GreyedHelpMark() { drawHelpMark(desktop_, true); }

private:
    Desktop& desktop_;
};

}  // namespace orvantis
