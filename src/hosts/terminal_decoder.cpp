/*
 * Turns a terminal's byte stream into input events. feed() appends to pending_ and decodes from
 * its front, where each decoder returns the number of bytes it used up; 0 leaves the rest waiting
 * for more bytes or for decide(). Finished events queue in events_ until takeEvent() fetches them,
 * oldest first.
 */
#include "hosts/terminal_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <vector>

#include "platform/text_screen.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using Kind = InputEvent::Kind;

constexpr char escape = '\x1B';

struct KeySequences {
    Key key;
    std::string_view spellings;  ///< What follows the escape character; blanks separate the alternatives.
};

// A spelling must match the whole sequence, final character included. One with modifiers that is
// not listed, such as "[1;5A", gives no key.
constexpr auto keySequences = std::to_array<KeySequences>({
    {Key::up, "[A OA"},
    {Key::down, "[B OB"},
    {Key::right, "[C OC"},
    {Key::left, "[D OD"},
    {Key::home, "[H OH [1~ [7~"},
    {Key::end, "[F OF [4~ [8~"},
    {Key::ctrlEnd, "[1;5F [4;5~ [8^"},
    {Key::insert, "[2~"},
    {Key::del, "[3~"},
    {Key::pageUp, "[5~"},
    {Key::pageDown, "[6~"},
    {Key::shiftTab, "[Z \t"},
    {Key::enter, "OM"},
    {Key::f1, "OP [11~ [[A"},
    {Key::f2, "OQ [12~ [[B"},
    {Key::f3, "OR [13~ [[C"},
    {Key::f4, "OS [14~ [[D"},
    {Key::f5, "[15~ [[E"},
    {Key::f6, "[17~"},
    {Key::f7, "[18~"},
    {Key::f8, "[19~"},
    {Key::f9, "[20~"},
    {Key::f10, "[21~"},
});

Key keyOfSequence(std::string_view sequence) {
    for (const auto& [key, spellings] : keySequences) {
        if (std::ranges::count(split(spellings, ' '), sequence) > 0) {
            return key;
        }
    }
    return Key::none;
}

Key keyOfCharacter(char32_t character) {
    switch (character) {
        case U'\b':
        case U'\x7F': return Key::backspace;
        case U'\t': return Key::tab;
        case U'\n':
        case U'\r': return Key::enter;
        default: break;
    }
    // The pictures of the control codes are left out too: a pasted note sign must not act as Enter.
    const Key key = keyOf(codeOf(character).value_or('\0'));
    return characterOf(key) ? key : Key::none;
}

