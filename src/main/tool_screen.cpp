/*
 * Gives the full-screen tools their common heading, help box and key handling. A tool draws its
 * heading first and its content after it, then calls readToolKey until that returns nothing.
 */
#include "main/tool_screen.h"

#include "platform/screen_rect.h"
#include "product/version.h"
#include "text/strings.h"

namespace orvantis {

TextColours markedText(ScreenMode screenMode) {
    return {hasColourText(screenMode) ? Colour::lightCyan : Colour::white};
}

// Wipes the whole screen, so anything drawn earlier is lost. The title ends in lastColumn: 26
// characters with 78 start in column 53.
void drawToolHeading(TextScreen& screen, std::string_view title, int lastColumn) {
    screen.clear(highlightedText);
    screen.write({1, 3}, productTitle, highlightedText);
    screen.write({1, lastColumn + 1 - lengthOf(title)}, title, highlightedText);
}

void showToolHelp(Desktop& desktop, std::string_view title, std::span<const std::string_view> lines) {
    constexpr TextRect frame{6, 20, 21, 60};
    const bool inColour = hasColourText(desktop.screenMode);
    const Colour back = inColour ? Colour::blue : Colour::black;
    TextScreen& screen = desktop.text();
    // Has to live until the return, because showResultTables does not redraw its table after help.
    const SavedScreenRect covered(screen, frame);

    drawFramedBox(screen, frame, {inColour ? Colour::cyan : Colour::white, back}, raisedBorder,
                  Inside::filled);
    screen.write({21, 25}, " Weiter mit beliebiger Taste ! ", {markedText(desktop.screenMode).fore, back});
    screen.write({7, 22}, title, {highlightedText.fore, back});
    int row = 9;
    for (const std::string_view line : lines) {
        screen.write({row++, 22}, line, {normalText.fore, back});
    }

    desktop.machine.input.waitForKeyOrPress();
    desktop.machine.input.waitForRelease(MouseButton::right);
}

// F1 is returned like other keys once help has closed, so callers must tolerate it.
std::optional<Key> readToolKey(Desktop& desktop, std::string_view helpTitle,
                               std::span<const std::string_view> helpLines) {
    Input& input = desktop.machine.input;
    const InputEvent event = input.waitForKeyOrPress();
    // Waiting for the release keeps one right click from acting on the next screen too.
    input.waitForRelease(MouseButton::right);
    if (event.key == Key::f1) {
        showToolHelp(desktop, helpTitle, helpLines);
    }
    return event.isEscape() ? std::nullopt : std::optional(event.key);
}

}  // namespace orvantis
