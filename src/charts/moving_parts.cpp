/*
 * Keeps the horizon and the bodies as a removable layer over the chart. Drawing fills
 * planetBackgrounds, and erasing uses it up, so the two have to alternate. The horizon needs no
 * saved image, because its dots are kept only where the chart is black.
 */
#include "charts/moving_parts.h"

#include "charts/object_symbols.h"

namespace orvantis {
namespace {

void drawHorizonDots(const ChartContext& context, std::vector<Point>& dots) {
    // The dots are sifted before the first one is drawn, so that none is rejected because of
    // another.
    std::erase_if(dots, [&](Point dot) { return context.canvas.at(dot) != Colour::black; });
    for (const Point dot : dots) {
        context.canvas.setPixel(dot, context.colourOf(&ChartColours::horizon));
    }
}

/// Every background is saved after the last trail dot and before the first body, so they can be put back in
/// any order.
void drawPlanets(const ChartContext& context, MovingParts& parts) {
    for (const PlacedBody& placed : parts.bodies) {
        if (context.options.trailOptions.trails[placed.body]) {
            context.canvas.setPixel(placed.pixel, context.colourOf(placed.body));
            // Otherwise eraseMovingParts would turn this trail dot black along with the horizon.
            std::erase(parts.horizonDots, placed.pixel);
        }
    }
    for (const PlacedBody& placed : parts.bodies) {
        parts.planetBackgrounds.push_back(context.canvas.getImage(bodySymbolArea(placed.pixel)));
    }
    for (const PlacedBody& placed : parts.bodies) {
        drawObjectSymbol(context, ObjectId(placed.body), placed.pixel, context.colourOf(placed.body));
    }
}

}  // namespace

void drawMovingParts(const ChartContext& context, MovingParts& parts) {
    drawHorizonDots(context, parts.horizonDots);
    drawPlanets(context, parts);
}

void eraseBodies(Canvas& canvas, MovingParts& parts) {
    for (const Image& background : parts.planetBackgrounds) {
        canvas.putImage(background);
    }
    parts.planetBackgrounds.clear();
}

void eraseMovingParts(Canvas& canvas, MovingParts& parts) {
    // The bodies go first: their backgrounds may contain horizon dots, which would reappear if put
    // back later. The list of dots is kept for the next drawing.
    eraseBodies(canvas, parts);
    for (const Point dot : parts.horizonDots) {
        canvas.setPixel(dot, Colour::black);
    }
}

}  // namespace orvantis
