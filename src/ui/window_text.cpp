// The interior of a window as a small text console.
#include <algorithm>

#include "text/numbers.h"
#include "text/strings.h"
#include "ui/window.h"

namespace orvantis {

void Window::writeWindowText(TextStyle style, std::string_view text) {
    switch (style) {
        case TextStyle::clip:
        case TextStyle::clipAndStay: writePart(text); break;
        case TextStyle::wrap:
        case TextStyle::wrapAndStay: writeWrapped(text, false); break;
        case TextStyle::wordWrap:
        case TextStyle::wordWrapAndStay: writeWrapped(text, true); break;
        case TextStyle::centre: {
            const int middle = (getWindowWidth() + 1) / 2;
            // In a width of 40, a text of 10 characters starts in column 20 - 5 = 15. A text wider
            // than the window starts in column 1 and is cut at the right edge.
            cursor_.col = std::max(1, roundToInt(middle - lengthOf(text) / 2.0));
            writePart(text);
            break;
        }
    }
    if (style != TextStyle::clipAndStay && style != TextStyle::wrapAndStay &&
        style != TextStyle::wordWrapAndStay) {
        breakLine();
    }
}

// Leaves the text cursor behind the text, where the next output continues.
void Window::writeAt(TextPos position, std::string_view text) {
    moveTextCursor(position);
    writePart(text);
}

void Window::printHighlightedInWindow(TextPos position, std::string_view text) {
    setTextColours({Colour::white, dialogColours.back});
    writeAt({position.row, position.col - 1}, text);
    // The text colours are those of a dialog afterwards, whatever they were before.
    setTextColours(dialogColours);
}

void Window::writePart(std::string_view text) {
    // The cursor's own cell counts as room: in a width of 40, column 38 leaves 3 characters.
    cursor_ = paint(cursor_, cutTo(text, getWindowWidth() - cursor_.col + 1), layout_.textColours);
}

// Below the last row the contents move up by one and the cursor stays in that row.
void Window::breakLine() {
    cursor_ = {cursor_.row + 1, 1};
    if (cursor_.row > getWindowHeight()) {
        scrollWindowUp(1);
        cursor_.row = getWindowHeight();
    }
}

// Writes a row at a time and breaks the line only between parts, so the cursor stays after the
// last one and the caller decides on a final break.
void Window::writeWrapped(std::string_view text, bool atBlanks) {
    while (true) {
        std::string_view part = cutTo(text, getWindowWidth() - cursor_.col + 1);
        const std::size_t lastBlank = part.rfind(' ');
        // Only a part that had to be cut goes back to its last blank. In a width of 10, "open the
        // window" is cut to "open the w" and written as "open the ", then "window". A word without
        // a blank before it is split at the edge.
        if (atBlanks && part.size() < text.size() && lastBlank != std::string_view::npos) {
            part = part.substr(0, lastBlank + 1);
        }
        writePart(part);
        text.remove_prefix(part.size());
        if (atBlanks) {
            // Keeps blanks from starting the next row. If nothing but blanks is left, the search
            // gives npos and the minimum removes them all.
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        }
        if (text.empty()) {
            return;
        }
        breakLine();
    }
}

}  // namespace orvantis
