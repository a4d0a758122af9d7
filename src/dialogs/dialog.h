// The one event loop of all dialogs: focus, Tab order, hot keys, option groups and acceptance.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "dialogs/dialog_layout.h"
#include "dialogs/dialog_view.h"

namespace orvantis {

/// What becomes of a dialog whose accept button has been pressed.
struct Verdict {
    static Verdict close() { return {.closes = true}; }
    static Verdict stay() { return {}; }

    /// The dialog goes on in that field, whose text stays as typed or is replaced.
    static Verdict backTo(Field& field) { return {.focus = &field}; }
    static Verdict backTo(Field& field, std::string_view text) {
        field.text = text;
        return backTo(field);
    }

    bool closes = false;
    Field* focus = nullptr;
};

class Dialog {
public:
    /// Tests and stores the controls' values. It may change them, and the dialog then shows that.
    using AcceptFunction = std::function<Verdict()>;

    Dialog(Desktop& desktop, DialogLayout layout);

    /// Opens the window and closes it again. Returns whether it was closed by the accept function's verdict.
    bool run(const AcceptFunction& accept = Verdict::close);

    /// For an accept function that takes its time and then closes: the text takes the place of the commands.
    void showProgress(std::string_view text) { view_->replaceCommands(text); }

private:
    enum class Reason { click, hotKey };

    /// These return whether the event has pressed the command `choice_`.
    bool react(const DialogEvent& event);
    bool reactToSpace();
    bool activate(Target target, Reason reason);

    void reactToArrow(DialogEvent::Kind arrow);
    void tabTo(std::size_t stop);
    void focusOn(Control control);
    Target focusedTarget() const;
    bool carryOutChoice(const AcceptFunction& accept);

    std::size_t acceptStop() const { return layout_.controls.size(); }
    std::size_t escapeStop() const { return acceptStop() + (layout_.preset ? 2 : 1); }

    Desktop& desktop_;
    DialogLayout layout_;
    std::optional<DialogView> view_;
    std::size_t focus_ = 0;
    std::size_t choice_;  ///< The command that Enter presses.
};

}  // namespace orvantis
