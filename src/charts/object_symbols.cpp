#include "charts/object_symbols.h"

#include "text/code_page.h"

namespace orvantis {
namespace {

/// The characters that the vector font draws as the signs of the Moon to Pluto.
constexpr std::string_view bodySigns = "Çüéâäàåçêëè"_cp;

/// The stars up to this number, the brightest, are more than a dot.
constexpr int lastBrightStar = 91;

}  // namespace

void drawObjectSymbol(const ChartContext& context, ObjectId object, Point pixel, Colour colour) {
    context.positions.record(object, pixel);
    switch (object.kind()) {
        case ObjectKind::body:
            if (context.options.chartElements.symbols) {
                context.drawLabel(bodySigns.substr(bodyIndex(object.body()), 1), signOrigin(pixel),
                                  &ChartColours::namesAndSymbols);
            }
            fillCircle(context.canvas, pixel, 2, colour);
            break;
        case ObjectKind::star:
            if (object.number() <= lastBrightStar) {
                fillCircle(context.canvas, pixel, 1, colour);
            } else {
                context.canvas.setPixel(pixel, colour);
            }
            break;
        case ObjectKind::deepSky: drawDiagonalCross(context.canvas, pixel, 1, colour); break;
    }
}

void drawStar(const ChartContext& context, const StarTableRecord& star, Point pixel) {
    drawObjectSymbol(context, ObjectId(star.starNumber), pixel, context.colourOf(star));
}

void drawDiagonalCross(Canvas& canvas, Point centre, int arm, Colour colour) {
    canvas.drawLine(centre + Point{-arm, -arm}, centre + Point{arm, arm}, colour);
    canvas.drawLine(centre + Point{-arm, arm}, centre + Point{arm, -arm}, colour);
}

}  // namespace orvantis
