/*
 * Feeds byte sequences to a TerminalDecoder and compares the events that come out. decode() is the
 * common path: it feeds the bursts, then drains the queue once at the end, so events keep their
 * order across bursts. Two tests compare keys alone, the third buttons and cells.
 */
#include "hosts/terminal_decoder.h"

#include <vector>

#include <gtest/gtest.h>

namespace orvantis {
namespace {

/// Byte by byte, as over a slow line, and with a pause after each burst that lets the decoder decide.
std::vector<InputEvent> decode(std::initializer_list<std::string_view> bursts) {
    TerminalDecoder decoder;
    for (const std::string_view bytes : bursts) {
        for (const char& byte : bytes) {
            decoder.feed({&byte, 1});
        }
        // ESC may be a key or the start of a sequence; without this step a burst's last key could
        // stay undecided.
        if (decoder.undecided()) {
            decoder.decide();
        }
    }
    std::vector<InputEvent> events;
    while (const std::optional<InputEvent> event = decoder.takeEvent()) {
        events.push_back(*event);
    }
    return events;
}

// Events without a key count as Key::none, so Alt+O gives none, altKey('O'), none.
std::vector<Key> keysOf(const std::vector<InputEvent>& events) {
    std::vector<Key> keys;
    for (const InputEvent& event : events) {
        keys.push_back(event.key);
    }
    return keys;
}

TEST(TerminalDecoder, KnowsTheKeysOfEveryTerminalAndDropsWhatItDoesNotKnow) {
    const std::vector<std::pair<std::string_view, std::vector<Key>>> cases{
        {"\b\x7F", {Key::backspace, Key::backspace}},
        {"\033OP\033[11~\033[[A", {Key::f1, Key::f1, Key::f1}},
        {"\033\033[A\033", {Key::escape, Key::up, Key::escape}},
        {"\033\r", {Key::escape, Key::enter}},
        {"\033O", {Key::none, altKey('O'), Key::none}},
        {"ß€♪x", {keyOf('\xE1'), keyOf('x')}},
        {"\xE4x", {keyOf('x')}},
        {"\033[1;2Q\033[M !!\033[<64;1;1M\033[<M\033[1\033[B", {Key::down}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(keysOf(decode({bytes})), expected) << testing::PrintToString(bytes);
    }
}

TEST(TerminalDecoder, WhatAPauseBreaksOffNeverSwallowsTheNextKey) {
    const std::vector<std::pair<std::string_view, std::vector<Key>>> cases{
        {"\033", {Key::escape, keyOf('a')}},
        {"\033O", {Key::none, altKey('O'), Key::none, keyOf('a')}},
        {"\033[1", {keyOf('a')}},
        {"\033[<0;80", {keyOf('a')}},
        {"\033[M !", {keyOf('a')}},
        {"\xC3", {keyOf('a')}},
    };
    // The "a" is a burst of its own: after ESC [ 1 and a pause it must arrive as a plain key, not
    // as the end of the sequence.
    for (const auto& [broken, expected] : cases) {
        EXPECT_EQ(keysOf(decode({broken, "a"})), expected) << testing::PrintToString(broken);
    }
}

TEST(TerminalDecoder, ADragOutOfTheScreenStaysAtItsEdge) {
    // Reports name the column first: 3;4 is row 4, column 3. Column 200, row 60 is clamped to {25,
    // 80}.
    const std::vector<InputEvent> events = decode({"\033[<2;3;4M\033[<34;200;60M\033[<2;200;60m"});
    ASSERT_EQ(events.size(), 3U);
    EXPECT_TRUE(events[0].isPress(MouseButton::right));
    EXPECT_EQ(events[0].cell(), (TextPos{4, 3}));
    EXPECT_EQ(events[1].kind, InputEvent::Kind::move);
    EXPECT_TRUE(events[2].isRelease(MouseButton::right));
    EXPECT_EQ(events[2].cell(), (TextPos{25, 80}));
}

}  // namespace
}  // namespace orvantis
