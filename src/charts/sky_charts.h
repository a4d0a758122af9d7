// The charts of the starry sky.
#pragma once

#include "charts/chart_context.h"
#include "charts/drawn_chart.h"

namespace orvantis {

/// All but its moving parts, and those for the context's instant.
void drawEquatorialChart(const ChartContext& context);
MovingParts placeEquatorialParts(const ChartContext& context);

void drawHorizontalChart(const ChartContext& context);

/// `chartCentreStar` must be one of the table's stars if there are any.
void drawConstellationChart(const ChartContext& context,
                            const std::vector<StarTableRecord>& constellationStarTable);

}  // namespace orvantis
