/*
 * Keeps an edited copy of a field's text with a cursor and a scroll offset, and writes it back to
 * the window after each key it accepts. The cursor stays between 0 and the length of the text,
 * which the erasing and inserting rely on.
 */
#include "ui/field_editor.h"

#include <algorithm>

#include "text/strings.h"

namespace orvantis {

FieldEditor::FieldEditor(Window& window, int number)
    : window_(window),
      number_(number),
      field_(window.editFieldTable().at(number)),
      text_(cutTo(field_.text, field_.maxLength)),
      cursor_(lengthOf(text_)) {
    show();
}

bool FieldEditor::handle(Key key) {
    switch (key) {
        case Key::left: cursor_ = std::max(cursor_ - 1, 0); break;
        case Key::right: cursor_ = std::min(cursor_ + 1, lengthOf(text_)); break;
        case Key::home: cursor_ = 0; break;
        case Key::end: cursor_ = lengthOf(text_); break;
        case Key::del: text_.erase(cursor_, 1); break;
        case Key::ctrlEnd: text_.erase(cursor_); break;
        case Key::insert: inserting_ = !inserting_; break;
        case Key::pageUp:
        case Key::pageDown: break;
        case Key::backspace:
            if (cursor_ > 0) {
                text_.erase(--cursor_, 1);
            }
            break;
        default:
            if (!characterOf(key)) {
                return false;
            }
            type(*characterOf(key));
    }
    show();
    return true;
}

TextCursor FieldEditor::textCursor() const {
    return {window_.toScreen(TextPos{field_.at.row, field_.at.col + cursor_ - firstShown_}),
            inserting_ ? TextCursor::Shape::underline : TextCursor::Shape::block};
}

void FieldEditor::type(char character) {
    if (!inserting_ && cursor_ < lengthOf(text_)) {
        text_[cursor_++] = character;
    } else if (lengthOf(text_) < field_.maxLength) {
        text_.insert(cursor_++, 1, character);
    } else if (inserting_) {
        window_.desktop().machine.beep();
    }
}

void FieldEditor::show() {
    // Scrolls just far enough to show the cursor: 10 visible cells and cursor 12 give 12 - 10 + 1
    // = 3; going back to cursor 2 then gives 2.
    firstShown_ = std::min(std::max(firstShown_, cursor_ - field_.visibleLength + 1), cursor_);
    window_.setEditFieldText(number_, text_, firstShown_);
}

}  // namespace orvantis
