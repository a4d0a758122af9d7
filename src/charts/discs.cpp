/*
 * Paints the bodies as filled ellipses laid over one another, so the order of the calls decides
 * what is hidden. The small discs get their phase from a lit half disc that a half ellipse then
 * enlarges or cuts back. The globes stand at the chart's centre, and the declination sets how flat
 * their equator or ring looks and which half of it is nearer. Where there is only one ink, black
 * gaps and edges take the place of a second colour.
 */
#include "charts/discs.h"

#include <cmath>

#include "charts/graphics_screen.h"
#include "charts/projections.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

constexpr int innerRingRadius = 208;
constexpr int outerRingRadius = 276;
constexpr int needleLength = 180;

Colour nightSideColour(const Canvas& canvas) {
    return hasColourGraphics(canvas.mode()) ? Colour::darkGrey : Colour::black;
}

/// The height of a circle in the equator's plane, as a fraction of its width; both in pixels.
double flatnessOf(const GraphicsGeometry& geometry, double earthDeclination) {
    // At 30 degrees and square pixels the circle is half as high as wide; at 0 it shrinks to a
    // line. The sign is dropped here and decides the near half in nearHalf instead.
    return std::abs(sinDeg(earthDeclination)) / geometry.pixelAspect;
}

Arc nearHalf(double earthDeclination) {
    return earthDeclination >= 0 ? Arc::lowerHalf : Arc::upperHalf;
}

/// The darker or the brighter twin of the globe's colour, but never black.
Colour ringColour(Colour globe) {
    // Adding half the number of colours and wrapping round swaps the two halves of the colour
    // range.
    const auto twin = static_cast<Colour>((colourNumber(globe) + colourCount / 2) % colourCount);
    return twin == Colour::black ? Colour::lightGrey : twin;
}

void drawRingEdges(Canvas& canvas, Point centre, double flatness, Colour colour, Arc arc) {
    for (const int radius : {innerRingRadius, outerRingRadius}) {
        canvas.drawEllipse(centre, radius, radius * flatness, colour, arc);
    }
}

/// The upper or the lower half of the band between the ring's edges.
void fillHalfRing(Canvas& canvas, Point centre, double flatness, Colour colour, Arc half) {
    const auto heightOf = [&](int radius) { return roundToInt(radius * flatness); };
    // From the ellipse equation. With flatness 0.5 the inner edge is 104 rows high and the outer
    // 138, so in row 52 the band reaches from 180 to 256 pixels on either side. Rows beyond the
    // inner edge get an inner half width of 0, and the two rectangles meet in the middle. The
    // comparison also keeps a height of 0 from becoming a divisor.
    const auto halfWidthAt = [&](int radius, int row) {
        const double part = row < heightOf(radius) ? static_cast<double>(row) / heightOf(radius) : 1;
        return roundToInt(radius * std::sqrt(1 - part * part));
    };
    for (int row = 0; row < heightOf(outerRingRadius); ++row) {
        const int y = centre.y + (half == Arc::lowerHalf ? row : -row);
        const int inner = halfWidthAt(innerRingRadius, row);
        const int outer = halfWidthAt(outerRingRadius, row);
        canvas.fillRectangle({centre.x - outer, y, centre.x - inner, y}, colour);
        canvas.fillRectangle({centre.x + inner, y, centre.x + outer, y}, colour);
    }
    // The loop stops short of the outermost row, which the edges add. At flatness 0 it does not
    // run at all, and the edges alone show the ring as a line.
    drawRingEdges(canvas, centre, flatness, colour, half);
}

/// Where ring and globe are of one ink, black edges tell them apart.
void edgeRingBeforeGlobe(Canvas& canvas, Point centre, double flatness, Arc half) {
    const Rect clip = canvas.clip();
    // Only the columns of the globe get black edges; further out the ring keeps its full width.
    // The caller's clip has to be restored afterwards.
    canvas.setClip({centre.x - globeRadius, clip.top, centre.x + globeRadius, clip.bottom});
    drawRingEdges(canvas, centre, flatness, Colour::black, half);
    canvas.setClip(clip);
}

}  // namespace

