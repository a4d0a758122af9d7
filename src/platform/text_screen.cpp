/*
 * Keeps the cell grid behind range checks: positions count from 1 and the arrays from 0, and all
 * writing goes through one method.
 */
#include "platform/text_screen.h"

namespace orvantis {

Cell TextScreen::at(TextPos position) const {
    return wholeTextScreen.contains(position) ? cells_[position.row - 1][position.col - 1] : Cell{};
}

void TextScreen::put(TextPos position, Cell cell) {
    if (wholeTextScreen.contains(position)) {
        // Backgrounds are reduced to the first eight colours, so 12 is stored as 4.
        cell.colours.back = static_cast<Colour>(colourNumber(cell.colours.back) % 8);
        cells_[position.row - 1][position.col - 1] = cell;
    }
}

TextPos TextScreen::write(TextPos position, std::string_view text, TextColours colours) {
    for (const char character : text) {
        put(position, {character, colours});
        // Advances even past the edge: five characters from column 79 show two and return column
        // 84.
        ++position.col;
    }
    return position;
}

void TextScreen::clear(TextColours colours, TextRect area) {
    forEachCell(area, [&](TextPos position) { put(position, {' ', colours}); });
}

}  // namespace orvantis
