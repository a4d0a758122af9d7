/*
 * Draws the line, waits for a key or click and applies it, over and over, until Enter, F1, Esc or
 * a right click ends the loop.
 */
#include "platform/line_editor.h"

#include "text/strings.h"

namespace orvantis {

std::optional<std::string> editInputLine(Machine& machine, TextPos at, int maxLength, Colour colour) {
    std::string text;
    int cellsUsed = 0;
    while (true) {
        // Padding to the width of the previous round wipes what a shorter text would leave behind:
        // after "AB_", "A_" is drawn three cells wide.
        const std::string shown = padRight(text + '_', cellsUsed);
        cellsUsed = lengthOf(text) + 1;
        if (machine.screen.mode() == ScreenMode::text) {
            machine.screen.text.write(at, shown, {colour});
        } else {
            machine.screen.canvas.write(at, shown, colour);
        }

        const InputEvent event = machine.input.waitForKeyOrPress();
        if (event.isEscape()) {
            // The release is taken along with its press, so that the caller does not find it in
            // the queue.
            machine.input.waitForRelease(MouseButton::right);
            return std::nullopt;
        }
        // A left click carries `Key::none`, which reaches the default case and types nothing,
        // since 0 is below the codes of characters.
        switch (event.key) {
            case Key::enter: return text;
            case Key::f1: return std::string(helpRequest);
            case Key::del: text.clear(); break;
            case Key::backspace: text = std::string(cutTo(text, lengthOf(text) - 1)); break;
            default:
                if (const auto character = characterOf(event.key); character && lengthOf(text) < maxLength) {
                    text += *character;
                }
        }
    }
}

}  // namespace orvantis
