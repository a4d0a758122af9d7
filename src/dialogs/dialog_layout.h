// What a dialog is made of. Places count from the interior of its window. A control holds its value beside
// its place: the dialog shows that value and leaves there what the user has made of it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace orvantis {

struct Label {
    /// The hot key is given as it is written; the first such character of the text is highlighted.
    Label(std::string_view theText, char hotKey, TextPos theAt)
        : text(theText), hotKeyIndex(theText.find(hotKey)), at(theAt) {}

    std::string text;
    std::size_t hotKeyIndex;
    TextPos at;
};

struct ColumnRange {
    int first = 0;
    int last = 0;
};

/// An edit field in a box, on the row of its label.
struct Field {
    Label label;
    int col = 0;
    int visibleLength = 0;
    int maxLength = 0;
    ColumnRange hotArea;  ///< A click in here leads into the field.
    std::string text;
};

struct CheckBox {
    Label label;
    bool on = false;
};

/// Option buttons, of which exactly one is on.
struct OptionGroup {
    std::vector<Label> members;
    std::size_t selected = 0;
    bool takesLeftAndRight = true;

    /// For members that stand for the enumerators 1, 2, 3 and so on.
    template <typename Enum>
    void select(Enum value) {
        selected = static_cast<std::size_t>(value) - 1;
    }

    template <typename Enum>
    Enum selection() const {
        return static_cast<Enum>(selected + 1);
    }
};

using Control = std::variant<Field*, CheckBox*, OptionGroup*>;

/// A run of like controls, and those that follow it.
template <typename Type>
std::vector<Control> controlsOf(std::vector<Type>& run, std::initializer_list<Control> following = {}) {
    std::vector<Control> controls;
    controls.reserve(run.size() + following.size());
    for (Type& control : run) {
        controls.emplace_back(&control);
    }
    controls.insert(controls.end(), following);
    return controls;
}

struct Caption {
    enum class Look { plain, centred, greyed };

    Caption(std::string_view theText, TextPos theAt, Look theLook = Look::plain)
        : text(theText), at(theAt), look(theLook) {}

    std::string text;
    TextPos at;
    Look look;
};

/// A command button. It stands on the last row, under a line, and its first letter is its hot key.
struct Command {
    std::string_view text;
    int col = 0;
};

/// A command that gives the controls other values and leaves the dialog open.
struct Preset {
    Command command;
    std::function<void()> apply;
};

struct DialogLayout {
    std::string_view title;
    TextRect interior;
    std::optional<int> separatorRow;  ///< Besides the one above the commands.
    std::vector<Caption> captions;
    std::vector<Control> controls;      ///< In Tab order. They have to outlive the dialog.
    std::optional<Control> firstFocus;  ///< The first control unless given.
    Command accept;
    std::optional<Preset> preset;
    int escapeCol = 0;

    /// The control at a place in the Tab order, if there is one and it is of that type.
    template <typename Type>
    Type* controlAt(std::size_t stop) const {
        const auto* control = stop < controls.size() ? std::get_if<Type*>(&controls[stop]) : nullptr;
        return control == nullptr ? nullptr : *control;
    }
};

}  // namespace orvantis
