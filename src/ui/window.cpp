/*
 * Opens, moves, draws and closes framed windows on a shared stack. Positions are relative to the
 * interior, whose first cell is {1, 1}; row 0 and column 0 lie on the frame. Drawing raises the
 * window first, so that its cells are not written over another window. A window that is refused
 * stays closed, and its text and erase calls leave the screen alone.
 */
#include "ui/window.h"

#include <algorithm>
#include <utility>

#include "text/strings.h"

namespace orvantis {
namespace {

constexpr int maxTitleLength = 40;

// Places in a border string.
constexpr int topLeftCorner = 0;
constexpr int topEdge = 1;
constexpr int bottomRightCorner = 8;
constexpr int separatorLeft = 9;
constexpr int separatorLine = 10;
constexpr int separatorRight = 11;

// Places 0 to 8 are the frame, row by row with its middle, and 9 to 11 the separator's left joint,
// line and right joint. In the code page each sign is one char, so a place is also an index.
std::string_view plainBorder(BorderType type) {
    switch (type) {
        case BorderType::singleLine: return "┌─┐│ │└─┘├─┤"_cp;
        case BorderType::doubleLine: return "╔═╗║ ║╚═╝╠═╣"_cp;
        case BorderType::none: break;
    }
    // Without a border the frame is blank, but separators still show as a line.
    return "         ───"_cp;
}

}  // namespace

std::string getBorderString(const WindowLayout& layout) {
    std::string border(plainBorder(layout.borderType));
    if (layout.closable) {
        border[topLeftCorner] = '=';
    }
    if (layout.movable) {
        border[topEdge] = "░"_cp.front();
    }
    if (layout.sizable) {
        border[bottomRightCorner] = '+';
    }
    return border;
}

Window::Window(Desktop& desktop, WindowLayout layout) : desktop_(desktop), layout_(std::move(layout)) {
    layout_.interior = layout_.interior.ordered();
    createWindow();
}

Window::~Window() {
    destroyWindow();
}

void Window::createWindow() {
    // The caller learns of a refusal from isOpen.
    if (!windowLimits.contains(layout_.interior) || desktop_.windowStack.isFull()) {
        return;
    }
    // The stack gets the area while the screen still shows what lay there.
    desktop_.windowStack.push(*this, frame());
    // Set before the title is drawn, since paint does nothing for a closed window.
    open_ = true;
    drawFramedBox(desktop_.text(), frame(), layout_.frameColours, getBorderString(layout_), Inside::filled);
    drawTitle();
}

void Window::destroyWindow() {
    if (open_) {
        // The pop takes the top window, so this one has to be there first.
        raiseWindow();
        desktop_.windowStack.pop();
        open_ = false;
    }
}

TextPos Window::toScreen(TextPos position) const {
    // With the interior starting at row 5 and column 10, {1, 1} is cell 5, 10 and {0, 0} is 4, 9.
    return {layout_.interior.row1 + position.row - 1, layout_.interior.col1 + position.col - 1};
}

TextRect Window::toScreen(TextRect area) const {
    const TextPos first = toScreen(area.topLeft());
    return {first.row, first.col, first.row + area.height() - 1, first.col + area.width() - 1};
}

void Window::raiseWindow() {
    desktop_.windowStack.raise(*this);
}

void Window::relocate(const std::function<TextRect()>& chooseInterior) {
    if (!open_) {
        return;
    }
    raiseWindow();
    // Copied after raising, so no other window covers the content that is to be carried over.
    const TextScreen before = desktop_.text();
    const TextRect former = layout_.interior;
    destroyWindow();
    // Asked while the window is off the stack and its old area is free.
    layout_.interior = chooseInterior();
    createWindow();

    // A window that only moved also keeps the joints of its separator lines, which lie on the frame.
    const bool sameSize = getWindowWidth() == former.width() && getWindowHeight() == former.height();
    // After a change of size only the part common to both interiors is copied, and the newly drawn
    // frame stays.
    const TextRect kept{1, 1, std::min(getWindowHeight(), former.height()),
                        std::min(getWindowWidth(), former.width())};
    forEachCell(toScreen(sameSize ? frameAround(kept) : kept), [&](TextPos cell) {
        // If the first row moved from 5 to 8, cell row 10 is filled from row 7 of the copy.
        desktop_.text().put(cell, before.at({cell.row - layout_.interior.row1 + former.row1,
                                             cell.col - layout_.interior.col1 + former.col1}));
    });
}

/// All drawing goes through this; there is no screen for a window that was refused.
TextScreen* Window::raisedScreen() {
    raiseWindow();
    return open_ ? &desktop_.text() : nullptr;
}

/// Returns the position after the text.
TextPos Window::paint(TextPos position, std::string_view text, TextColours colours) {
    if (TextScreen* screen = raisedScreen()) {
        screen->write(toScreen(position), text, colours);
    }
    // Counted on even for a closed window, so callers can go on placing text.
    return {position.row, position.col + lengthOf(text)};
}

void Window::erase(TextRect area) {
    if (TextScreen* screen = raisedScreen()) {
        screen->clear(layout_.frameColours, toScreen(area));
    }
}

void Window::drawTitle() {
    const std::string_view title = trimRight(cutTo(layout_.title, maxTitleLength));
    if (!title.empty()) {
        // With a width of 30, a title of 10 starts its leading blank at column 10, leaving 9 cells
        // free on either side. If the title and its blanks do not leave a cell over, it starts at
        // column 1 and is cut.
        const int col = lengthOf(title) + 2 < getWindowWidth() ? (getWindowWidth() - lengthOf(title)) / 2 : 1;
        paint({0, col}, cutTo(concat(' ', title, ' '), getWindowWidth()),
              {layout_.highlight, layout_.frameColours.back});
    }
}

void Window::scrollWindowUp(int lines) {
    if (TextScreen* screen = raisedScreen()) {
        scrollScreenRect(*screen, layout_.interior, lines, layout_.frameColours.back);
    }
}

void Window::drawSeparatorLine(int row) {
    if (row >= 1 && row <= getWindowHeight()) {
        const std::string border = getBorderString(layout_);
        // Column 0 is the frame's left side, and the right joint lands on its right side.
        paint({row, 0},
              concat(border[separatorLeft], repeated(border[separatorLine], getWindowWidth()),
                     border[separatorRight]),
              layout_.frameColours);
    }
}

void Window::drawInnerBox(TextRect box) {
    if (TextScreen* screen = raisedScreen()) {
        // What already stands inside the box is kept, so it can be drawn around text.
        drawFramedBox(*screen, toScreen(box), layout_.frameColours, singleBorder, Inside::kept);
    }
}

}  // namespace orvantis
