/*
 * Each gesture is one weighted draw between mouse, field typing, Alt and plain keys, steered by
 * what the screen shows at that moment. Mouse clicks look the screen up first: control characters
 * in text mode, small round spots in graphics. Everything is drawn from one generator, and some
 * draws happen only in certain screen states, so a seed replays the same gestures only while the
 * program under test behaves the same. Adding, removing or reordering a draw changes what follows
 * it for every seed.
 */
#include "monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "text/code_page.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using enum Key;

/// With little patience the monkey types ahead into pauses; with much, it watches an animation.
constexpr auto patiences = std::to_array<Duration>({0ms, 10ms, 10ms, 30ms, 30ms, 100ms, 100ms, 600ms});

// Repeated entries are weights, since oneOf() picks by position: Enter has 2 chances in 13 here,
// Space 1.
constexpr std::array textKeys{enter, enter, tab,  tab,   shiftTab, space,   up,
                              down,  down,  left, right, pageUp,   pageDown};
// likelyKey() draws from this list one time in ten, so Escape, 2 entries of 15, makes up only 1 in
// 75 of its keys in text mode.
constexpr std::array rareTextKeys{home,   end, del, insert, backspace, keyOf('+'), keyOf('-'), escape,
                                  escape, f1,  f2,  f3,     f4,        f5,         f6};
constexpr std::array graphicsKeys{enter, enter, escape, escape, escape, tab, up, down, down, left,
                                  right, right, f1,     f5,     f6,     f7,  f8, f9,   f10};
constexpr std::string_view graphicsLetters = "++--**/TCSFIMJN";

// The limits of the fields, their neighbours, and what no field expects.
constexpr std::array numbers{"0",    "1",     "-1",       "0.1",  "5",         "10",       "12",  "-11",
                             "30",   "60",    "88",       "89.9", "90",        "-90",      "180", "-180",
                             "359",  "360",   "365",      "999",  "-0",        ".",        "1e9", "1e-9",
                             "1e99", "32768", "99999999", "-0.5", "5373484.4", "2299160.5"};
constexpr std::array datesAndTimes{"01.01.-4712", "31.12.-0501", "29.02.+0000", "04.10.+1582", "10.10.+1582",
                                   "31.12.+1849", "31.12.+2150", "31.12.+4499", "31.12.+9999", "00:00:00",
                                   "23:59:59",    "24:00:00",    "12:00",       "23:59"};
constexpr std::array names{"Orion", "uma", "Großer Bär", "Oktant", "BERLIN", " ", "\"", "a,b|c"};

/// By what they look like, so that the one planet is clicked as often as all the white stars together.
using Targets = std::map<int, std::vector<Point>>;

/// Buttons, boxes and the arrows of scroll bars.
Targets controlsOn(const TextScreen& screen) {
    Targets targets;
    forEachCell(wholeTextScreen, [&](TextPos cell) {
        const char character = screen.at(cell).character;
        if (std::string_view("<([\x18\x19").find(character) != std::string_view::npos) {
            targets[character].push_back(mousePointOf(cell));
        }
    });
    return targets;
}

// A spot's arms are equally long to the left and right, equally long up and down, and no taller
// than wide. A spot 5 pixels wide and 3 high has arms of 2 and 1 and passes at its middle; one
// pixel to the right the arms are 1 and 3, which fails. A lone pixel passes with four arms of 0,
// while a row of even width has no centre.
bool isCentreOfSpot(const Canvas& canvas, Point centre) {
    constexpr int largestRadius = 6;
    const auto reach = [&](Point step) {
        int length = 0;
        // The count may reach 7, one more than the largest radius, which is how a longer line is
        // told from a spot that just fits.
        for (Point point = centre + step; length <= largestRadius && canvas.at(point) == canvas.at(centre);
             point = point + step) {
            ++length;
        }
        return length;
    };
    const int right = reach({1, 0});
    if (right > largestRadius || right != reach({-1, 0})) {
        return false;
    }
    const int down = reach({0, 1});
    return down <= right && down == reach({0, -1});
}

/// An object answers only to a click on its very pixel.
Targets spotsOn(const Canvas& canvas) {
    Targets targets;
    const int width = canvas.bounds().width();
    for (int index = 0; const Colour colour : canvas.pixels()) {
        if (colour != Colour::black && isCentreOfSpot(canvas, {index % width, index / width})) {
            targets[colourNumber(colour)].push_back({index % width, index / width});
        }
        ++index;
    }
    return targets;
}

}  // namespace

