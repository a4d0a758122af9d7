// The discs of the bodies. Each is painted as a shape, not flooded, so it comes out right on any background.
#pragma once

#include "platform/canvas.h"

namespace orvantis {

inline constexpr int globeRadius = 120;

/// Grey on its night side, or only outlined in the two-colour modes.
void drawDarkDisc(Canvas& canvas, Point centre, int radius);

/// The same with its lit part, whose limb is at the top.
void drawLitDisc(Canvas& canvas, Point centre, int radius, double illuminatedFraction, Colour colour);

/// These two stand in the middle of the chart with the north pole at the top, and are seen from
/// `earthDeclination` degrees above their equator. Of a plain globe's equator the near half is drawn.
void drawGlobe(Canvas& canvas, double earthDeclination, Colour colour);
void drawRingedGlobe(Canvas& canvas, double earthDeclination, Colour colour);

/// From the middle of a globe to beyond its limb, turned clockwise from straight up.
void drawNeedle(Canvas& canvas, double degrees);

}  // namespace orvantis
