#include "main/main_level.h"

#include "dialogs/retry_question.h"
#include "main/hot_spots.h"
#include "main/main_menu.h"
#include "main/status_screen.h"
#include "ui/menu_bar.h"
#include "ui/notices.h"
#include "ui/status_row.h"
#include "viewer/chart_viewer.h"
#include "viewer/presentation.h"

namespace orvantis {
namespace {

void rebuildMainLevel(Desktop& desktop, const MenuBar& menuBar, Session& session) {
    menuBar.drawMenuBar();
    drawMainScreen(desktop.text(), session);
    showFunctionKeyLine(desktop);
}

/// A click counts where the button is released.
std::optional<MenuCommand> commandOfClick(Input& input, MouseButton button) {
    input.waitForRelease(button);
    return button == MouseButton::right ? MenuCommand::quit : commandAt(cellUnder(input.mousePosition()));
}

MenuCommand waitForCommand(Input& input, MenuBar& menuBar) {
    while (true) {
        const MenuInput read = menuBar.readKeyWithMenus();
        if (const auto* choice = std::get_if<MenuChoice>(&read)) {
            if (const std::optional<MenuCommand> command = commandOf(*choice)) {
                return *command;
            }
            continue;
        }
        const auto& event = std::get<InputEvent>(read);
        if (event.kind == InputEvent::Kind::press) {
            if (const std::optional<MenuCommand> command = commandOfClick(input, event.button)) {
                return *command;
            }
        }
    }
}

/// Placing the mouse puts the new mode on the monitor, so the screen must not be empty by then.
void returnFromGraphics(Desktop& desktop, MenuBar& menuBar, Session& session) {
    constexpr Point middleOfScreen{320, 100};
    desktop.machine.setMode(ScreenMode::text);
    rebuildMainLevel(desktop, menuBar, session);
    desktop.machine.input.placeMouse(middleOfScreen);
}

/// On a full or read-only disk the user may make room and try again, or give up.
bool keepOptions(Desktop& desktop, const Session& session) {
    return retrying(desktop, [&] { saveSessionOptions(desktop.machine, session); });
}

/// The charts have what they need in memory; NEBEL.TRA is only for whoever else reads the data directory.
void keepDeepSkyFile(Desktop& desktop, Session& session) {
    if (session.catalogues.hasUnsavedDeepSkyFile() &&
        !retrying(desktop, [&] { session.catalogues.saveDeepSkyFile(); })) {
        session.catalogues.forgetUnsavedDeepSkyFile();
    }
}

/// The launcher is handed the file itself; ORVANT_2.CFG also names the editor, for a launcher started by
/// hand.
bool keepEditorHandoff(Desktop& desktop, const HandOver& handOver) {
    return !handOver.editorHandoff ||
           retrying(desktop, [&] { saveEditorHandoff(desktop.machine, *handOver.editorHandoff); });
}

}  // namespace

MainLevelEnd runMainLevel(Machine& machine, Session& session) {
    Desktop desktop(machine, session.screenMode);
    MenuBar menuBar(desktop, defineMainMenu(session.screenMode, machine.host.mousePresent()));
    while (true) {
        rebuildMainLevel(desktop, menuBar, session);
        keepDeepSkyFile(desktop, session);
        const Outcome outcome = dispatch(desktop, session, waitForCommand(machine.input, menuBar));
        if (std::holds_alternative<ShowChartNow>(outcome)) {
            runChartViewer(machine, session);
            returnFromGraphics(desktop, menuBar, session);
        } else if (const auto* present = std::get_if<Present>(&outcome)) {
            // The show plays on a copy of the session, so the options come through it whole even unsaved,
            // to be saved later.
            keepOptions(desktop, session);
            const ScriptRewrite rewrite = runPresentation(machine, session, present->scriptName);
            returnFromGraphics(desktop, menuBar, session);
            // Asked on the main screen, which can show the question.
            retrying(desktop, [&] { rewriteScript(machine, rewrite); });
        } else if (const auto* handOver = std::get_if<HandOver>(&outcome)) {
            // The next program knows only what the file says, so without it the user stays here.
            if (keepOptions(desktop, session) && keepEditorHandoff(desktop, *handOver)) {
                return {.next = *handOver};
            }
        } else if (std::holds_alternative<Quit>(outcome)) {
            if (keepOptions(desktop, session)) {
                return {};
            }
            showMessageWindow(desktop, optionsLost);
            return {.optionsKept = false};
        }
    }
}

}  // namespace orvantis
