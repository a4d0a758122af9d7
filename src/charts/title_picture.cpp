/*
 * Draws a building before the night sky from back to front: stars, frame, Moon, walls, painted
 * faces, struts and dome. The building is held as strokes between grid points, which are scaled to
 * the screen mode as they are drawn, so the same tables serve each mode. The paint is bounded by
 * the wall colour, so the walls must stand before the faces are filled. Stars and paint are left
 * out on screens without colour.
 */
#include "charts/title_picture.h"

#include <initializer_list>
#include <random>
#include <span>

#include "charts/graphics_screen.h"
#include "charts/status_bar.h"
#include "package/vector_font_file.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

// The building stands on a grid of 24 by 14 points.
// clang-format off
constexpr Stroke walls[]{
    {{0, 8}, {2, 7}},    {{2, 7}, {12, 7}},   {{12, 7}, {14, 8}},   {{14, 8}, {21, 8}},   {{21, 8}, {22, 9}},
    {{0, 9}, {2, 8}},    {{2, 8}, {12, 8}},   {{12, 8}, {14, 9}},   {{14, 9}, {23, 9}},
    {{0, 12}, {2, 13}},  {{2, 13}, {12, 13}}, {{12, 13}, {14, 12}}, {{14, 12}, {22, 12}},
    {{0, 12}, {0, 8}},   {{2, 13}, {2, 7}},   {{5, 13}, {5, 8}},    {{9, 13}, {9, 8}},
    {{12, 13}, {12, 7}}, {{14, 12}, {14, 8}}, {{22, 12}, {22, 9}},
    {{10, 2}, {14, 2}},  {{9, 3}, {15, 3}},   {{8, 4}, {16, 4}},    {{7, 5}, {17, 5}},    {{6, 6}, {18, 6}},
    {{6, 7}, {6, 6}},    {{7, 6}, {7, 5}},    {{8, 5}, {8, 4}},     {{9, 4}, {9, 3}},     {{10, 3}, {10, 2}},
    {{18, 8}, {18, 6}},  {{17, 6}, {17, 5}},  {{16, 5}, {16, 4}},   {{15, 4}, {15, 3}},   {{14, 3}, {14, 2}},
};

// Not part of any face's outline: these strokes are white, while the paint has the wall colour as
// its border.
constexpr Stroke struts[]{
    {{5, 7}, {11, 1}},    {{11, 1}, {12, 2}},  {{12, 2}, {13, 1}},   {{13, 1}, {20, 8}},
    {{12, 2}, {12, 0}},   {{11, 2}, {12, 1}},  {{12, 1}, {13, 2}},
    {{15, 13}, {15, 10}}, {{15, 10}, {16, 9}}, {{19, 13}, {19, 10}}, {{19, 10}, {18, 9}},
    {{21, 13}, {21, 10}}, {{21, 10}, {20, 9}}, {{23, 13}, {23, 10}}, {{23, 10}, {22, 9}},
};
// clang-format on

constexpr Colour wallColour = Colour::lightGrey;
// The upper end of the strut from {12, 2} to {12, 0}. The dome is centred here, so the two have to
// move together.
constexpr Point topOfMast{12, 0};

// A grid column is three character cells wide, after a margin of five: x = 23 gives cell 74 of the
// 80 in a row. In CGA a grid row is 8 pixels high, so y = 7 gives 7 * 8 + 55 = 111.
Point pixelOf(const Canvas& canvas, Point gridPoint) {
    const GraphicsGeometry geometry(canvas.mode());
    const bool cga = canvas.mode() == ScreenMode::cga;
    const int rowHeight = cga ? 8 : roundToInt(1.5 * geometry.charCellHeight / geometry.pixelAspect);
    const int top = cga ? 55 : roundToInt(5.5 * geometry.charCellHeight);
    return {(3 * gridPoint.x + 5) * geometry.charCellWidth, gridPoint.y * rowHeight + top};
}

void drawStrokes(Canvas& canvas, std::span<const Stroke> strokes, Colour colour) {
    for (const Stroke& stroke : strokes) {
        canvas.drawLine(pixelOf(canvas, stroke.from), pixelOf(canvas, stroke.to), colour);
    }
}

