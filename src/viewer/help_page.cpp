/*
 * Swaps the graphics screen for a page of text and back again. The lines are read before anything
 * on the screen changes, so an exception from reading them leaves the graphics as they were.
 */
#include "viewer/help_page.h"

#include "package/help_files.h"
#include "platform/screen_rect.h"

namespace orvantis {
namespace {

/// The mode, the pixels and the palette, all of which a change of mode destroys.
using ScreenSnapshot = Canvas;

// Returned by value, so later writing to the screen does not reach it.
ScreenSnapshot saveScreenSnapshot(const Machine& machine) {
    return machine.screen.canvas;
}

void loadScreenSnapshot(Machine& machine, const ScreenSnapshot& snapshot) {
    // The mode goes first: set afterwards, it would destroy the pixels and the palette just copied
    // back.
    machine.setMode(snapshot.mode());
    machine.screen.canvas = snapshot;
}

void drawPage(TextScreen& text, const std::vector<std::string>& lines) {
    constexpr int titleRow = 3;
    int row = titleRow;
    for (const std::string& line : lines) {
        text.write({row, 1}, line, {row == titleRow ? Colour::white : Colour::lightGrey});
        ++row;
    }
    // The frame is drawn around the finished lines, and the hint after it, so that the hint stands
    // in the bottom border.
    drawFramedBox(text, wholeTextScreen, {Colour::cyan}, raisedBorder, Inside::kept);
    text.write({textRows, 25}, " Weiter mit beliebiger Taste ! ", {Colour::lightCyan});
}

}  // namespace

void showGraphicsHelpPage(Machine& machine) {
    const std::vector<std::string> lines = decodeGraphicsHelpPage(machine.files.read(graphicsHelpFile));
    const HiddenMouseCursor hidden(machine.screen);
    const ScreenSnapshot snapshot = saveScreenSnapshot(machine);
    machine.setMode(ScreenMode::text);
    drawPage(machine.screen.text, lines);
    machine.input.waitForKeyOrPress();
    loadScreenSnapshot(machine, snapshot);
}

}  // namespace orvantis
