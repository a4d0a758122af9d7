// The lines by which to find one's way in the equatorial and the horizontal charts.
#pragma once

#include <vector>

#include "charts/chart_context.h"
#include "charts/projections.h"

namespace orvantis {

void drawEquator(const ChartContext& context, const SkyProjection& sky);
void drawEcliptic(const ChartContext& context, const SkyProjection& sky);
void drawCoordinateGrid(const ChartContext& context, const SkyProjection& sky);

/// Of a horizontal chart, where it stands still.
void drawHorizon(const ChartContext& context, const SkyProjection& sky);

/// Of an equatorial chart, where it is one of the moving parts.
std::vector<Point> projectHorizonDots(const SkyProjection& sky);

}  // namespace orvantis
