// What the highlight of a constellation draws into an equatorial or a horizontal chart; in others, nothing.
// The blinking is the caller's: it changes the palette entry `highlightColour`.
#pragma once

#include "charts/drawn_chart.h"
#include "package/session.h"

namespace orvantis {

/// The figure goes beneath all that the chart shows, and stays there.
void drawHighlightFigure(Canvas& canvas, const Session& session, DrawnChart& drawn, int constellation);

enum class StarLook { highlighted, natural };

/// All of the constellation's stars, however faint: in `highlightColour` or in their own colours.
void drawHighlightStars(Canvas& canvas, const Session& session, DrawnChart& drawn, int constellation,
                        StarLook look);

}  // namespace orvantis
