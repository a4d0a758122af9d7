/*
 * Derives the measures of a screen mode and sets up its clip and palette. GraphicsGeometry is
 * worked out afresh from the mode whenever it is needed, so it holds no state that could go stale.
 * The circle functions take a horizontal radius and shorten it vertically by the same pixel
 * aspect.
 */
#include "charts/graphics_screen.h"

#include "package/palette_file.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

/// Every mode fills a monitor that is three quarters as high as it is wide.
float pixelAspectOf(ScreenMode mode) {
    // 640 by 480 gives 1, and 640 by 350 gives about 1.37. The floating-point factor comes first,
    // so no integer division cuts off the fraction.
    return static_cast<float>(0.75 * geometryOf(mode).width / geometryOf(mode).height);
}

Palette makeGreyPalette() {
    Palette palette = standardPalette;
    for (int entry = 0; entry < colourCount; ++entry) {
        const auto colour = static_cast<Colour>(entry);
        // Black and dark grey keep their entries; the other colours below dark grey become light
        // grey and those above it white.
        if (colour != Colour::black && colour != Colour::darkGrey) {
            const Colour grey = colour < Colour::darkGrey ? Colour::lightGrey : Colour::white;
            palette[entry] = standardPalette[colourNumber(grey)];
        }
    }
    return palette;
}

}  // namespace

// Later members are computed from earlier ones, so the order of declaration matters. With 640 by
// 480 pixels and cells 16 high, the centre is at y = 247 and the radius is 231: the circle reaches
// from row 16 to row 478, just the rows of drawingArea.
GraphicsGeometry::GraphicsGeometry(ScreenMode mode)
    : graphicsWidth(geometryOf(mode).width),
      graphicsHeight(geometryOf(mode).height),
      charCellWidth(geometryOf(mode).cellWidth),
      charCellHeight(geometryOf(mode).cellHeight),
      graphicsTextRows(geometryOf(mode).textRows),
      pixelAspect(pixelAspectOf(mode)),
      chartCentreX(graphicsWidth / 2),
      chartCentreY((graphicsHeight - charCellHeight) / 2 + charCellHeight - 1),
      chartRadius(roundToInt(((graphicsHeight - charCellHeight) / 2.0 - 1) * pixelAspect)),
      halfSkyCentreY(roundToInt(graphicsHeight - graphicsWidth / (2.0 * pixelAspect) - 1)),
      halfSkyRadius(graphicsWidth / 2 - 2) {}

void initGraphicsMode(Machine& machine, ScreenMode mode) {
    machine.setMode(mode);
    machine.screen.canvas.setClip(GraphicsGeometry(mode).drawingArea());
}

void applyChartPalette(Machine& machine, const Options& options) {
    Canvas& canvas = machine.screen.canvas;
    if (!hasColourGraphics(canvas.mode())) {
        return;
    }
    // The colour switch is tested before the mode, so greys apply on EGA too and the palette file
    // is then not read.
    if (!options.chartElements.colour) {
        canvas.setPalette(makeGreyPalette());
    } else if (canvas.mode() == ScreenMode::ega) {
        canvas.setPalette(standardPalette);
    } else {
        canvas.setPalette(loadPaletteFile(machine, options.paletteFile));
    }
}

void drawCircle(Canvas& canvas, Point centre, double radius, Colour colour, Arc arc) {
    canvas.drawEllipse(centre, radius, radius / pixelAspectOf(canvas.mode()), colour, arc);
}

void fillCircle(Canvas& canvas, Point centre, double radius, Colour colour, Arc arc) {
    canvas.fillEllipse(centre, radius, radius / pixelAspectOf(canvas.mode()), colour, arc);
}

}  // namespace orvantis
