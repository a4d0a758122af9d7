/*
 * Draws on canvases in memory and compares the pixels, either as a small text sketch, as a count
 * of one colour, or as a whole canvas against another that must come out equal. The clip, the
 * limits of the screen and the colours of the mode all decide which pixels a drawing call may
 * change. Rectangles include their right and bottom edges.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace orvantis {
namespace {

using enum Colour;

/// Black is ".", white "#", and any other colour its number in hexadecimal; "/" ends a row.
std::string sketch(const Canvas& canvas, Rect area) {
    std::string rows;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            // The string has sixteen characters, one for each colour number from 0 to 15, so a
            // sketch must not contain a higher colour of a 256-colour mode.
            rows += ".123456789ABCDE#"[colourNumber(canvas.at({x, y}))];
        }
        rows += '/';
    }
    return rows;
}

long countOf(const Canvas& canvas, Colour colour) {
    return std::ranges::count(canvas.pixels(), colour);
}

TEST(Canvas, LinesAreTheSameInBothDirectionsAndUnderAnyClip) {
    constexpr Rect window{100, 90, 300, 200};
    for (const Point end : {Point{640, 301}, Point{333, 700}, Point{250, -70}, Point{-5, 161}}) {
        Canvas whole(ScreenMode::vga);
        Canvas clipped(ScreenMode::vga);
        clipped.setClip(window);
        whole.drawLine({120, 150}, end, white);
        clipped.drawLine(end, {120, 150}, white);
        // Inside the window both lines must agree pixel for pixel, although one was drawn
        // backwards and clipped. The count then shows that the clipped canvas has no white pixel
        // outside the window.
        EXPECT_EQ(whole.getImage(window).pixels, clipped.getImage(window).pixels);
        EXPECT_EQ(countOf(clipped, white), std::ranges::count(whole.getImage(window).pixels, white));
    }
    Canvas canvas(ScreenMode::vga);
    // Seven columns share three rows, so the steps fall after columns 1 and 4. A line from a point
    // to itself is one pixel.
    canvas.drawLine({0, 2}, {6, 0}, white);
    canvas.drawLine({6, 2}, {6, 2}, red);
    EXPECT_EQ(sketch(canvas, {0, 0, 7, 2}), ".....##./..###.../##....4./");
}

TEST(Canvas, AnyCoordinateIsSafe) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    Canvas canvas(ScreenMode::vga);
    // The width and height of this line do not fit an int. It runs along the diagonal, so it
    // crosses each of the 480 rows once.
    canvas.drawLine({least, least}, {most, most}, white);
    EXPECT_EQ(countOf(canvas, white), 480);
    EXPECT_EQ(canvas.at({479, 479}), white);

    // The top of this circle lies at y = 100. Over half a screen width it sinks by about 320² /
    // 2e9, far less than a pixel, so row 100 turns red from edge to edge.
    canvas.drawEllipse({320, 1'000'000'100}, 1e9, 1e9, red);
    EXPECT_EQ(countOf(canvas, red), 640);
    EXPECT_EQ(canvas.at({0, 100}), red);

    // From here on nothing may change: the shapes lie off the screen or have no usable radius, the
    // first image goes back onto its own pixels, and the second is empty.
    const Canvas before = canvas;
    canvas.drawRectangle({least, least, most, most}, green);
    canvas.drawEllipse({least, most}, 5, 1e300, green);
    canvas.fillEllipse({5, 5}, std::numeric_limits<double>::quiet_NaN(), 5, green);
    canvas.floodFill({most, least}, green, white);
    canvas.write({most, -3}, "abcdef", green);
    canvas.putImage(canvas.getImage({least, least, most, most}));
    canvas.putImage(canvas.getImage({700, 5, most, 9}));
    EXPECT_TRUE(canvas == before);
}

TEST(Canvas, SmallCirclesAreRoundAndHalvesIncludeTheirEnds) {
    struct Case {
        double radiusX;
        double radiusY;
        Arc arc;
        std::string picture;
    };
    // Radii are rounded to whole pixels: 0.6 draws as 1, 2.4 as 2, and 0.4 as 0, which leaves a
    // flat line. Half an ellipse includes the centre row or column, so the upper half still has
    // its two pixels in row 2.
    for (const Case& shape : {
             Case{0, 0, Arc::whole, "...../...../..#../...../...../"},
             Case{1, 0.6, Arc::whole, "...../..#../.#.#./..#../...../"},
             Case{2, 2.4, Arc::whole, ".###./#...#/#...#/#...#/.###./"},
             Case{2, 2, Arc::upperHalf, ".###./#...#/#...#/...../...../"},
             Case{2, 2, Arc::lowerHalf, "...../...../#...#/#...#/.###./"},
             Case{2, 2, Arc::leftHalf, ".##../#..../#..../#..../.##../"},
             Case{2, 0.4, Arc::upperHalf, "...../...../#####/...../...../"},
         }) {
        Canvas canvas(ScreenMode::vga);
        canvas.drawEllipse({2, 2}, shape.radiusX, shape.radiusY, white, shape.arc);
        EXPECT_EQ(sketch(canvas, {0, 0, 4, 4}), shape.picture);
    }
}

TEST(Canvas, EllipsesAreClosedAndReachTheirTipsHoweverFlat) {
    constexpr Point centre{320, 240};
    for (const Point radius : {Point{120, 1}, Point{1, 120}, Point{276, 3}, Point{120, 88}, Point{8, 8}}) {
        Canvas flooded(ScreenMode::vga);
        flooded.drawEllipse(centre, radius.x, radius.y, white);
        for (const int side : {-1, 1}) {
            EXPECT_EQ(flooded.at(centre + Point{side * radius.x, 0}), white);
            EXPECT_EQ(flooded.at(centre + Point{0, side * radius.y}), white);
        }
        // A single gap in the outline would let the fill escape over the screen, and the
        // comparison with fillEllipse would fail.
        flooded.floodFill(centre, white, white);
        Canvas filled(ScreenMode::vga);
        filled.fillEllipse(centre, radius.x, radius.y, white);
        EXPECT_TRUE(flooded == filled) << radius.x << " x " << radius.y;
    }
}

TEST(Canvas, AFillEndsOnlyAtTheBorderColourAndTheClip) {
    Canvas canvas(ScreenMode::vga);
    canvas.drawLine({5, 0}, {2, 3}, white);
    canvas.drawLine({1, 0}, {1, 3}, red);
    canvas.setPixel({0, 1}, green);
    canvas.setClip({0, 0, 5, 2});

    // The first fill starts on the white border and the second below the clip, so neither paints
    // anything. The third runs over the red line and the green pixel, since only white stops it.
    // It does not slip diagonally between (5, 0) and (4, 1), and row 3 stays as it was.
    canvas.floodFill({4, 1}, blue, white);
    canvas.floodFill({0, 3}, blue, white);
    canvas.floodFill({2, 0}, red, white);
    EXPECT_EQ(sketch(canvas, {0, 0, 6, 3}), "44444#./4444#../444#.../.4#..../");
}

TEST(Canvas, TwoColourModesKnowOneInkAlsoAsABorder) {
    Canvas canvas(ScreenMode::cga);
    canvas.drawRectangle({0, 0, 3, 2}, red);
    // Red was drawn as the one ink, and light grey as a border means that ink too. Otherwise the
    // fill would run past the rectangle.
    canvas.floodFill({1, 1}, green, lightGrey);
    EXPECT_EQ(sketch(canvas, {0, 0, 4, 3}), "####./####./####./...../");
}

TEST(Canvas, AnImageGoesBackWhereItCameFromAndRespectsTheClip) {
    Canvas canvas(ScreenMode::ega);
    canvas.drawLine({0, 0}, {3, 3}, white);
    const Image image = canvas.getImage({-2, -2, 2, 2});
    canvas.fillRectangle({0, 0, 3, 3}, blue);
    canvas.setClip({1, 1, 99, 99});
    // The image carries its own position. Its black pixels cover the blue as well, but row 0 and
    // column 0 lie outside the clip and stay blue.
    canvas.putImage(image);
    EXPECT_EQ(sketch(canvas, {0, 0, 3, 3}), "1111/1#.1/1.#1/1111/");
}

TEST(Canvas, BoxCharactersJoinAndBlocksCoverTheirCellsInEveryMode) {
    using enum ScreenMode;
    for (const ScreenMode mode : {cga, hercules, ega, vga, vga256}) {
        const ModeGeometry geometry = geometryOf(mode);
        Canvas canvas(mode);
        canvas.write({1, 1}, "┌─┬╖"_cp, white);
        canvas.write({2, 1}, "│ │║"_cp, white);
        EXPECT_EQ(canvas.write({3, 1}, "╘═╧╝"_cp, white), (TextPos{3, 5}));
        // The fill starts in the blank cell inside the frame. If two neighbouring box characters
        // did not touch, it would leak out to (0, 0).
        canvas.floodFill(cellArea(mode, {2, 2}).topLeft(), white, white);
        EXPECT_EQ(canvas.at({0, 0}), black);

        canvas.clear();
        // Text is not held back by the clip, here a single pixel. The first block fills the last
        // cell of row 1 and the second has no cell left, so exactly one cell is white. Writing in
        // the last row must not scroll that cell away.
        canvas.setClip({0, 0, 0, 0});
        canvas.write({1, geometry.width / geometry.cellWidth}, "██"_cp, white);
        canvas.write({geometry.textRows, 1}, " ", white);
        EXPECT_EQ(countOf(canvas, white), geometry.cellWidth * geometry.cellHeight);
    }
}

}  // namespace
}  // namespace orvantis
