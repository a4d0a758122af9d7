/*
 * Runs a program on a thread of its own, in strict turns with the test, so that what the two share
 * needs no lock beyond the one around `turn_`. The test queues events and calls `letProgramRun`;
 * the program runs until it sleeps beyond `runUntil_` or ends, and the turn comes back. Between
 * such runs the test can read the screen, which stands still.
 */
#include "support/scripted_pc.h"

#include <stdexcept>
#include <utility>

#include "support/canvas_text.h"
#include "text/code_page.h"

namespace orvantis {

using Kind = InputEvent::Kind;

ScriptedPc::~ScriptedPc() {
    if (running()) {
        // A program waiting in `nextEvent` wakes, finds the host closed and unwinds through
        // `ShutdownRequest`. A thread not joined would end the whole test run through
        // `std::terminate`.
        host.closed = true;
        giveTurnTo(Turn::program);
        thread_.join();
    }
}

void ScriptedPc::start(std::function<void()> program) {
    if (running()) {
        throw std::logic_error("a program is still running");
    }
    host.closed = false;
    host.sleep = [this](TimePoint deadline) { sleep(deadline); };
    finished_ = false;
    thread_ = std::thread([this, program = std::move(program)] {
        // Holds the program back until `letProgramRun` has set `runUntil_`.
        awaitTurn(Turn::program);
        try {
            program();
        } catch (const ShutdownRequest&) {
            // A routine that is tested by itself leaves this to its program.
        } catch (...) {
            // An exception that left the thread would call `std::terminate`; `letProgramRun`
            // rethrows this one on the test's thread.
            failure_ = std::current_exception();
        }
        finished_ = true;
        giveTurnTo(Turn::test);
    });
    letProgramRun(patience);
}

void ScriptedPc::giveTurnTo(Turn turn) {
    {
        const std::scoped_lock lock(mutex_);
        turn_ = turn;
    }
    turnChanged_.notify_one();
}

void ScriptedPc::awaitTurn(Turn turn) {
    std::unique_lock lock(mutex_);
    // The condition covers a turn given before this wait began, and spurious wake-ups.
    turnChanged_.wait(lock, [&] { return turn_ == turn; });
}

/// On the program's thread.
void ScriptedPc::sleep(TimePoint deadline) {
    // With `runUntil_` at 100 ms, sleeps until 30 and 90 just move the clock; one until 120 sets
    // it to 100 and hands over the turn.
    if (deadline <= runUntil_) {
        host.clock = deadline;
        return;
    }
    // Waiting without a deadline leaves the clock alone, so `patience` costs no virtual time then.
    if (deadline != never) {
        host.clock = std::max(host.clock, runUntil_);
    }
    giveTurnTo(Turn::test);
    awaitTurn(Turn::program);
}

void ScriptedPc::letProgramRun(Duration length) {
    if (!running()) {
        return;
    }
    runUntil_ = host.clock + length;
    giveTurnTo(Turn::program);
    awaitTurn(Turn::test);
    if (finished_) {
        thread_.join();
        host.sleep = nullptr;
    }
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void ScriptedPc::runFor(Duration length) {
    const TimePoint end = host.clock + length;
    letProgramRun(length);
    // The program may have ended or be waiting without a deadline, short of the end.
    host.clock = std::max(host.clock, end);
}

void ScriptedPc::closeWindow() {
    host.closed = true;
    letProgramRun(patience);
}

void ScriptedPc::send(const InputEvent& event) {
    host.events.push_back(event);
    letProgramRun(patience);
}

void ScriptedPc::press(Key key) {
    send({.kind = Kind::key, .key = key});
}

void ScriptedPc::press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
        press(key);
    }
}

void ScriptedPc::type(std::string_view text) {
    for (const char character : toCodePage(text)) {
        press(keyOf(character));
    }
}

void ScriptedPc::pressAlt(char letter) {
    // Queued without a turn in between, so the program finds all three events waiting at once.
    host.events.insert(host.events.end(),
                       {{.kind = Kind::altDown}, {.kind = Kind::key, .key = altKey(letter)}});
    send({.kind = Kind::altUp});
}

void ScriptedPc::tapAlt() {
    host.events.push_back({.kind = Kind::altDown});
    send({.kind = Kind::altUp});
}

void ScriptedPc::mouseDown(Point position, MouseButton button) {
    send({.kind = Kind::press, .button = button, .position = position});
}

void ScriptedPc::mouseUp(Point position, MouseButton button) {
    send({.kind = Kind::release, .button = button, .position = position});
}

void ScriptedPc::moveMouse(Point position) {
    send({.kind = Kind::move, .position = position});
}

void ScriptedPc::clickPixel(Point position, MouseButton button) {
    host.events.push_back({.kind = Kind::press, .button = button, .position = position});
    mouseUp(position, button);
}

void ScriptedPc::click(TextPos cell, MouseButton button) {
    clickPixel(mousePointOf(cell), button);
}

std::string ScriptedPc::textAt(TextPos position, int length) const {
    if (machine.screen.mode() != ScreenMode::text) {
        return toUtf8Glyphs(readText(machine.screen.canvas, position, length));
    }
    std::string text;
    for (int i = 0; i < length; ++i) {
        text += machine.screen.text.at({position.row, position.col + i}).character;
    }
    return toUtf8Glyphs(text);
}

std::string ScriptedPc::row(int number) const {
    const ModeGeometry geometry = geometryOf(machine.screen.mode());
    return textAt({number, 1}, geometry.width / geometry.cellWidth);
}

std::string ScriptedPc::screenText() const {
    std::string text;
    for (int number = 1; number <= geometryOf(machine.screen.mode()).textRows; ++number) {
        text += row(number) + '\n';
    }
    return text;
}

// A text that runs over from one row to the next is not found, because a line break stands between
// them.
bool ScriptedPc::shows(std::string_view text) const {
    return screenText().find(text) != std::string::npos;
}

}  // namespace orvantis
