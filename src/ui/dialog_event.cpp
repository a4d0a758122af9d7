/*
 * Waits for input on a window and turns it into one DialogEvent for the caller to act on. Each
 * call for an open window builds an EventLoop, which raises the window and loops until some input
 * yields an outcome. Keys go through keyOrPress, the left button through hold while it is down and
 * through release when it comes up. The repeat deadline is kept in the window, not in the loop,
 * because a held arrow returns from one call and goes on repeating in the next.
 */
#include "ui/dialog_event.h"

#include <array>
#include <utility>

#include "ui/field_editor.h"
#include "ui/menu_bar.h"
#include "ui/status_row.h"
#include "ui/window_drag.h"

namespace orvantis {
namespace {

using Kind = DialogEvent::Kind;
using Outcome = std::optional<DialogEvent>;

constexpr std::array<std::pair<Key, Kind>, 13> keyEvents{{
    {Key::enter, Kind::enter},
    {Key::tab, Kind::tab},
    {Key::shiftTab, Kind::shiftTab},
    {Key::escape, Kind::escape},
    {Key::up, Kind::up},
    {Key::down, Kind::down},
    {Key::left, Kind::left},
    {Key::right, Kind::right},
    {Key::space, Kind::space},
    {Key::home, Kind::home},
    {Key::end, Kind::end},
    {Key::pageUp, Kind::pageUp},
    {Key::pageDown, Kind::pageDown},
}};

Outcome eventOf(Key key) {
    for (const auto& [candidate, kind] : keyEvents) {
        if (candidate == key) {
            return DialogEvent{.kind = kind};
        }
    }
    const std::optional<char> letter = altKeyToLetter(key);
    if (letter && letter != '-' && letter != '=') {
        return DialogEvent{.kind = Kind::hotKey, .letter = *letter};
    }
    return std::nullopt;
}

// inBar counts from 1, so offset 0 is the first arrow. In a bar with a span of 10, offsets 1 to 10
// are thumb positions and 11 is the last arrow.
int scrollPositionAt(const ButtonRecord& bar, TextPos inBar) {
    const int offset = (bar.type == ButtonType::verticalScrollBar ? inBar.row : inBar.col) - 1;
    if (offset == 0) {
        return DialogEvent::firstArrow;
    }
    return offset > bar.getScrollBarSpan() ? DialogEvent::lastArrow : offset;
}

/// One wait for an event.
class EventLoop {
public:
    EventLoop(Window& window, DialogFocus focus)
        : window_(window), machine_(window.desktop().machine), cursorButton_(focus.button) {
        window.raiseWindow();
        // An unknown field number leaves the editor empty, and the text cursor then falls to the
        // focus button.
        if (focus.field && window.editFieldTable().contains(*focus.field)) {
            editor_.emplace(window, *focus.field);
        }
    }
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    // However the loop ends, a button still drawn as pressed is drawn normally again.
    ~EventLoop() { showPressed(std::nullopt); }

    DialogEvent run() {
        Outcome outcome;
        while (!outcome) {
            // Both are read before the wait, so that they describe the state the new event is
            // compared with.
            const bool wasHeld = machine_.input.isDown(MouseButton::left);
            const TextPos before = cellUnder(machine_.input.mousePosition());
            const std::optional<InputEvent> event = nextInput();
            if (!event) {
                // The deadline has passed: the same cell fires again, with repeatInterval until
                // the next time.
                outcome = hold(before, repeatInterval);
            } else if (event->kind == InputEvent::Kind::move) {
                // Moving inside one cell does nothing; otherwise each small movement would fire an
                // area again and restart its delay.
                outcome = wasHeld && event->cell() != before ? hold(event->cell(), repeatDelay) : Outcome();
            } else if (event->isRelease(MouseButton::left)) {
                outcome = wasHeld ? release(event->cell()) : Outcome();
            } else {
                outcome = keyOrPress(*event);
            }
        }
        return *outcome;
    }

private:
    /// Nothing when it is time for a held button to repeat.
    std::optional<InputEvent> nextInput() {
        showTextCursor();
        Input& input = machine_.input;
        const bool repeating = input.isDown(MouseButton::left) && window_.nextRepeat;
        const std::optional<InputEvent> event =
            repeating ? input.waitUntil(*window_.nextRepeat) : input.wait();
        machine_.screen.text.hideCursor();
        return event;
    }

    void showTextCursor() {
        if (editor_) {
            machine_.screen.text.showCursor(editor_->textCursor());
        } else if (cursorButton_ && window_.buttonTable().contains(*cursorButton_)) {
            const ButtonRecord& button = window_.buttonTable().at(*cursorButton_);
            const TextPos at{button.at.row, button.at.col + (button.hasLabel() ? 1 : 0)};
            machine_.screen.text.showCursor({.at = window_.toScreen(at)});
        }
    }

