// Adding, changing, drawing and removing the buttons and edit fields of a window.
#include <algorithm>
#include <utility>

#include "text/strings.h"
#include "ui/window.h"

namespace orvantis {
namespace {

// In characters; addButton cuts longer labels.
constexpr int maxLabelLength = 30;

// Glyphs that share their codes with control characters.
constexpr char diamond = 4;
constexpr char arrowUp = 24;
constexpr char arrowDown = 25;
constexpr char arrowRight = 26;
constexpr char arrowLeft = 27;

/// What stands before the label.
std::string markOf(const ButtonRecord& button) {
    // The marks of check boxes and options are four characters long in either state, so a change
    // of state repaints them in place without shifting the label.
    if (button.type == ButtonType::checkBox) {
        return button.on ? "[X] " : "[ ] ";
    }
    if (button.type == ButtonType::option) {
        return concat('(', button.on ? diamond : ' ', ") ");
    }
    return "< ";
}

}  // namespace

// A sizable window takes only scroll bars; for other buttons the refusal is written into the
// window itself. The old element is removed first because emplace would leave an existing entry as
// it is, and because its area on the screen may differ from the new one.
void Window::addButton(int number, ButtonRecord button) {
    if (layout_.sizable && !button.isScrollBar()) {
        writeWindowText(TextStyle::wordWrap, "Cannot open button on window that can be re-sized!");
        return;
    }
    removeButton(number);
    button.text = std::string(trimRight(cutTo(button.text, maxLabelLength)));
    // Goes through moveThumb, which brings it into range and also does the first drawing, for
    // buttons with a label as well.
    const int thumb = button.thumb;
    buttonTable_.emplace(number, std::move(button));
    moveThumb(number, thumb);
}

// Extracting takes the record out of the table but keeps it readable, so its extent can still be
// erased. An unknown number gives an empty handle and nothing happens. Buttons with neither label
// nor bar leave the screen as it is.
void Window::removeButton(int number) {
    const auto removed = buttonTable_.extract(number);
    if (removed && (removed.mapped().hasLabel() || removed.mapped().isScrollBar())) {
        erase(removed.mapped().extent());
    }
}

void Window::changeButtonState(int number, bool on) {
    if (buttonTable_.contains(number)) {
        buttonTable_.at(number).on = on;
        drawButton(number);
    }
}

bool Window::getButtonState(int number) const {
    return buttonTable_.contains(number) && buttonTable_.at(number).on;
}

void Window::moveThumb(int number, int position) {
    if (buttonTable_.contains(number)) {
        ButtonRecord& button = buttonTable_.at(number);
        // The lower bound is applied last, so the thumb is at least 1 even if the span is 0. With
        // a span of 8, position 12 becomes 8 and position -3 becomes 1.
        button.thumb = std::max(1, std::min(position, button.getScrollBarSpan()));
        drawButton(number);
    }
}

// A button that is neither labelled nor a scroll bar stays in the table without being drawn.
void Window::drawButton(int number, bool pressed) {
    if (!buttonTable_.contains(number)) {
        return;
    }
    const ButtonRecord& button = buttonTable_.at(number);
    if (button.hasLabel()) {
        drawLabelled(button, pressed);
    } else if (button.isScrollBar()) {
        drawScrollBar(button);
    }
}

// Paints in layers: mark and label first, then the hot key and the brackets over them in their own
// colours. A pressed button has its two colours exchanged, and the highlights take over the
// exchanged background.
void Window::drawLabelled(const ButtonRecord& button, bool pressed) {
    const TextColours normal = layout_.textColours;
    const TextColours colours = pressed ? TextColours{normal.back, normal.fore} : normal;
    const TextColours highlighted{layout_.highlight, colours.back};

    const TextPos label = paint(button.at, markOf(button), colours);
    const TextPos end = paint(label, button.text, colours);
    const int hotKey = hotKeyIndex(button.text, button.hotKeyPos);
    // A negative index means that there is no hot key. A label of a single character is not
    // highlighted.
    if (hotKey >= 0 && button.text.size() > 1) {
        paint({label.row, label.col + hotKey}, button.text.substr(hotKey, 1), highlighted);
    }
    // A command "OK" at column 10 has its brackets in columns 10 and 15 and the label in 12 and
    // 13. The opening bracket is already there from the mark and is only recoloured; the closing
    // one is first written here. Brackets light up while the button is on and not pressed.
    if (button.type == ButtonType::command) {
        const TextColours brackets = button.on && !pressed ? highlighted : colours;
        paint(button.at, "<", brackets);
        paint(paint(end, " ", colours), ">", brackets);
    }
}

void Window::drawScrollBar(const ButtonRecord& button) {
    const bool vertical = button.type == ButtonType::verticalScrollBar;
    std::string bar =
        concat(vertical ? arrowUp : arrowLeft, repeated("░"_cp.front(), button.getScrollBarSpan()),
               vertical ? arrowDown : arrowRight);
    // The string is an arrow, the span and another arrow. With a span of 5 it has the indices 0 to
    // 6, and a thumb between 1 and 5 hits neither arrow. moveThumb keeps it in that range.
    bar[button.thumb] = "█"_cp.front();
    TextPos position = button.at;
    // One cell at a time, since a vertical bar has to go down a row after each character.
    for (const char character : bar) {
        paint(position, {&character, 1}, dialogColours);
        ++(vertical ? position.row : position.col);
    }
}

// No sizable window takes a field. The text is taken out of the record and set again through
// setEditFieldText, which needs the entry in the table and draws it.
void Window::addEditField(int number, EditFieldRecord field) {
    if (layout_.sizable) {
        writeWindowText(TextStyle::wordWrap, "EditField cannot be opened on a window that can be re-sized!");
        return;
    }
    removeEditField(number);
    std::string text = std::move(field.text);
    editFieldTable_.emplace(number, std::move(field));
    setEditFieldText(number, std::move(text));
}

void Window::removeEditField(int number) {
    if (const auto removed = editFieldTable_.extract(number)) {
        const EditFieldRecord& field = removed.mapped();
        // The last column belongs to the field: 20 visible characters from column 10 on end in
        // column 29.
        erase({field.at.row, field.at.col, field.at.row, field.at.col + field.visibleLength - 1});
    }
}

// An unknown number gives the same result as an empty field.
std::string Window::getEditFieldText(int number) const {
    return editFieldTable_.contains(number) ? editFieldTable_.at(number).text : std::string();
}

void Window::setEditFieldText(int number, std::string text, int firstShown) {
    if (editFieldTable_.contains(number)) {
        EditFieldRecord& field = editFieldTable_.at(number);
        field.text = std::move(text);
        // firstShown may be at most the length of the text, which shows an empty field; beyond
        // that substr throws. The stored text stays whole, whatever part of it is visible. A field
        // without colours of its own takes those of the frame.
        paint(field.at, fitTo(field.text.substr(firstShown), field.visibleLength),
              field.colours.value_or(layout_.frameColours));
    }
}

}  // namespace orvantis
