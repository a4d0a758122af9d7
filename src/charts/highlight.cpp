/*
 * Adds a constellation's figure or stars to a chart that is already on the screen. Both entry
 * points go through drawIntoChart, which clears away everything that lies on top, lets the caller
 * draw and then lays the moving parts back over the result.
 */
#include "charts/highlight.h"

#include "charts/constellations.h"
#include "charts/moving_parts.h"
#include "charts/object_symbols.h"

namespace orvantis {
namespace {

/// Calls `draw(context, sky)` with the panels and the moving parts off the chart. What they have saved of it
/// would otherwise cut holes into the new drawing when it is put back.
template <typename Draw>
void drawIntoChart(Canvas& canvas, const Session& session, DrawnChart& drawn, Draw draw) {
    const ChartKind kind = session.options.chart.activeChart;
    if (!isEquatorial(kind) && !isHorizontal(kind)) {
        return;
    }
    // Both panels stay lifted until the function returns, after the moving parts are back. Locals
    // end in reverse order, so the info panel returns before the popup, which was lifted first.
    const LiftedPanel popup(canvas, drawn.popupPanel);
    const LiftedPanel info(canvas, drawn.infoPanel);
    const ChartContext context(canvas, session, drawn.objectPositionTable);
    eraseMovingParts(canvas, drawn.movingParts);
    draw(context, SkyProjection(context.geometry, context.options, context.time));
    drawMovingParts(context, drawn.movingParts);
}

void putBackAllButBlack(Canvas& canvas, const Image& image) {
    // The iterator advances with every pixel, black ones included, to keep in step with the rows.
    auto colour = image.pixels.begin();
    for (int y = image.area.top; y <= image.area.bottom; ++y) {
        for (int x = image.area.left; x <= image.area.right; ++x, ++colour) {
            if (*colour != Colour::black) {
                canvas.setPixel({x, y}, *colour);
            }
        }
    }
}

}  // namespace

void drawHighlightFigure(Canvas& canvas, const Session& session, DrawnChart& drawn, int constellation) {
    drawIntoChart(canvas, session, drawn, [&](const ChartContext& context, const SkyProjection& sky) {
        // Taken when panels and bodies are already off, so the image holds the chart alone.
        // Putting it back over the figure leaves the figure visible only where the chart was
        // black.
        const Image chart = canvas.getImage(canvas.clip());
        drawConstellationFigure(context, sky, constellation);
        putBackAllButBlack(canvas, chart);
    });
}

void drawHighlightStars(Canvas& canvas, const Session& session, DrawnChart& drawn, int constellation,
                        StarLook look) {
    drawIntoChart(canvas, session, drawn, [&](const ChartContext& context, const SkyProjection& sky) {
        for (const StarTableRecord& star : selectConstellationStars(session.catalogues, constellation)) {
            // Stars that the projection does not show are skipped. The others also get their pixel
            // recorded by drawObjectSymbol.
            if (const auto pixel = sky.projectIfShown(star.position)) {
                drawObjectSymbol(context, ObjectId(star.starNumber), *pixel,
                                 look == StarLook::highlighted ? highlightColour : context.colourOf(star));
            }
        }
    });
}

}  // namespace orvantis