// Without digits, or when the number overflows, from_chars() leaves the 0 in place.
int numberOf(std::string_view digits) {
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

void TerminalDecoder::feed(std::string_view bytes) {
    pending_ += bytes;
    while (!pending_.empty()) {
        const std::size_t length =
            pending_.front() == escape ? decodeEscape(pending_) : decodeCharacter(pending_);
        if (length == 0) {
            return;
        }
        pending_.erase(0, length);
    }
}

// Two pending bytes after an escape can only be Esc with "[" or "O", since decodeEscape() settles
// every other pair at once. Anything longer, or an unfinished UTF-8 character, is dropped.
void TerminalDecoder::decide() {
    if (pending_.starts_with(escape)) {
        if (pending_.size() == 1) {
            addKey(Key::escape);
        } else if (pending_.size() == 2) {
            addAltKey(altKey(pending_[1]));
        }
    }
    pending_.clear();
}

std::optional<InputEvent> TerminalDecoder::takeEvent() {
    if (events_.empty()) {
        return std::nullopt;
    }
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

std::size_t TerminalDecoder::decodeCharacter(std::string_view bytes) {
    std::string_view rest = bytes;
    const char32_t character = takeUtf8Character(rest);
    // The leading one bits of the first byte tell the length in UTF-8: 0xE2 is 11100010, so three
    // bytes, while ASCII gives 0 and never waits.
    const int announcedLength = std::countl_one(static_cast<unsigned char>(bytes.front()));
    if (rest.empty() && lengthOf(bytes) < announcedLength) {
        return 0;
    }
    addKey(keyOfCharacter(character));
    return bytes.size() - rest.size();
}

std::size_t TerminalDecoder::decodeEscape(std::string_view bytes) {
    if (bytes.size() == 1) {
        return 0;
    }
    if (bytes[1] == '[' || bytes[1] == 'O') {
        return decodeSequence(bytes);
    }
    // Tab is the only spelling of a single character, so this finds just Shift+Tab.
    if (const Key key = keyOfSequence(bytes.substr(1, 1)); key != Key::none) {
        addKey(key);
        return 2;
    }
    if (const Key key = altKey(bytes[1]); key != Key::none) {
        addAltKey(key);
        return 2;
    }
    // Only the escape is used up; the byte after it is decoded afresh in the next round of feed().
    addKey(Key::escape);
    return 1;
}

std::size_t TerminalDecoder::decodeSequence(std::string_view bytes) {
    // A terminal that cannot report the mouse in the form asked for sends three raw bytes: no keys.
    if (bytes.substr(1).starts_with("[M")) {
        // Escape, "[M" and the three raw bytes. Without this case "M" would end the sequence and
        // the three would be typed as characters.
        constexpr std::size_t reportLength = 6;
        return bytes.size() < reportLength ? 0 : reportLength;
    }
    // Finds the final character. "[" counts as a parameter for the Linux console's F1, "[[A": the
    // search from index 2 passes the second bracket and stops at "A", index 3, so the spelling
    // looked up is bytes 1 to 3 and the length is 4.
    const std::size_t last = bytes.find_first_not_of("0123456789;:<=>?[", 2);
    if (last == std::string_view::npos) {
        return 0;
    }
    if (bytes[last] == escape) {
        return last;  // broken off by the next one
    }
    if (bytes[2] == '<') {
        addMouseReport(bytes.substr(3, last - 3), bytes[last] == 'm');
    } else {
        // An unknown sequence adds no key but is still used up whole, so its characters do not
        // appear as typed ones.
        addKey(keyOfSequence(bytes.substr(1, last)));
    }
    return last + 1;
}

/// The parameters are "code;column;row".
void TerminalDecoder::addMouseReport(std::string_view parameters, bool released) {
    constexpr int leftCode = 0;
    constexpr int rightCode = 2;
    constexpr int modifierBits = 4 | 8 | 16;
    constexpr int motionBit = 32;

    const std::vector<std::string_view> fields = split(parameters, ';');
    if (fields.size() != 3) {
        return;
    }
    // With Ctrl held the right button reports 18, which is 2 + 16, and becomes 2 again. The middle
    // button's 1 and the wheel's codes from 64 match neither button below and add no event.
    const int code = numberOf(fields[0]) & ~modifierBits;
    // Reports count from 1, and a position beyond the text screen in a larger terminal is moved to
    // its edge.
    const Point position = mousePointOf({.row = std::clamp(numberOf(fields[2]), 1, textRows),
                                         .col = std::clamp(numberOf(fields[1]), 1, textColumns)});
    if ((code & motionBit) != 0) {
        events_.push_back({.kind = Kind::move, .position = position});
    } else if (code == leftCode || code == rightCode) {
        events_.push_back({.kind = released ? Kind::release : Kind::press,
                           .button = code == leftCode ? MouseButton::left : MouseButton::right,
                           .position = position});
    }
}

void TerminalDecoder::addKey(Key key) {
    if (key != Key::none) {
        events_.push_back({.key = key});
    }
}

void TerminalDecoder::addAltKey(Key key) {
    if (key != Key::none) {
        // The bytes carry no press or release of Alt itself, so both are supplied around the key.
        events_.insert(events_.end(), {{.kind = Kind::altDown}, {.key = key}, {.kind = Kind::altUp}});
    }
}

}  // namespace orvantis
