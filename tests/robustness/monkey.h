// A user who presses keys and clicks at random, with a liking for what the programs answer to.
#pragma once

#include <random>
#include <string>

#include "support/scripted_pc.h"

namespace orvantis {

/// The same seed makes the same gestures with every compiler.
class Monkey {
public:
    Monkey(ScriptedPc& pc, unsigned seed) : pc_(pc), random_(seed) {}

    /// A key, a click, a drag or a field's worth of typing. No button and no Alt is left down.
    void makeGesture();

    /// From 0 to `limit` - 1.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    /// The keys and the presses of a mouse button that its gestures have made.
    long eventCount() const { return eventCount_; }

private:
    template <typename Range>
    auto oneOf(const Range& range) {
        return *std::next(range.begin(), below(std::ssize(range)));
    }

    void useKeyboard();
    void useMouse();
    void fillField();
    void press(Key key);
    void holdAlt();
    Key likelyKey();
    std::string smallNumber();
    std::string wildText();
    Point anyPoint();
    Point pointOnSomething();
    bool inTextMode() const { return pc_.machine.screen.mode() == ScreenMode::text; }

    ScriptedPc& pc_;
    std::mt19937 random_;
    long eventCount_ = 0;
};

}  // namespace orvantis
