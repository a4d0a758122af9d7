// Running a script as an unattended show.
#pragma once

#include <string_view>

#include "package/session.h"
#include "platform/machine.h"
#include "viewer/script_listing.h"

namespace orvantis {

/// `name` is that of a file of the data directory, in the host's encoding. Returns, for `rewriteScript`, the
/// listing of the run, with its faulty commands marked; and returns with the screen still in the graphics
/// mode, the options as they were, and the instant taken from the clock.
ScriptRewrite runPresentation(Machine& machine, Session& session, std::string_view name);

}  // namespace orvantis
