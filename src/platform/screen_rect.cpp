/*
 * Copies, recolours, frames and scrolls rectangles of cells, all through the screen's own reads
 * and writes. Saving, framing and scrolling refuse an area that is not wholly on the screen, while
 * recolouring and restoring clip.
 */
#include "platform/screen_rect.h"

namespace orvantis {

ScreenRectImage saveScreenRect(const TextScreen& screen, TextRect area) {
    ScreenRectImage image;
    if (wholeTextScreen.contains(area)) {
        image.width = area.width();
        forEachCell(area, [&](TextPos position) { image.cells.push_back(screen.at(position)); });
    }
    return image;
}

void restoreScreenRect(TextScreen& screen, TextPos corner, const ScreenRectImage& image) {
    if (!wholeTextScreen.contains(corner)) {
        return;
    }
    int index = 0;
    for (const Cell& cell : image.cells) {
        // With a width of 3, cell 4 lands one row down and one column right. A saved image of
        // width 0 has no cells, so nothing divides by it.
        screen.put({corner.row + index / image.width, corner.col + index % image.width}, cell);
        ++index;
    }
}

void setScreenRectAttribute(TextScreen& screen, TextRect area, TextColours colours) {
    forEachCell(area, [&](TextPos position) {
        screen.put(position, {screen.at(position).character, colours});
    });
}

void drawFramedBox(TextScreen& screen, TextRect box, TextColours colours, std::string_view border,
                   Inside inside) {
    if (box.width() < 3 || box.height() < 3 || !wholeTextScreen.contains(box)) {
        return;
    }
    // The pieces index up to 8, so a shorter border would be read past its end.
    if (border.size() < singleBorder.size()) {
        border = singleBorder;
    }
    constexpr int fill = 4;
    // Gives 0 for the first row or column, 2 for the last and 1 between. A middle row and last
    // column make 3 * 1 + 2 = 5, the right edge.
    const auto third = [](int value, int first, int last) {
        return (value > first ? 1 : 0) + (value == last ? 1 : 0);
    };
    forEachCell(box, [&](TextPos position) {
        const int piece =
            3 * third(position.row, box.row1, box.row2) + third(position.col, box.col1, box.col2);
        if (piece != fill || inside == Inside::filled) {
            screen.put(position, {border[piece], colours});
        }
    });
}

void scrollScreenRect(TextScreen& screen, TextRect area, int lines, Colour background) {
    const TextRect ordered = area.ordered();
    if (ordered.row1 < 2 || !wholeTextScreen.contains(ordered)) {
        return;
    }
    const Cell blank{' ', {Colour::black, background}};
    forEachCell(ordered, [&](TextPos position) {
        // For rows 2 to 5 and one line, rows 2 to 4 take the row below and row 5 goes blank. Going
        // from top to bottom reads each source row before it is overwritten. A negative count
        // blanks the area too.
        const bool movesUp = lines > 0 && lines <= ordered.row2 - position.row;
        screen.put(position, movesUp ? screen.at({position.row + lines, position.col}) : blank);
    });
}

}  // namespace orvantis
