#include "support/canvas_text.h"

#include <bitset>
#include <map>
#include <utility>
#include <vector>

#include "platform/glyphs.h"

namespace orvantis {
namespace {

constexpr int widestCell = 9;
constexpr int tallestCell = 16;
using Pixels = std::bitset<std::size_t{widestCell} * tallestCell>;

template <typename IsSet>
Pixels pixelsWhere(ModeGeometry geometry, IsSet isSet) {
    Pixels pixels;
    for (int y = 0; y < geometry.cellHeight; ++y) {
        for (int x = 0; x < geometry.cellWidth; ++x) {
            pixels[y * widestCell + x] = isSet(x, y);
        }
    }
    return pixels;
}

struct Shapes {
    std::vector<std::pair<char, Pixels>> glyphs;  ///< Beginning with ASCII, which wins among look-alikes.
    std::vector<Pixels> lines;                    ///< Each row and each column of a cell.
    Pixels edges;                                 ///< Its first and its last row.
};

Shapes shapesOf(ScreenMode mode) {
    const ModeGeometry geometry = geometryOf(mode);
    Shapes shapes;
    for (int code = ' '; code < ' ' + 256; ++code) {
        const Glyph glyph(static_cast<char>(code), geometry.cellHeight);
        shapes.glyphs.emplace_back(static_cast<char>(code),
                                   pixelsWhere(geometry, [&](int x, int y) { return glyph.isSet(x, y); }));
    }
    for (int row = 0; row < geometry.cellHeight; ++row) {
        shapes.lines.push_back(pixelsWhere(geometry, [&](int /*x*/, int y) { return y == row; }));
    }
    for (int column = 0; column < geometry.cellWidth; ++column) {
        shapes.lines.push_back(pixelsWhere(geometry, [&](int x, int /*y*/) { return x == column; }));
    }
    shapes.edges = shapes.lines.front() | shapes.lines[geometry.cellHeight - 1];
    return shapes;
}

const std::map<ScreenMode, Shapes> shapesByMode = [] {
    using enum ScreenMode;
    std::map<ScreenMode, Shapes> shapes;
    for (const ScreenMode mode : {cga, hercules, ega, vga, vga256}) {
        shapes[mode] = shapesOf(mode);
    }
    return shapes;
}();

char bestMatch(const Shapes& shapes, const Pixels& lit) {
    const Pixels dark = ~lit;
    Pixels offLines = lit;
    for (const Pixels& line : shapes.lines) {
        if ((line & dark).none()) {
            offLines &= ~line;
        }
    }
    // The screen's frame runs along the cell's upper and lower edge, unlike the full-width bar of a "T".
    // Only a whole line counts: in the smallest cells the upper edge also holds the dots of the umlauts.
    const Pixels withinFrame = offLines | (lit & ~shapes.edges);
    // The fewest pixels left unexplained decide, and then the fewest that a glyph takes from the lines.
    char best = ' ';
    std::pair<std::size_t, std::size_t> bestCost{offLines.count(), 0};
    for (const auto& [character, glyph] : shapes.glyphs) {
        if ((glyph & dark).any()) {
            continue;
        }
        if (glyph == lit || (glyph == withinFrame && glyph.any())) {
            return character;
        }
        const std::pair cost{(offLines & ~glyph).count(), glyph.count()};
        if (cost < bestCost && cost.first < glyph.count()) {
            best = character;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace

std::string readText(const Canvas& canvas, TextPos position, int length) {
    const Shapes& shapes = shapesByMode.at(canvas.mode());
    std::string text;
    for (int i = 0; i < length; ++i) {
        const Point corner = cellArea(canvas.mode(), {position.row, position.col + i}).topLeft();
        const Pixels lit = pixelsWhere(geometryOf(canvas.mode()), [&](int x, int y) {
            return canvas.at(corner + Point{x, y}) != Colour::black;
        });
        text += lit.none() ? ' ' : bestMatch(shapes, lit);
    }
    return text;
}

}  // namespace orvantis
