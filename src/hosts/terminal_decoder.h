// From the bytes that a terminal sends to keys and mouse events. It knows the sequences of xterm and its
// kin, rxvt and the Linux console all at once, because TERM is too often wrong about them.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_event.h"

namespace orvantis {

class TerminalDecoder {
public:
    /// The bytes may end anywhere, also within a sequence.
    void feed(std::string_view bytes);

    /// Whether the last bytes are a key of their own, such as Esc, or else the beginning of a sequence or a
    /// character.
    bool undecided() const { return !pending_.empty(); }

    /// To be called when nothing has followed them for a moment: a lone Esc or Alt key is taken, and a
    /// sequence that was broken off is dropped, so that it cannot swallow the next key.
    void decide();

    std::optional<InputEvent> takeEvent();

private:
    // Each decodes the beginning of its bytes and returns the length of that, or 0 if it is incomplete.
    std::size_t decodeCharacter(std::string_view bytes);
    std::size_t decodeEscape(std::string_view bytes);
    std::size_t decodeSequence(std::string_view bytes);

    void addMouseReport(std::string_view parameters, bool released);
    void addKey(Key key);
    void addAltKey(Key key);

    std::string pending_;
    std::deque<InputEvent> events_;
};

}  // namespace orvantis
