// The main loop: the menu bar, the status screen and the excursions to the graphics level.
#pragma once

#include <optional>

#include "main/dispatch.h"

namespace orvantis {

/// Returns the sub-program to hand over to, or nothing when the user has confirmed quitting.
std::optional<HandOver> runMainLevel(Machine& machine, Session& session);

}  // namespace orvantis
