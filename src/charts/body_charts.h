// The charts of one body as a large disc, with a needle that points to the celestial north pole.
// Of a body that is not computed, they show only the title and the captions.
#pragma once

#include "charts/chart_context.h"

namespace orvantis {

/// With the body's axis upright.
void drawRotationAxisChart(const ChartContext& context, Body body);

/// With the body's lit side up.
void drawIlluminationChart(const ChartContext& context, Body body);

}  // namespace orvantis
