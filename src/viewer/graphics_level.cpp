/*
 * Puts the machine into the session's graphics mode and offers the prompt, the question and the
 * info panel on top of it. It holds references into the machine and the session, so both must
 * outlive it, and a change to its options is a change to the session's.
 */
#include "viewer/graphics_level.h"

#include "charts/graphic_info.h"
#include "charts/graphics_screen.h"

namespace orvantis {

GraphicsLevel::GraphicsLevel(Machine& theMachine, Session& theSession)
    : machine(theMachine),
      session(theSession),
      options(theSession.options),
      canvas(theMachine.screen.canvas) {
    initGraphicsMode(machine, session.screenMode);
    // Comes after the mode, because a change of mode destroys the palette.
    applyChartPalette(machine, options);
    machine.screen.mouseCursor.shape = options.mouseOptions.shape;
}

void GraphicsLevel::showPrompt(std::string_view text, PromptHint hint) {
    showPromptLine(canvas, options.chartColours, text, hint);
}

bool GraphicsLevel::askYesOrNo(std::string_view question) {
    const HiddenMouseCursor hidden(machine.screen);
    showPrompt(question, PromptHint::yesOrNo);
    const bool yes = machine.input.waitForKeyOrPress().isConfirm();
    // A yes leads to the text level, which must not get the rest of the click.
    machine.input.waitForRelease(MouseButton::left);
    return yes;
}

void GraphicsLevel::refreshGraphicInfo() {
    if (options.chartElements.graphicInfo) {
        writeGraphicInfo(canvas, session, drawn);
    } else {
        drawn.infoPanel.close(canvas);
    }
}

}  // namespace orvantis
