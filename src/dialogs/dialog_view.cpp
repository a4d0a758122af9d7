/*
 * Draws a dialog from its layout and keeps a table that ties what is on the screen to the controls
 * and commands. An entry's index in the table is the element's number in the window, so a number
 * reported by an event leads straight to a target. Values go from the controls to the window
 * before a wait, and the text of the focused field comes back after it.
 */
#include "dialogs/dialog_view.h"

#include <algorithm>

#include "text/strings.h"

namespace orvantis {

DialogView::DialogView(Desktop& desktop, const DialogLayout& layout)
    : layout_(layout), window_(desktop, {.interior = layout.interior, .title = std::string(layout.title)}) {
    if (layout.separatorRow) {
        window_.drawSeparatorLine(*layout.separatorRow);
    }
    for (const Caption& caption : layout.captions) {
        write(caption);
    }
    for (std::size_t stop = 0; stop < layout.controls.size(); ++stop) {
        std::visit([&](const auto* control) { add(stop, *control); }, layout.controls[stop]);
    }
    // The commands have to be the last elements added, since replaceCommands takes them off the
    // end of the table.
    addCommands();
}

void DialogView::write(const Caption& caption) {
    const bool greyed = caption.look == Caption::Look::greyed;
    window_.setTextColours({greyed ? Colour::darkGrey : dialogColours.fore, dialogColours.back});
    window_.moveTextCursor(caption.at);
    window_.writeWindowText(caption.look == Caption::Look::centred ? TextStyle::centre : TextStyle::clip,
                            caption.text);
    window_.setTextColours(dialogColours);
}

int DialogView::addElement(Target target, const Label& label) {
    // A label that lacks its hot key has the index npos, for which at() throws std::out_of_range.
    elements_.push_back({target, upperCaseAscii(label.text.at(label.hotKeyIndex))});
    return numberOf(target);
}

void DialogView::addButton(Target target, const Label& label, ButtonType type) {
    // The window counts the hot key's position from 1, the label from 0.
    const int hotKeyPos = static_cast<int>(label.hotKeyIndex) + 1;
    window_.addButton(addElement(target, label),
                      {.type = type, .text = label.text, .hotKeyPos = hotKeyPos, .at = label.at});
}

/// The label comes first, because it may run on behind the box to name a unit.
void DialogView::add(std::size_t stop, const Field& field) {
    const Label& label = field.label;
    const int row = label.at.row;
    window_.writeAt(label.at, label.text);
    window_.printHighlightedInWindow({row, label.at.col + static_cast<int>(label.hotKeyIndex) + 1},
                                     label.text.substr(label.hotKeyIndex, 1));
    // The frame lies one cell outside the text: a field at row 3, column 30 with 12 visible
    // characters gets rows 2 to 4 and columns 29 to 42.
    window_.drawInnerBox({row - 1, field.col - 1, row + 1, field.col + field.visibleLength});

    const int number = addElement({stop}, label);
    window_.addEditField(
        number, {.at = {row, field.col}, .visibleLength = field.visibleLength, .maxLength = field.maxLength});
    // The area button shares the field's number, so a click on the label resolves to the same
    // target as one in the field.
    window_.addButton(
        number,
        {.type = ButtonType::area, .at = {row, field.hotArea.first}, .to = {row, field.hotArea.last}});
}

void DialogView::add(std::size_t stop, const CheckBox& box) {
    addButton({stop}, box.label, ButtonType::checkBox);
}

void DialogView::add(std::size_t stop, const OptionGroup& group) {
    for (std::size_t member = 0; member < group.members.size(); ++member) {
        addButton({stop, member}, group.members[member], ButtonType::option);
    }
}

void DialogView::addCommands() {
    const int row = window_.getWindowHeight();
    window_.drawSeparatorLine(row - 1);

    // Dialog counts the commands in the same way, accept straight after the controls and Escape
    // last, so a change of order here has to be made there too.
    std::size_t stop = layout_.controls.size();
    const auto addCommand = [&](Command command) {
        addButton({stop++}, {command.text, command.text.front(), {row, command.col}}, ButtonType::command);
    };
    addCommand(layout_.accept);
    if (layout_.preset) {
        addCommand(layout_.preset->command);
    }
    addCommand({"E S C", layout_.escapeCol});
}

int DialogView::numberOf(Target target) const {
    return static_cast<int>(std::ranges::find(elements_, target, &Element::target) - elements_.begin());
}

void DialogView::show(std::size_t choice) {
    for (const Element& element : elements_) {
        const Target target = element.target;
        const int number = numberOf(target);
        if (const auto* field = layout_.controlAt<Field>(target.stop)) {
            // This overwrites what the window holds; typed text survives because waitForEvent has
            // copied it into the control.
            window_.setEditFieldText(number, field->text);
        } else if (const auto* box = layout_.controlAt<CheckBox>(target.stop)) {
            window_.changeButtonState(number, box->on);
        } else if (const auto* group = layout_.controlAt<OptionGroup>(target.stop)) {
            window_.changeButtonState(number, group->selected == target.member);
        } else {
            window_.changeButtonState(number, target.stop == choice);
        }
    }
}

DialogEvent DialogView::waitForEvent(Target focus) {
    const int number = numberOf(focus);
    auto* field = layout_.controlAt<Field>(focus.stop);
    if (field == nullptr) {
        return waitForDialogEvent(window_, {.button = number});
    }
    const DialogEvent event = waitForDialogEvent(window_, {.field = number});
    // The text is read back whatever event ended the wait, so the accept function finds it up to
    // date.
    field->text = window_.getEditFieldText(number);
    return event;
}

std::optional<Target> DialogView::targetOf(const DialogEvent& event) const {
    if (event.kind != DialogEvent::Kind::hotKey) {
        return elements_.at(static_cast<std::size_t>(event.number)).target;
    }
    // Letters are compared with the stored upper-case form, and where two elements share one, the
    // earlier in Tab order wins. A letter that nothing answers to gives no target.
    const auto element = std::ranges::find(elements_, event.letter, &Element::hotKey);
    return element == elements_.end() ? std::nullopt : std::optional(element->target);
}

void DialogView::replaceCommands(std::string_view text) {
    constexpr int textCol = 7;
    while (elements_.back().target.stop >= layout_.controls.size()) {
        // numberOf searches the table, so the button is removed before its entry. The loop stops
        // at the last control and so needs at least one.
        window_.removeButton(numberOf(elements_.back().target));
        elements_.pop_back();
    }
    window_.setTextColours({Colour::white, dialogColours.back});
    window_.writeAt({window_.getWindowHeight(), textCol}, text);
    window_.setTextColours(dialogColours);
}

}  // namespace orvantis
