// What every part of a chart is drawn on and from.
#pragma once

#include "charts/graphics_screen.h"
#include "charts/object_positions.h"
#include "charts/vector_text.h"
#include "package/session.h"

namespace orvantis {

struct ChartContext {
    ChartContext(Canvas& theCanvas, const Session& session, ObjectPositionTable& thePositions)
        : canvas(theCanvas),
          geometry(theCanvas.mode()),
          options(session.options),
          catalogues(session.catalogues),
          time(session.timeScales()),
          positions(thePositions) {}

    /// A colour of the options, through the colour guard.
    Colour colourOf(Colour ChartColours::*use) const {
        return guardedColour(canvas, options.chartColours.*use);
    }
    Colour colourOf(Body body) const { return guardedColour(canvas, options.bodyColours[body]); }
    Colour colourOf(const StarTableRecord& star) const {
        return guardedColour(canvas, options.starColours[star.colourClass - 1]);
    }

    void drawLabel(std::string_view text, Point origin, Colour ChartColours::*use) const {
        drawVectorText(canvas, catalogues.vectorFont(), text, origin, options.chartColours.*use);
    }

    /// In the screen's own characters: what a value is, and the value.
    TextPos writeCaption(TextPos position, std::string_view text) const {
        return canvas.write(position, text, colourOf(&ChartColours::normalText));
    }
    TextPos writeValue(TextPos position, std::string_view text) const {
        return canvas.write(position, text, colourOf(&ChartColours::highlightedText));
    }

    /// A row of `width` cells: the caption, a leader of dots and, at the end, the value.
    void writeLeaderLine(TextPos start, int width, std::string_view caption, std::string_view value) const;

    Canvas& canvas;
    GraphicsGeometry geometry;
    const Options& options;
    const Catalogues& catalogues;
    TimeScales time;
    ObjectPositionTable& positions;
};

}  // namespace orvantis
