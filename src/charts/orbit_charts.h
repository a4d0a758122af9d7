// The charts that look down on orbits from the north: the solar system, and the Earth with the Moon.
#pragma once

#include "charts/chart_context.h"
#include "charts/drawn_chart.h"

namespace orvantis {

/// All but its moving parts, and those for the context's instant.
void drawSolarSystemChart(const ChartContext& context);
MovingParts placeSolarSystemParts(const ChartContext& context);

void drawEarthMoonChart(const ChartContext& context);

}  // namespace orvantis