void drawDarkDisc(Canvas& canvas, Point centre, int radius) {
    fillCircle(canvas, centre, radius, nightSideColour(canvas));
    drawCircle(canvas, centre, radius, Colour::lightGrey);
}

void drawLitDisc(Canvas& canvas, Point centre, int radius, double illuminatedFraction, Colour colour) {
    drawDarkDisc(canvas, centre, radius);
    fillCircle(canvas, centre, radius, colour, Arc::upperHalf);

    // The terminator is half an ellipse, which bulges into the dark half or into the lit one.
    const double bulge = (2 * illuminatedFraction - 1) * radius / GraphicsGeometry(canvas.mode()).pixelAspect;
    if (bulge >= 0) {
        canvas.fillEllipse(centre, radius, bulge, colour, Arc::lowerHalf);
    } else {
        canvas.fillEllipse(centre, radius, -bulge, nightSideColour(canvas), Arc::upperHalf);
        // The dark ellipse is as wide as the disc and also covers part of the limb, so the
        // crescent's two edges are drawn again. At a fraction of 0 a lit outline remains.
        canvas.drawEllipse(centre, radius, -bulge, colour, Arc::upperHalf);
        drawCircle(canvas, centre, radius, colour, Arc::upperHalf);
    }
}

void drawGlobe(Canvas& canvas, double earthDeclination, Colour colour) {
    const GraphicsGeometry geometry(canvas.mode());
    const Point centre = geometry.chartCentre();
    const int axisMargin = roundToInt(centre.y / 3.0);
    fillCircle(canvas, centre, globeRadius, colour);
    // The axis has the globe's own colour and so shows only where it sticks out beyond the poles.
    canvas.drawLine({centre.x, axisMargin}, {centre.x, geometry.graphicsHeight - axisMargin}, colour);
    canvas.drawEllipse(centre, globeRadius, globeRadius * flatnessOf(geometry, earthDeclination),
                       Colour::black, nearHalf(earthDeclination));
}

void drawRingedGlobe(Canvas& canvas, double earthDeclination, Colour colour) {
    const GraphicsGeometry geometry(canvas.mode());
    const Point centre = geometry.chartCentre();
    const double flatness = flatnessOf(geometry, earthDeclination);
    const Arc near = nearHalf(earthDeclination);
    const Arc far = near == Arc::lowerHalf ? Arc::upperHalf : Arc::lowerHalf;
    const bool oneInk = !hasColourGraphics(canvas.mode());

    // Back to front: the globe hides part of the far half, and the near half then crosses the
    // globe.
    fillHalfRing(canvas, centre, flatness, ringColour(colour), far);
    if (oneInk) {
        // Leaves a black gap of two pixels between the far half and the globe. It must come after
        // that half and before the globe, which fills the rest.
        fillCircle(canvas, centre, globeRadius + 2, Colour::black, far);
    }
    fillCircle(canvas, centre, globeRadius, colour);
    fillHalfRing(canvas, centre, flatness, ringColour(colour), near);
    if (oneInk) {
        edgeRingBeforeGlobe(canvas, centre, flatness, near);
    }
}

void drawNeedle(Canvas& canvas, double degrees) {
    const GraphicsGeometry geometry(canvas.mode());
    const Point centre = geometry.chartCentre();
    const Point limb = clockPixel(geometry, centre, degrees, globeRadius);
    fillCircle(canvas, centre, 4, Colour::black);
    // Black shows up against the globe and grey against the background, so the needle changes
    // colour at the limb. The globe has to be there already, or it would cover the black part.
    canvas.drawLine(centre, limb, Colour::black);
    canvas.drawLine(limb, clockPixel(geometry, centre, degrees, needleLength), Colour::lightGrey);
}

}  // namespace orvantis