    // The order decides who gets an input first: help, the right button, the menu bar, the
    // window's own cells, the edited field and last the key table.
    Outcome keyOrPress(const InputEvent& event) {
        if (asksForHelp(event)) {
            return DialogEvent{.kind = Kind::help};
        }
        if (event.isPress(MouseButton::right)) {
            machine_.input.waitForRelease(MouseButton::right);
            return DialogEvent{.kind = Kind::escape};
        }
        if (!window_.layout().modal && window_.layout().menuBar != nullptr) {
            const std::optional<MenuInput> input = window_.layout().menuBar->offer(event);
            // No result ends the handling here; a result that is not a choice lets the event go on
            // to the window.
            if (!input) {
                return std::nullopt;
            }
            if (const auto* choice = std::get_if<MenuChoice>(&*input)) {
                return DialogEvent{.kind = Kind::menuChoice, .number = choice->id};
            }
        }
        if (event.isPress(MouseButton::left)) {
            return hold(event.cell(), repeatDelay);
        }
        // A key that the editor takes yields no event, so the loop keeps waiting.
        return editor_ && editor_->handle(event.key) ? Outcome() : eventOf(event.key);
    }

    /// The left button is down on this cell.
    Outcome hold(TextPos cell, Duration untilRepeat) {
        // Only holdArea sets a new deadline, so sliding off a repeating area stops the repeats.
        window_.nextRepeat.reset();
        const std::optional<int> number =
            buttonAt(cell, [](const ButtonRecord& button) { return button.type != ButtonType::releaseArea; });
        // A command button only looks pressed for now. It is reported by release, so sliding off
        // before letting go leaves it unused.
        if (number && window_.buttonTable().at(*number).type == ButtonType::command) {
            showPressed(number);
            return std::nullopt;
        }
        showPressed(std::nullopt);
        if (!number) {
            return holdBesideButtons(cell);
        }
        // A check box or an option takes the text cursor now and is reported on release.
        if (window_.buttonTable().at(*number).hasLabel()) {
            cursorButton_ = number;
            return std::nullopt;
        }
        return holdArea(*number, cell, untilRepeat);
    }

    DialogEvent holdArea(int number, TextPos cell, Duration untilRepeat) {
        const ButtonRecord& button = window_.buttonTable().at(number);
        const TextPos corner = window_.toScreen(button.at);
        const TextPos inside{cell.row - corner.row + 1, cell.col - corner.col + 1};
        const int scrollPosition = button.isScrollBar() ? scrollPositionAt(button, inside) : 0;
        // Both arrows are negative positions, so they repeat even if the record does not ask for
        // it, while a thumb position fires once per cell.
        if (button.repeats || scrollPosition < 0) {
            window_.nextRepeat = machine_.host.now() + untilRepeat;
        }
        return {.kind = Kind::button, .number = number, .inArea = inside, .scrollPosition = scrollPosition};
    }

    Outcome holdBesideButtons(TextPos cell) {
        for (const auto& [number, field] : window_.editFieldTable()) {
            const TextRect extent{field.at.row, field.at.col, field.at.row,
                                  field.at.col + field.visibleLength};
            if (window_.toScreen(extent).contains(cell)) {
                return DialogEvent{.kind = Kind::editField, .number = number};
            }
        }
        const TextRect frame = window_.frame();
        if (window_.layout().sizable && cell == TextPos{frame.row2, frame.col2}) {
            dragResizeCorner(window_);
            return DialogEvent{.kind = Kind::resized};
        }
        // Row 0 is the frame row above the interior.
        if (window_.layout().movable &&
            window_.toScreen(TextRect{0, 1, 0, window_.getWindowWidth()}).contains(cell)) {
            dragMoveBar(window_);
            return DialogEvent{.kind = Kind::moved};
        }
        return std::nullopt;
    }

    // The cell of the release decides, not that of the press: pressing one command button and
    // letting go on another reports the second. The close box and the buttons are tried before
    // other windows.
    Outcome release(TextPos cell) {
        window_.nextRepeat.reset();
        showPressed(std::nullopt);
        if (window_.layout().closable && cell == window_.frame().topLeft()) {
            return DialogEvent{.kind = Kind::closeBox};
        }
        if (const std::optional<int> number = buttonAt(cell, [](const ButtonRecord& button) {
                return button.hasLabel() || button.type == ButtonType::releaseArea;
            })) {
            return DialogEvent{.kind = Kind::button, .number = *number};
        }
        Window* clicked = window_.desktop().windowStack.findWindowAtPoint(cell);
        if (!window_.layout().modal && clicked != nullptr && clicked != &window_) {
            return DialogEvent{.kind = Kind::otherWindow, .window = clicked};
        }
        return std::nullopt;
    }

    // Where buttons overlap, the first match in table order wins.
    std::optional<int> buttonAt(TextPos cell, bool (*reacts)(const ButtonRecord&)) const {
        for (const auto& [number, button] : window_.buttonTable()) {
            if (reacts(button) && window_.toScreen(button.extent()).contains(cell)) {
                return number;
            }
        }
        return std::nullopt;
    }

    void showPressed(std::optional<int> number) {
        // The former button is redrawn before the new one, so at most one looks pressed.
        if (const std::optional<int> former = std::exchange(pressed_, number)) {
            window_.drawButton(*former);
        }
        if (number) {
            window_.drawButton(*number, true);
        }
    }

    Window& window_;
    Machine& machine_;
    std::optional<int> cursorButton_;
    std::optional<int> pressed_;
    std::optional<FieldEditor> editor_;
};

}  // namespace

DialogEvent waitForDialogEvent(Window& window, DialogFocus focus) {
    // Escape lets a caller that loops until it is cancelled finish, instead of waiting on a window
    // that is not there.
    return window.isOpen() ? EventLoop(window, focus).run() : DialogEvent{.kind = Kind::escape};
}

}  // namespace orvantis
