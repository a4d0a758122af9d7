#include "viewer/help_page.h"

#include <utility>

#include "package/help_files.h"
#include "platform/screen_rect.h"

namespace orvantis {

void showGraphicsHelpPage(Machine& machine) {
    constexpr int titleRow = 3;
    const std::vector<std::string> lines = decodeGraphicsHelpPage(machine.files.read(graphicsHelpFile));
    const HiddenMouseCursor hidden(machine.screen);
    Canvas snapshot = machine.screen.canvas;

    machine.setMode(ScreenMode::text);
    TextScreen& text = machine.screen.text;
    int row = titleRow;
    for (const std::string& line : lines) {
        text.write({row, 1}, line, {row == titleRow ? Colour::white : Colour::lightGrey});
        ++row;
    }
    drawFramedBox(text, wholeTextScreen, {Colour::cyan}, raisedBorder, Inside::kept);
    text.write({textRows, 25}, " Weiter mit beliebiger Taste ! ", {Colour::lightCyan});
    machine.input.waitForKeyOrPress();

    machine.setMode(snapshot.mode());
    machine.screen.canvas = std::move(snapshot);
}

}  // namespace orvantis
