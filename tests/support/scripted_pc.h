// A whole PC for tests. The program runs on a thread of its own, but only ever while the test waits for it,
// so a test reads like a user's sitting: press a key, look at the screen, press the next.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/machine.h"
#include "support/scripted_host.h"
#include "support/scripted_system.h"

namespace orvantis {

/// Texts are given and returned as UTF-8. Declare it after whatever its program refers to, or call
/// `closeWindow` in time: a program that still runs is ended when the PC is destroyed.
class ScriptedPc {
public:
    ScriptedPc() { system.clock = &host.clock; }
    ~ScriptedPc();

    ScriptedHost host;
    ScriptedSystem system;
    Machine machine{host, system};

    /// After each action the program runs until it waits for input, or for this long on the virtual clock.
    Duration patience = std::chrono::seconds(2);

    /// Starts a program, or any routine that reads input. What it throws is thrown again in the test.
    void start(std::function<void()> program);
    bool running() const { return thread_.joinable(); }

    void runFor(Duration length);
    void closeWindow();

    void send(const InputEvent& event);
    void press(Key key);
    void press(std::initializer_list<Key> keys);
    void type(std::string_view text);
    void pressAlt(char letter);
    void tapAlt();

    void mouseDown(Point position, MouseButton button = MouseButton::left);
    void mouseUp(Point position, MouseButton button = MouseButton::left);
    void moveMouse(Point position);
    void clickPixel(Point position, MouseButton button = MouseButton::left);
    void click(TextPos cell, MouseButton button = MouseButton::left);

    /// What the screen shows. In a graphics mode the text is read from the pixels, and has no `coloursAt`.
    std::string textAt(TextPos position, int length) const;
    std::string row(int number) const;
    std::string screenText() const;
    bool shows(std::string_view text) const;
    TextColours coloursAt(TextPos position) const { return machine.screen.text.at(position).colours; }

private:
    enum class Turn { test, program };

    void giveTurnTo(Turn turn);
    void awaitTurn(Turn turn);
    void sleep(TimePoint deadline);
    void letProgramRun(Duration length);

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    Turn turn_ = Turn::test;
    TimePoint runUntil_;
    bool finished_ = false;
    std::exception_ptr failure_;
};

}  // namespace orvantis
