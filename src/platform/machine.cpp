/*
 * Carries out the actions that change the screen as a whole or sound the speaker.
 */
#include "platform/machine.h"

#include "platform/runtime_error.h"

namespace orvantis {

void Machine::setMode(ScreenMode mode) {
    if (!host.supports(mode)) {
        throw RuntimeError(ErrorNumber::illegalValue,
                           "Grafikmodus " + std::to_string(static_cast<int>(mode)));
    }
    // Reached only with a supported mode, so a refused one leaves the screen as it was.
    screen.text = TextScreen();
    screen.canvas = Canvas(mode);
}

void Machine::beep() {
    host.sound(800, std::chrono::milliseconds(250));
}

void Machine::showLoadingMessage() {
    setMode(ScreenMode::text);
    screen.text.write({1, 1}, "Lade Datei...", {});
}

}  // namespace orvantis
