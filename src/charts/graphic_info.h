// The graphic info, which names the chart, the place and the instant.
#pragma once

#include "charts/drawn_chart.h"
#include "package/session.h"

namespace orvantis {

/// Opens and fills `drawn.infoPanel`, which is closed like any panel. During an animation it writes the date
/// and the time into the top row instead, where they stay until the status bar is drawn.
void writeGraphicInfo(Canvas& canvas, const Session& session, DrawnChart& drawn);

}  // namespace orvantis
