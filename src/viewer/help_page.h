// The page that explains the viewer's keys.
#pragma once

#include "platform/machine.h"

namespace orvantis {

/// Shows it on the text screen until a key or a click, and then the graphics screen as it was.
void showGraphicsHelpPage(Machine& machine);

}  // namespace orvantis
