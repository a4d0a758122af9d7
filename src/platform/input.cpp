/*
 * Moves events from the host into a queue and from there to the caller. Fetching goes through
 * `receive`, which also presents the screen when a frame is due. Removal goes through `take`,
 * which alone updates the button and Alt state, so that this state follows what the program has
 * read and not what has arrived. A pause can therefore fill the queue without changing it.
 */
#include "platform/input.h"

namespace orvantis {
namespace {

using Kind = InputEvent::Kind;

bool isMouseEvent(const InputEvent& event) {
    return event.kind == Kind::press || event.kind == Kind::release || event.kind == Kind::move;
}

}  // namespace

std::optional<InputEvent> Input::poll() {
    return waitUntil(atOnce);
}

InputEvent Input::wait() {
    while (queue_.empty()) {
        receive(never);
    }
    return take(0);
}

std::optional<InputEvent> Input::waitUntil(TimePoint deadline) {
    if (queue_.empty() && !receive(deadline)) {
        return std::nullopt;
    }
    return take(0);
}

InputEvent Input::waitForKeyOrPress() {
    InputEvent event = wait();
    while (!event.isKeyOrPress()) {
        event = wait();
    }
    return event;
}

bool Input::takeEscape() {
    while (const std::optional<InputEvent> event = poll()) {
        if (event->isEscape()) {
            return true;
        }
    }
    return false;
}

bool Input::takeEscapeUntil(TimePoint deadline) {
    std::size_t index = 0;
    while (true) {
        // The queue is searched before the deadline is checked, so an Esc that is already waiting
        // counts even after the deadline. The index can stay where it is, since `enqueue` only
        // appends or puts one move in place of another.
        for (; index < queue_.size(); ++index) {
            if (queue_[index].isEscape()) {
                take(index);
                return true;
            }
        }
        if (host_.now() >= deadline || !receive(deadline)) {
            return false;
        }
    }
}

template <typename Condition>
void Input::takeAllButKeysWhile(Condition condition) {
    std::size_t index = 0;
    while (condition()) {
        if (index == queue_.size()) {
            receive(never);
        } else if (queue_[index].kind == Kind::key && !altKeyToLetter(queue_[index].key)) {
            // The key keeps its place and the search goes on behind it: of a key, a move and the
            // awaited release, the last two are taken and the key is left at the front.
            ++index;
        } else {
            // An Alt combination goes with its Alt, or a held one would repeat into the next screen.
            take(index);
        }
    }
}

void Input::waitForRelease(MouseButton button) {
    takeAllButKeysWhile([&] { return isDown(button); });
}

void Input::waitForAltRelease() {
    takeAllButKeysWhile([&] { return altDown_; });
}

void Input::pauseUntil(TimePoint deadline) {
    // An arriving event ends the sleep early, hence the loop. As `receive` runs at least once,
    // even a pause that is already over can show a due picture.
    while (receive(deadline) && host_.now() < deadline) {
    }
}

void Input::pauseTenths(int tenths) {
    pauseUntil(host_.now() + tenths * std::chrono::milliseconds(100));
}

void Input::placeMouse(Point position) {
    presentNewMode();
    pointer_ = position;
    host_.placeMouse(position);
}

void Input::present() {
    host_.present(screen_);
    presentedMode_ = screen_.mode();
    nextFrame_ = host_.now() + frameTime;
}

/// A change of mode cannot wait for the next frame: the host counts mouse positions in the mode that it
/// shows.
void Input::presentNewMode() {
    if (screen_.mode() != presentedMode_) {
        present();
    }
}

/// Fetches one event from the host. A picture that is not due yet is shown as soon as it is, in mid-sleep.
bool Input::receive(TimePoint deadline) {
    presentNewMode();
    std::optional<InputEvent> event;
    if (host_.now() < nextFrame_) {
        event = host_.nextEvent(std::min(deadline, nextFrame_));
    }
    // If the deadline comes before the frame is due, nothing is shown here; a later call presents
    // it.
    if (!event && host_.now() >= nextFrame_) {
        present();
        event = host_.nextEvent(deadline);
    }
    if (event) {
        enqueue(*event);
    }
    return event.has_value();
}

void Input::enqueue(const InputEvent& event) {
    // Only neighbouring moves merge. Move, press, move remain three events, so the press keeps its
    // place between them.
    if (event.kind == Kind::move && !queue_.empty() && queue_.back().kind == Kind::move) {
        queue_.pop_back();
    }
    queue_.push_back(event);
}

InputEvent Input::take(std::size_t index) {
    InputEvent event = queue_[index];
    queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));

    if (isMouseEvent(event)) {
        pointer_ = event.position;
    }
    switch (event.kind) {
        case Kind::press:
        case Kind::release:
            (event.button == MouseButton::left ? leftDown_ : rightDown_) = event.kind == Kind::press;
            break;
        case Kind::altDown:
        case Kind::altUp:
        case Kind::altLost: altDown_ = event.kind == Kind::altDown; break;
        case Kind::key:
        case Kind::move: break;
    }
    // A key, too, leaves with the last known mouse position, confined by the limits that hold now
    // and not by those at its arrival.
    event.position = mousePosition();
    return event;
}

}  // namespace orvantis
