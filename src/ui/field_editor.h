// Typing in an edit field.
#pragma once

#include <string>

#include "ui/window.h"

namespace orvantis {

/// Starts in insert mode after the last character. The field holds the edited text after every key.
class FieldEditor {
public:
    /// The field has to exist.
    FieldEditor(Window& window, int number);

    /// Whether the key was one for the field.
    bool handle(Key key);

    TextCursor textCursor() const;

private:
    void type(char character);
    void show();

    Window& window_;
    int number_;
    const EditFieldRecord& field_;
    std::string text_;
    int cursor_;  ///< The number of characters before it.
    int firstShown_ = 0;
    bool inserting_ = true;
};

}  // namespace orvantis
