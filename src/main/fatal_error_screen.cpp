/*
 * Shows a run-time error on a text screen of its own and turns the user's answer into a
 * ProgramEnd. The exit status is a failure and the diagnostic is filled in whatever the answer;
 * only nextProgram depends on it.
 */
#include "main/fatal_error_screen.h"

#include <cstdlib>

#include "package/data_directory.h"
#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

void drawBackground(Desktop& desktop) {
    // Judged by the mode handed to handleFatalError, not by the text mode set since.
    const bool inColour = hasColourText(desktop.screenMode);
    desktop.text().clear({Colour::lightGrey, inColour ? Colour::blue : Colour::black});
    desktop.text().write(
        {1, 1}, padRight("                      F  E  H  L  E  R  M  E  L  D  U  N  G", textColumns),
        inColour ? TextColours{Colour::white, Colour::red} : TextColours{Colour::black, Colour::lightGrey});
    drawTitleLine(desktop, {Colour::lightGrey, Colour::black});
}

bool askWhetherToRestart(Desktop& desktop, const RuntimeError& error) {
    // Buttons count from 1, so 2 is "ORVANTIS".
    constexpr int restartButton = 2;
    const MessageBox box{.text = concat("Der schwere, globale Fehler ", error.code(), " ist aufgetreten.|",
                                        "In der Datei WICHTIG.TXT finden Sie weiterführende Hinweise !"_cp),
                         .interior = {11, 8, 14, 72},
                         .buttons = {"DOS-Ebene", "ORVANTIS"}};
    try {
        return runMessageBox(desktop, box) == restartButton;
    } catch (const ShutdownRequest&) {
        // A shutdown request counts as leaving; caught here, it cannot keep the diagnostic from
        // being returned.
        return false;
    }
}

}  // namespace

ProgramEnd handleFatalError(Machine& machine, ScreenMode screenMode, const RuntimeError& error) {
    // The error may have struck in a graphics mode, and the box needs text.
    machine.setMode(ScreenMode::text);
    Desktop desktop(machine, screenMode);
    drawBackground(desktop);
    machine.beep();
    const bool restart = askWhetherToRestart(desktop, error);
    machine.setMode(ScreenMode::text);
    return {.exitStatus = EXIT_FAILURE,
            .nextProgram = restart ? programFileName(machine.system, Program::main) : "",
            .diagnostic = concat("ORVANTIS: ", error.code(), ", ", error.what())};
}

}  // namespace orvantis
