// Drawing the active chart, and keeping it in step with the time.
#pragma once

#include "charts/drawn_chart.h"
#include "package/session.h"

namespace orvantis {

/// Draws the chart from scratch, and the graphic info if that is switched on. Outside an animation it leaves
/// a message in the top row, for the caller to replace by the status bar or a prompt. Of the title picture
/// it draws nothing. A constellation chart sets `chartLimit` and brings `chartCentreStar` into range.
void buildChart(Canvas& canvas, Session& session, DrawnChart& drawn);

/// Blackens the drawing area and forgets all that was in it, the panels included.
void clearChart(Canvas& canvas, DrawnChart& drawn);

/// Brings the chart and the graphic info up to a changed instant or century offset. If that takes a new
/// build, the status bar is drawn too, unless an animation runs.
void redrawAfterTimeStep(Canvas& canvas, Session& session, DrawnChart& drawn);

/// Without this, a time step leaves the old horizon of an equatorial chart beside the new one. It does
/// nothing in other charts. It also takes off what lies on the horizon, so `redrawAfterTimeStep` has to
/// follow.
void eraseHorizon(Canvas& canvas, DrawnChart& drawn);

}  // namespace orvantis
