/*
 * Feeds keys and mouse events to a scripted machine whose clock moves only when the code sleeps or
 * a test advances it. Events that come while the program waits for something else must be kept in
 * order for a later wait. A program given to start runs until it needs input that has not come
 * yet.
 */
#include <gtest/gtest.h>

#include "platform/line_editor.h"
#include "support/scripted_pc.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

TEST(Input, WhatIsDoneDuringAPauseArrivesAfterItInOrder) {
    ScriptedPc pc;
    Input& input = pc.machine.input;
    pc.press(Key::f1);
    pc.click({25, 80});
    pc.press(Key::f2);

    input.pauseTenths(5);

    EXPECT_EQ(pc.host.clock, TimePoint(500ms));
    EXPECT_EQ(input.waitForKeyOrPress().key, Key::f1);
    EXPECT_EQ(input.waitForKeyOrPress().cell(), (TextPos{25, 80}));
    EXPECT_EQ(input.waitForKeyOrPress().key, Key::f2);
}

TEST(Input, KeysTypedWhileAButtonIsHeldAreKept) {
    ScriptedPc pc;
    Input& input = pc.machine.input;
    pc.mouseDown({0, 0});
    pc.press(Key::enter);
    pc.mouseUp({16, 8});

    input.wait();
    // The first wait took the press. This one passes over Enter to reach the release, and must
    // leave the key for the next wait.
    input.waitForRelease(MouseButton::left);

    EXPECT_EQ(input.mousePosition(), (Point{16, 8}));
    EXPECT_EQ(input.wait().key, Key::enter);
}

TEST(Input, PollingNeverSleepsAndShowsTheScreenAtMostSixtyTimesASecond) {
    ScriptedPc pc;
    for (int i = 0; i < 1000; ++i) {
        pc.machine.input.poll();
        pc.host.clock += 1ms;
    }
    // The loop itself adds 1000 times 1 ms, so a sleep inside poll would push the clock beyond one
    // second.
    EXPECT_EQ(pc.host.clock, TimePoint(1s));
    EXPECT_NEAR(pc.host.framesShown, 59, 1);
}

TEST(Input, TheScreenIsShownBeforeAWaitEvenIfItWasShownJustNow) {
    ScriptedPc pc;
    pc.start([&] {
        pc.machine.input.poll();
        pc.machine.input.wait();
    });
    // No time passes between the two calls, so the limit on frames would suppress the second one
    // if waiting did not override it.
    EXPECT_EQ(pc.host.framesShown, 2);
}

TEST(Keys, AltCombinationsHaveTheScanCodesOfThePc) {
    for (const auto& [letter, code] :
         {std::pair{'Q', 1016}, {'L', 1038}, {'M', 1050}, {'0', 1129}, {'=', 1131}}) {
        // The code is 1000 plus the scan code, so Alt+Q with scan code 16 gives 1016.
        EXPECT_EQ(altKey(letter), static_cast<Key>(code));
        EXPECT_EQ(altKeyToLetter(static_cast<Key>(code)), letter);
    }
    EXPECT_EQ(altKeyToLetter(Key::down), std::nullopt);
}

TEST(LineEditor, EditsWithinItsFieldAndEndsOnlyWhenTheRightButtonIsUp) {
    // Declared before the ScriptedPc so that it outlives the program, whose loop is still waiting
    // when the test ends.
    std::vector<std::optional<std::string>> lines;
    ScriptedPc pc;
    pc.machine.screen.text.write({3, 1}, ">......", {});
    pc.start([&] {
        while (true) {
            lines.push_back(editInputLine(pc.machine, {3, 2}, 4, Colour::white));
        }
    });

    pc.press(Key::backspace);
    pc.type("abcdef");
    // Four characters fit, and the cursor takes one more cell behind them; the dot after it is not
    // part of the field.
    EXPECT_EQ(pc.textAt({3, 1}, 7), ">abcd_.");
    pc.press(Key::del);
    pc.type("xy");
    pc.press(Key::backspace);
    EXPECT_EQ(pc.textAt({3, 1}, 7), ">x_   .");
    pc.press({Key::enter, Key::f1});
    pc.mouseDown({0, 0}, MouseButton::right);
    EXPECT_EQ(lines.size(), 2U);
    pc.mouseUp({0, 0}, MouseButton::right);
    EXPECT_EQ(lines, (decltype(lines){"x", "Hilfe", std::nullopt}));
}

}  // namespace
}  // namespace orvantis
