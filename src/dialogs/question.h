// The question that a dialog asks before it goes on.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/message_box.h"
#include "ui/status_row.h"

namespace orvantis {

/// Beeps and asks at the top of the screen. Returns the answer's number from 1, or 0 for Esc.
inline int askQuestion(Desktop& desktop, const std::string& text, std::array<std::string_view, 3> answers) {
    desktop.machine.beep();
    const GreyedHelpMark greyed(desktop);
    return runMessageBox(desktop, {.text = text, .interior = {5, 5, 7, 75}, .buttons = answers});
}

}  // namespace orvantis
