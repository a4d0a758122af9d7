// The one-line editor of the prompts, on the text screen and on the graphics screen.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"

namespace orvantis {

/// What the editor returns for F1. Typing the word asks for help just as well.
inline constexpr std::string_view helpRequest = "Hilfe";

/// Reads a line that starts empty. Returns nothing for Esc or the right mouse button.
std::optional<std::string> editInputLine(Machine& machine, TextPos at, int maxLength, Colour colour);

}  // namespace orvantis
