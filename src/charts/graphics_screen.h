// The graphics screen: its mode, its measures, its palette and the choice of colours on it.
#pragma once

#include "package/options.h"
#include "platform/machine.h"

namespace orvantis {

/// In pixels. Radii are counted across the screen; down it they are `pixelAspect` times shorter.
struct GraphicsGeometry {
    explicit GraphicsGeometry(ScreenMode mode);

    int graphicsWidth;
    int graphicsHeight;
    int charCellWidth;
    int charCellHeight;
    int graphicsTextRows;
    float pixelAspect;  ///< How many pixel widths a pixel is high.

    /// The circle that fills the height below the status bar.
    int chartCentreX;
    int chartCentreY;
    int chartRadius;

    /// The circle that fills the width and stands on the lower edge.
    int halfSkyCentreY;
    int halfSkyRadius;

    Point chartCentre() const { return {chartCentreX, chartCentreY}; }

    /// Below the status bar and inside the frame. Between any two calls of this layer it is the canvas's
    /// clip.
    Rect drawingArea() const { return {1, charCellHeight, graphicsWidth - 2, graphicsHeight - 2}; }
};

/// Gives a blank screen with the standard palette, so `applyChartPalette` has to follow.
void initGraphicsMode(Machine& machine, ScreenMode mode);

/// Greys if the colour switch is off; else the standard colours on EGA and the palette file's on VGA.
void applyChartPalette(Machine& machine, const Options& options);

/// The colour guard, for every colour that the user can choose: the two-colour modes draw all of them,
/// even black, in their one ink.
inline Colour guardedColour(const Canvas& canvas, Colour colour) {
    return hasColourGraphics(canvas.mode()) ? colour : Canvas::monochromeInk;
}

/// Circles that look round whatever the shape of the mode's pixels.
void drawCircle(Canvas& canvas, Point centre, double radius, Colour colour, Arc arc = Arc::whole);
void fillCircle(Canvas& canvas, Point centre, double radius, Colour colour, Arc arc = Arc::whole);

}  // namespace orvantis
