/*
 * Runs a dialog as a loop: show the controls and the default command, wait for one event, let it
 * change focus, values or default, and carry out the default command if the event pressed it.
 * Focus and default are both stops in one count, the controls first, then accept, an optional
 * preset and Escape. While the focus is on a command, the default is that same command.
 */
#include "dialogs/dialog.h"

#include <algorithm>
#include <utility>

#include "ui/online_help.h"

namespace orvantis {
namespace {

using Kind = DialogEvent::Kind;

std::size_t nextAround(std::size_t index, std::size_t count) {
    return (index + 1) % count;
}

// The count is added first because the index is unsigned: from stop 0 of 5 this gives (0 + 5 - 1)
// % 5 = 4.
std::size_t previousAround(std::size_t index, std::size_t count) {
    return (index + count - 1) % count;
}

}  // namespace

// acceptStop() reads layout_, so choice_ has to stay declared after it.
Dialog::Dialog(Desktop& desktop, DialogLayout layout)
    : desktop_(desktop), layout_(std::move(layout)), choice_(acceptStop()) {
    if (layout_.firstFocus) {
        focusOn(*layout_.firstFocus);
    }
}

bool Dialog::run(const AcceptFunction& accept) {
    view_.emplace(desktop_, layout_);
    for (bool done = false; !done;) {
        view_->show(choice_);
        done = react(view_->waitForEvent(focusedTarget())) && carryOutChoice(accept);
    }
    view_.reset();

    // The release of a hot key's Alt must not reach the menu bar.
    desktop_.machine.input.waitForAltRelease();
    // A preset sets the default back to accept and goes on, so the loop ends with either accept or
    // Escape chosen.
    return choice_ == acceptStop();
}

/// Returns whether that ends the dialog.
bool Dialog::carryOutChoice(const AcceptFunction& accept) {
    if (choice_ == escapeStop()) {
        return true;
    }
    // What is neither Escape nor accept is the preset's stop, which exists just when the layout
    // has a preset: with three controls, accept is 3, the preset 4 and Escape 5.
    if (choice_ != acceptStop()) {
        layout_.preset->apply();
        focus_ = 0;
        choice_ = acceptStop();
        return false;
    }
    const Verdict verdict = accept();
    if (verdict.focus != nullptr) {
        focusOn(verdict.focus);
    }
    return verdict.closes;
}

bool Dialog::react(const DialogEvent& event) {
    switch (event.kind) {
        case Kind::button:
        case Kind::editField:
        case Kind::hotKey: {
            const std::optional<Target> target = view_->targetOf(event);
            return target && activate(*target, event.kind == Kind::hotKey ? Reason::hotKey : Reason::click);
        }
        case Kind::enter: return true;
        case Kind::space: return reactToSpace();
        case Kind::escape: choice_ = escapeStop(); return true;
        case Kind::tab: tabTo(nextAround(focus_, escapeStop() + 1)); return false;
        case Kind::shiftTab: tabTo(previousAround(focus_, escapeStop() + 1)); return false;
        case Kind::up:
        case Kind::down:
        case Kind::left:
        case Kind::right: reactToArrow(event.kind); return false;
        case Kind::help: showOnlineHelp(desktop_); return false;
        default: return false;
    }
}

bool Dialog::activate(Target target, Reason reason) {
    focus_ = target.stop;
    if (focus_ >= acceptStop()) {
        choice_ = focus_;
        return true;
    }
    if (auto* box = layout_.controlAt<CheckBox>(focus_)) {
        box->on = !box->on;
    } else if (auto* group = layout_.controlAt<OptionGroup>(focus_)) {
        group->selected = target.member;
    }
    // After a hot key Enter means accept again, while a click on a control leaves the default as
    // it was.
    if (reason == Reason::hotKey) {
        choice_ = acceptStop();
    }
    return false;
}

bool Dialog::reactToSpace() {
    if (auto* box = layout_.controlAt<CheckBox>(focus_)) {
        box->on = !box->on;
    }
    return focus_ >= acceptStop();
}

void Dialog::reactToArrow(Kind arrow) {
    const bool backwards = arrow == Kind::up || arrow == Kind::left;
    const bool vertical = arrow == Kind::up || arrow == Kind::down;
    if (auto* box = layout_.controlAt<CheckBox>(focus_)) {
        box->on = backwards;
    }
    auto* group = layout_.controlAt<OptionGroup>(focus_);
    if (group != nullptr && (vertical || group->takesLeftAndRight)) {
        group->selected = (backwards ? previousAround : nextAround)(group->selected, group->members.size());
    }
}

void Dialog::tabTo(std::size_t stop) {
    // The default changes when a command is entered or left. With three controls and no preset,
    // Tab from 3 to 4 makes it 4, and Tab on to 0 gives max(0, 3) = 3, which is accept.
    if (std::max(focus_, stop) >= acceptStop()) {
        choice_ = std::max(stop, acceptStop());
    }
    focus_ = stop;
}

void Dialog::focusOn(Control control) {
    focus_ =
        static_cast<std::size_t>(std::ranges::find(layout_.controls, control) - layout_.controls.begin());
}

Target Dialog::focusedTarget() const {
    const auto* group = layout_.controlAt<OptionGroup>(focus_);
    return {focus_, group == nullptr ? 0 : group->selected};
}

}  // namespace orvantis
