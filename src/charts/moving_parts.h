// Laying the bodies and the horizon over a finished chart in such a way that they can be taken off again.
#pragma once

#include "charts/chart_context.h"
#include "charts/drawn_chart.h"

namespace orvantis {

/// Draws the horizon dots, then the dots of the trails, then the bodies, and saves what these cover.
/// The horizon keeps only the dots that fall on black, so that nothing is lost when it is erased.
void drawMovingParts(const ChartContext& context, MovingParts& parts);

/// Puts back what the bodies covered; the dots of their trails stay. A second call does nothing.
void eraseBodies(Canvas& canvas, MovingParts& parts);

/// The same, and the horizon goes too.
void eraseMovingParts(Canvas& canvas, MovingParts& parts);

}  // namespace orvantis
