// The graphics level, in which the user steps, animates, turns, zooms and queries the active chart.
#pragma once

#include "package/session.h"
#include "platform/machine.h"

namespace orvantis {

/// Returns when the user leaves, with the screen still in the graphics mode. The chart, the switches and the
/// instant stay in the session as the user has changed them.
void runChartViewer(Machine& machine, Session& session);

}  // namespace orvantis