/// The faces are named by their top left corners. Some have a top edge that falls to the right.
void paintFaces(Canvas& canvas, std::initializer_list<Point> corners, Colour colour) {
    for (const Point corner : corners) {
        // One pixel right and two down from the corner lies inside the face, clear of its left
        // edge and of a falling top edge. The strokes around a face must close without a gap, or
        // the paint runs out into the sky.
        canvas.floodFill(pixelOf(canvas, corner) + Point{1, 2}, colour, wallColour);
    }
}

void scatterStars(Canvas& canvas) {
    // This engine gives the same numbers with every library, which the distributions do not.
    std::mt19937 random(0);
    for (int star = 0; star < 384; ++star) {
        // x and y take their numbers in separate statements, so the order is fixed; exchanging the
        // two would give another sky. The remainders keep each star on the screen.
        const auto x = static_cast<int>(random() % canvas.bounds().width());
        const auto y = static_cast<int>(random() % canvas.bounds().height());
        canvas.setPixel({x, y}, Colour::white);
    }
}

/// Puts back what the image held wherever the screen is black now.
void letShowThrough(Canvas& canvas, const Image& image) {
    // The pixels are read row by row, with all four edges of the area included. The iterator moves
    // on for each screen pixel, also for those left as they are, or the image would slip against
    // the screen.
    auto pixel = image.pixels.begin();
    for (int y = image.area.top; y <= image.area.bottom; ++y) {
        for (int x = image.area.left; x <= image.area.right; ++x, ++pixel) {
            if (canvas.at({x, y}) == Colour::black) {
                canvas.setPixel({x, y}, *pixel);
            }
        }
    }
}

/// The sky shows through the dark side of the Moon, stars and all.
void drawCrescent(Canvas& canvas) {
    constexpr int radius = 24;
    constexpr int darkSideWidth = 12;
    const Point centre{15 * canvas.bounds().width() / 16, roundToInt(canvas.bounds().height() / 5.0)};
    // Must be fetched before the Moon is painted, as it is what goes back into the dark side.
    const Image sky =
        canvas.getImage({centre.x - darkSideWidth, centre.y - radius, centre.x, centre.y + radius});
    canvas.fillEllipse(centre, radius, radius, Colour::white, Arc::leftHalf);
    // Cuts the inner half-ellipse out of the white half-disc. At mid-height white is left from 24
    // to 12 pixels left of the centre. The black also marks where letShowThrough puts the sky
    // back.
    canvas.fillEllipse(centre, darkSideWidth, radius, Colour::black, Arc::leftHalf);
    letShowThrough(canvas, sky);
    // Draws the inner edge of the crescent again, over the sky just put back.
    canvas.drawEllipse(centre, darkSideWidth, radius, Colour::white, Arc::leftHalf);
}

void drawDome(Canvas& canvas) {
    const Point centre = pixelOf(canvas, topOfMast);
    canvas.fillEllipse(centre, 12, 6, Colour::white);
    // A dark slit from the centre to 7 pixels up, one more than the dome's height of 6. The white
    // line after it starts on that last pixel and goes on to 11.
    canvas.drawLine(centre, centre + Point{0, -7}, Colour::black);
    canvas.drawLine(centre + Point{0, -7}, centre + Point{0, -11}, Colour::white);
}

}  // namespace

void drawTitlePicture(Canvas& canvas, const ChartColours& colours) {
    const bool inColour = hasColourGraphics(canvas.mode());
    if (inColour) {
        scatterStars(canvas);
    }
    drawScreenFrame(canvas, colours);
    drawCrescent(canvas);
    drawStrokes(canvas, walls, wallColour);
    if (inColour) {
        paintFaces(canvas, {{10, 2}, {9, 3}, {8, 4}, {7, 5}, {6, 6}}, Colour::darkGrey);
        paintFaces(canvas, {{0, 8}, {2, 7}, {12, 7}, {14, 8}}, Colour::blue);
        paintFaces(canvas, {{0, 9}, {2, 8}, {5, 8}, {9, 8}, {12, 8}, {14, 9}}, Colour::lightBlue);
    }
    // Must follow the paint: the strut from {15, 13} to {15, 10}, for one, stands before a light
    // blue face and has to lie on top of it.
    drawStrokes(canvas, struts, Colour::white);
    drawDome(canvas);
}

}  // namespace orvantis
