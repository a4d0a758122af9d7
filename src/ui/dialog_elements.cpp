/*
 * Works out hot keys and the cells of buttons from their records, without drawing.
 */
#include "ui/dialog_elements.h"

#include <algorithm>

#include "text/strings.h"

namespace orvantis {

int hotKeyIndex(std::string_view label, int hotKeyPos) {
    // Position 9 in "OK" gives index 1; position 0 or an empty label gives -1.
    return std::min(hotKeyPos, lengthOf(label)) - 1;
}

char hotKeyOf(std::string_view label, int hotKeyPos) {
    const int index = hotKeyIndex(label, hotKeyPos);
    return index < 0 ? '\0' : upperCaseAscii(label[index]);
}

TextRect ButtonRecord::extent() const {
    constexpr int bracketsAndBlanks = 4;
    if (hasLabel()) {
        // The last column is inclusive: "OK" at column 3 ends at 3 + 2 + 4 - 1 = 8.
        return {at.row, at.col, at.row, at.col + lengthOf(text) + bracketsAndBlanks - 1};
    }
    return {at.row, at.col, type == ButtonType::horizontalScrollBar ? at.row : to.row,
            type == ButtonType::verticalScrollBar ? at.col : to.col};
}

int ButtonRecord::getScrollBarSpan() const {
    constexpr int arrows = 2;
    return isScrollBar() ? std::max(extent().width(), extent().height()) - arrows : 0;
}

}  // namespace orvantis
