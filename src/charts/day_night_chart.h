// The chart of day and night: a 24-hour dial with midnight at the top, and the day's times beside it.
#pragma once

#include "charts/chart_context.h"

namespace orvantis {

struct DayEvents {
    RiseSetTimes sun;
    RiseSetTimes twilight;
    RiseSetTimes moon;
};

/// Into an empty drawing area.
void drawDayNightChart(const ChartContext& context, const DayEvents& events);

}  // namespace orvantis
