// Running a script as an unattended show.
#pragma once

#include <string_view>

#include "package/session.h"
#include "platform/machine.h"

namespace orvantis {

/// `name` is that of a file of the data directory, in the host's encoding. The script is rewritten with its
/// faulty commands marked. Returns with the screen still in the graphics mode, the options as they were, and
/// the instant taken from the clock.
void runPresentation(Machine& machine, Session& session, std::string_view name);

}  // namespace orvantis
