/*
 * Compares drawn discs and ringed globes pixel by pixel with a geometric model of the same
 * picture. Each test describes the true colours as a function of the place, built from Outline
 * ellipses, and countWrongPixels runs it over the area around the chart centre. Places within the
 * margin of an edge are left undecided, so rounding there does not count as an error. The model
 * works in pixel widths, which makes one description serve all graphics modes.
 */
#include "charts/discs.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "chart_rig.h"

namespace orvantis {
namespace {

/// `shape(x, y)` gives the true colour at a place in pixel widths from the centre, y upwards, or nothing on
/// an edge, where any colour will do.
template <typename Shape>
int countWrongPixels(const Canvas& canvas, Point reach, Shape shape) {
    const GraphicsGeometry geometry(canvas.mode());
    const Point centre = geometry.chartCentre();
    // The reach is cut to the clip, because nothing is drawn beyond it and those pixels would
    // count as wrong.
    const Rect area = intersection(
        {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y}, canvas.clip());
    int wrong = 0;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            // Rows grow downwards and are not as high as a pixel is wide in every mode; the
            // difference is therefore turned round and scaled by the aspect.
            const std::optional<Colour> colour = shape(x - centre.x, (centre.y - y) * geometry.pixelAspect);
            wrong += colour && canvas.at({x, y}) != *colour ? 1 : 0;
        }
    }
    return wrong;
}

/// An ellipse about the centre, whose edge is `margin` wide to either side.
struct Outline {
    double across;
    double down;
    double margin;

    bool contains(double x, double y, double grown = 0) const {
        const double a = across + grown;
        const double b = down + grown;
        // An ellipse less than one unit high contains nothing. That also covers a half axis that
        // is zero or has been shrunk below zero: with down = 0 and grown = -1.1 the square of b
        // would otherwise describe a real ellipse.
        return b >= 1 && x * x / (a * a) + y * y / (b * b) <= 1;
    }
    bool passes(double x, double y) const { return contains(x, y, margin) && !contains(x, y, -margin); }
};

Canvas clippedCanvas(ScreenMode mode) {
    Canvas canvas(mode);
    canvas.setClip(GraphicsGeometry(mode).drawingArea());
    return canvas;
}

TEST(Discs, TheLitPartIsRightForEveryPhaseModeAndBackground) {
    for (const ScreenMode mode : graphicsModes) {
        Canvas canvas = clippedCanvas(mode);
        const GraphicsGeometry geometry(mode);
        const Colour lit = guardedColour(canvas, Colour::yellow);
        const Colour dark = hasColourGraphics(mode) ? Colour::darkGrey : Colour::black;
        // The colour of the distance circles, and of the disc's own outline.
        const Colour grey = guardedColour(canvas, Colour::lightGrey);
        for (const int radius : {8, globeRadius}) {
            for (int percent = 0; percent <= 100; percent += percent < 5 ? 1 : 5) {
                // The percentages run 0, 1, 2, 3, 4, 5, 10, 15 and so on, so the background
                // alternates. Grey is also the colour of the outline, which must not make the
                // drawing mistake background for limb.
                const Colour background = percent % 2 == 0 ? grey : Colour::black;
                canvas.fillRectangle(canvas.clip(), background);
                drawLitDisc(canvas, geometry.chartCentre(), radius, percent / 100.0, lit);

                const Outline limb{1.0 * radius, 1.0 * radius, 1.1 * geometry.pixelAspect};
                // The terminator is half an ellipse as wide as the disc: at 25 % it is half the
                // radius high, at 50 % it is flat, and at 0 and 100 % it coincides with the limb.
                const Outline terminator{limb.across, std::abs(percent / 50.0 - 1) * radius, limb.margin};
                const auto shape = [&](double x, double y) -> std::optional<Colour> {
                    if (limb.passes(x, y) || terminator.passes(x, y)) {
                        return std::nullopt;
                    }
                    // Light comes from above. Inside the ellipse the disc is dark up to half phase
                    // and lit beyond it; outside, the upper part is lit and the lower part dark.
                    const bool isLit = terminator.contains(x, y) ? percent > 50 : y > 0;
                    return limb.contains(x, y) ? (isLit ? lit : dark) : background;
                };
                EXPECT_EQ(countWrongPixels(canvas, {radius + 9, radius + 9}, shape), 0)
                    << "mode " << static_cast<int>(mode) << ", radius " << radius << ", " << percent << " %";
            }
        }
    }
}

TEST(Discs, TheRingsAreRightForEveryTiltAndMode) {
    for (const ScreenMode mode : graphicsModes) {
        Canvas canvas = clippedCanvas(mode);
        const GraphicsGeometry geometry(mode);
        const Colour globeColour = guardedColour(canvas, Colour::lightMagenta);
        const Colour ringColour = guardedColour(canvas, Colour::magenta);
        for (const double tilt : {-27.0, -15.0, -4.0, -0.3, 0.0, 0.01, 0.1, 0.6, 1.0, 2.0, 9.0, 20.0, 27.0}) {
            canvas.clear();
            drawRingedGlobe(canvas, tilt, globeColour);

            const double margin = 2 + geometry.pixelAspect;
            const Outline globe{globeRadius, globeRadius, margin};
            const Outline inner{208, 208 * std::abs(sinDeg(tilt)), margin};
            const Outline outer{276, 276 * std::abs(sinDeg(tilt)), margin};
            const auto shape = [&](double x, double y) -> std::optional<Colour> {
                if (globe.passes(x, y) || inner.passes(x, y) || outer.passes(x, y)) {
                    return std::nullopt;
                }
                const bool onRing = outer.contains(x, y) && !inner.contains(x, y);
                // The ring passes in front of the globe where y and the tilt have opposite signs,
                // so with a tilt of 20 its lower half covers the globe and its upper half is
                // hidden.
                if (globe.contains(x, y) && !(onRing && y * tilt < 0)) {
                    return globeColour;
                }
                return onRing ? ringColour : Colour::black;
            };
            EXPECT_EQ(countWrongPixels(canvas, {300, 140}, shape), 0)
                << "mode " << static_cast<int>(mode) << ", tilt " << tilt;
            // Nearly edge-on, the whole ring lies within the margins and any colour would pass
            // above. This place, between the radii 208 and 276, shows that the ring is still
            // drawn.
            EXPECT_EQ(canvas.at(geometry.chartCentre() + Point{240, 0}), ringColour);
        }
    }
}

}  // namespace
}  // namespace orvantis
