// A dialog's window: it draws a layout, and translates between the controls and the window's elements.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/dialog_layout.h"
#include "ui/dialog_event.h"

namespace orvantis {

/// What can have the focus, be clicked or answer to a hot key. The stops of the Tab key are counted through
/// the controls and then the commands; an option group is one stop, with a target for each member.
struct Target {
    std::size_t stop = 0;
    std::size_t member = 0;

    bool operator==(const Target&) const = default;
};

class DialogView {
public:
    DialogView(Desktop& desktop, const DialogLayout& layout);

    /// Shows the controls' values, and the command at the stop `choice` as the default.
    void show(std::size_t choice);

    /// Afterwards the fields hold what has been typed.
    DialogEvent waitForEvent(Target focus);

    /// What a click or a hot key was aimed at.
    std::optional<Target> targetOf(const DialogEvent& event) const;

    void replaceCommands(std::string_view text);

private:
    /// Its index is its number in the window, as a button and also as an edit field.
    struct Element {
        Target target;
        char hotKey;
    };

    int addElement(Target target, const Label& label);
    void addButton(Target target, const Label& label, ButtonType type);
    void add(std::size_t stop, const Field& field);
    void add(std::size_t stop, const CheckBox& box);
    void add(std::size_t stop, const OptionGroup& group);
    void addCommands();
    void write(const Caption& caption);
    int numberOf(Target target) const;

    const DialogLayout& layout_;
    Window window_;
    std::vector<Element> elements_;
};

}  // namespace orvantis