// The chances apply in turn, not side by side. With a mouse and a visible cursor, 1/4 of gestures
// use the mouse, 1/3 of the remaining 3/4, again 1/4, fill fields, and half are left for the keys.
void Monkey::makeGesture() {
    pc_.patience = oneOf(patiences);
    if (pc_.host.hasMouse && below(4) == 0) {
        useMouse();
    } else if (pc_.machine.screen.text.cursor() && below(3) == 0) {
        fillField();
    } else if (inTextMode() && below(10) == 0) {
        holdAlt();
    } else {
        useKeyboard();
    }
}

void Monkey::useKeyboard() {
    // One key in ten is an arbitrary character code from 1 to 255; adding 1 keeps 0 out.
    const Key key = below(10) == 0 ? keyOf(static_cast<char>(1 + below(255))) : likelyKey();
    // The loop runs once more than `repeats`, so 0 still presses the key once and a burst has 1 to
    // 20 presses.
    for (int repeats = below(12) == 0 ? below(20) : 0; repeats >= 0; --repeats) {
        press(key);
    }
    if (key == f8) {
        fillField();
    }
}

Key Monkey::likelyKey() {
    if (inTextMode()) {
        return below(10) == 0 ? oneOf(rareTextKeys) : oneOf(textKeys);
    }
    return below(2) == 0 ? keyOf(oneOf(graphicsLetters)) : oneOf(graphicsKeys);
}

void Monkey::press(Key key) {
    ++eventCount_;
    pc_.press(key);
}

void Monkey::holdAlt() {
    using Kind = InputEvent::Kind;
    pc_.send({.kind = Kind::altDown});
    // The count may be 0, which makes a bare tap of Alt.
    for (int count = below(3); count > 0; --count) {
        press(altKey(oneOf(std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ123"))));
    }
    pc_.send({.kind = below(8) == 0 ? Kind::altLost : Kind::altUp});
}

/// Goes on through the fields that follow, since a dialog is accepted only when all of them are right.
void Monkey::fillField() {
    // Drawn once for all the fields: drawn for each, three fields would all be tame only 1 time in
    // 8.
    const bool tame = below(2) == 0;
    for (int fields = 1 + below(3); fields > 0; --fields) {
        press(home);
        press(ctrlEnd);
        // The conversion to the code page comes first because an umlaut is two bytes in UTF-8 and
        // would otherwise arrive as two keys.
        for (const char character : tame ? smallNumber() : toCodePage(wildText())) {
            press(keyOf(character));
        }
        press(fields > 1 ? tab : enter);
    }
}

std::string Monkey::smallNumber() {
    // The limit is drawn before the number, which favours small ones: 1 comes up in about 11 of
    // 100 draws, 90 in 1 of 270.
    return std::to_string(1 + below(oneOf(std::array{4, 12, 90})));
}

std::string Monkey::wildText() {
    switch (below(6)) {
        case 0:
        case 1: return oneOf(datesAndTimes);
        case 2: return oneOf(names);
        default: return oneOf(numbers);
    }
}

void Monkey::useMouse() {
    const MouseButton button = below(12) == 0 ? MouseButton::right : MouseButton::left;
    ++eventCount_;
    pc_.mouseDown(below(2) == 0 ? anyPoint() : pointOnSomething(), button);
    if (below(5) == 0) {
        pc_.moveMouse(anyPoint());
        if (below(3) == 0) {
            press(likelyKey());
        }
    }
    // The screen may have a smaller mode by now, and a host reports no position off the screen.
    const ModeGeometry screen = geometryOf(pc_.machine.screen.mode());
    const Point position = pc_.machine.input.mousePosition();
    pc_.mouseUp({std::min(position.x, screen.width - 1), std::min(position.y, screen.height - 1)}, button);
}

Point Monkey::anyPoint() {
    const ModeGeometry screen = geometryOf(pc_.machine.screen.mode());
    // Braces evaluate from left to right, so x is drawn before y with every compiler; function
    // arguments would give no such order.
    return {below(screen.width), below(screen.height)};
}

Point Monkey::pointOnSomething() {
    const Screen& screen = pc_.machine.screen;
    const Targets targets = inTextMode() ? controlsOn(screen.text) : spotsOn(screen.canvas);
    // The test for empty must come first, since below(0) would divide by zero. The lists inside
    // are never empty, as a key is only made together with its first point.
    return targets.empty() ? anyPoint() : oneOf(oneOf(targets).second);
}

}  // namespace orvantis
