/*
 * Queues input events in order of arrival and keeps what is held, so that every reported press or
 * altDown can be ended. Character keys arrive twice, as a key and as text: altHeld_ decides which
 * of the two counts.
 */
#include "hosts/window_input.h"

#include <utility>

#include "text/code_page.h"

namespace orvantis {

using Kind = InputEvent::Kind;

void WindowInput::keyPressed(Key key, char32_t cap) {
    // With Alt held the cap decides, since textTyped() then drops the text. Without Alt, Key::none
    // adds nothing here and the text brings the character.
    if (altHeld_ && key == Key::none) {
        key = altKey(codeOf(cap).value_or('\0'));
    }
    if (altHeld_ && (key == Key::none || key == Key::tab || key == Key::shiftTab)) {
        // Alt used for something the PC does not get must not end as a tap. altHeld_ stays set, so
        // a later key reports altDown anew.
        endAlt(Kind::altLost);
    } else if (key != Key::none) {
        addKey(key);
    }
}

void WindowInput::textTyped(std::string_view utf8) {
    while (!utf8.empty() && !altHeld_) {
        const std::optional<char> code = codeOf(takeUtf8Character(utf8));
        // "§" and "¶" have codes among the control keys, and are no such keys.
        if (code && characterOf(keyOf(*code))) {
            addKey(keyOf(*code));
        }
    }
}

void WindowInput::addKey(Key key) {
    // Queues the altDown that is still owed if Alt was found held or has been ended by altLost.
    if (altHeld_) {
        altPressed();
    }
    events_.push_back({.kind = Kind::key, .key = key});
}

void WindowInput::altPressed() {
    altHeld_ = true;
    if (!std::exchange(altReported_, true)) {
        events_.push_back({.kind = Kind::altDown});
    }
}

void WindowInput::altReleased() {
    altHeld_ = false;
    endAlt(Kind::altUp);
}

void WindowInput::endAlt(Kind how) {
    if (std::exchange(altReported_, false)) {
        events_.push_back({.kind = how});
    }
}

void WindowInput::pointerMoved(Point position) {
    pointer_ = position;
    pointerInside_ = true;
    // Only a move at the very end is replaced, so moves never pass a press or release.
    if (!events_.empty() && events_.back().kind == Kind::move) {
        events_.pop_back();
    }
    events_.push_back({.kind = Kind::move, .position = position});
}

void WindowInput::buttonPressed(MouseButton button) {
    heldButtons_.insert(button);
    events_.push_back({.kind = Kind::press, .button = button, .position = pointer_});
}

void WindowInput::buttonReleased(MouseButton button) {
    // A release whose press was not seen, or which focusLost() already made up, is dropped.
    if (heldButtons_.erase(button) != 0) {
        events_.push_back({.kind = Kind::release, .button = button, .position = pointer_});
    }
}

void WindowInput::focusLost() {
    // The loss of the focus is announced by a made-up release of every key that is held.
    if (!events_.empty() && events_.back().kind == Kind::altUp) {
        events_.back().kind = Kind::altLost;
    }
    altHeld_ = false;
    endAlt(Kind::altLost);
    buttonReleased(MouseButton::left);
    buttonReleased(MouseButton::right);
}

std::optional<InputEvent> WindowInput::take() {
    if (events_.empty()) {
        return std::nullopt;
    }
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

}  // namespace orvantis
