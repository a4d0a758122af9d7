// The marks of the bodies, the stars and the deep-sky objects.
#pragma once

#include "charts/chart_context.h"

namespace orvantis {

/// Draws a disc, a dot or a small cross, and records the pixel so that the object can be clicked.
void drawObjectSymbol(const ChartContext& context, ObjectId object, Point pixel, Colour colour);

/// A star in the colour of its spectral class.
void drawStar(const ChartContext& context, const StarTableRecord& star, Point pixel);

/// An X that reaches `arm` pixels from its centre.
void drawDiagonalCross(Canvas& canvas, Point centre, int arm, Colour colour);

/// Where a body's sign or a star's Greek letter stands.
constexpr Point signOrigin(Point pixel) {
    return pixel + Point{-2, -12};
}

/// All that a body's disc and sign cover.
constexpr Rect bodySymbolArea(Point pixel) {
    const Point sign = signOrigin(pixel);
    return {sign.x, sign.y, sign.x + vectorTextPitch - 1, pixel.y + 2};
}

}  // namespace orvantis
