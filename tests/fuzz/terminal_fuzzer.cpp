// libFuzzer's input is both what a terminal sends and where the reads end: the bytes come in pieces of the
// lengths that the input chooses, and between two pieces the host may have waited long enough to decide. A
// burst between two such pauses must decode the same, however it is cut, and every event must be one that a
// program can take. scripts/fuzz runs this beside the file fuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "hosts/terminal_decoder.h"
#include "platform/text_screen.h"

namespace orvantis {
namespace {

using Kind = InputEvent::Kind;

constexpr const char* corpus = "terminal";

std::vector<InputEvent> taken(TerminalDecoder& decoder) {
    std::vector<InputEvent> events;
    while (const std::optional<InputEvent> event = decoder.takeEvent()) {
        events.push_back(*event);
    }
    return events;
}

bool areSame(const InputEvent& one, const InputEvent& other) {
    return one.kind == other.kind && one.key == other.key && one.button == other.button &&
           one.position == other.position;
}

void pause(TerminalDecoder& decoder) {
    if (decoder.undecided()) {
        decoder.decide();
    }
    if (decoder.undecided()) {
        throw std::logic_error("a pause left bytes undecided");
    }
}

/// Keys are real keys, the mouse is on the screen, and Alt frames exactly one key.
void checkEvents(const std::vector<InputEvent>& events) {
    for (std::size_t at = 0; at < events.size(); ++at) {
        const InputEvent& event = events[at];
        const bool framed = at >= 1 && events[at - 1].kind == Kind::altDown;
        const bool framing = at + 1 < events.size() && events[at + 1].kind == Kind::altUp;
        const bool wellFormed = [&] {
            switch (event.kind) {
                case Kind::key: return event.key != Key::none && framed == framing;
                case Kind::press:
                case Kind::release:
                case Kind::move: return wholeTextScreen.contains(event.cell());
                case Kind::altDown: return at + 2 < events.size() && events[at + 1].kind == Kind::key;
                case Kind::altUp: return at >= 2 && events[at - 1].kind == Kind::key;
                case Kind::altLost: return false;
            }
            return false;
        }();
        if (!wellFormed) {
            throw std::logic_error("event " + std::to_string(at) + " is malformed");
        }
    }
}

void decodeInPieces(FuzzedDataProvider& input) {
    constexpr std::size_t longestPiece = 40;
    TerminalDecoder cut;
    TerminalDecoder whole;
    std::string burst;
    while (input.remaining_bytes() > 0) {
        const std::string piece =
            input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(1, longestPiece));
        cut.feed(piece);
        burst += piece;
        if (input.ConsumeBool() || input.remaining_bytes() == 0) {
            whole.feed(burst);
            burst.clear();
            pause(cut);
            pause(whole);
            const std::vector<InputEvent> events = taken(cut);
            if (!std::ranges::equal(events, taken(whole), areSame)) {
                throw std::logic_error("where the bytes were cut changed what they mean");
            }
            checkEvents(events);
        }
    }
}

/// The sequences of every kind, to begin from.
void writeCorpus() {
    const std::vector<std::string> seeds{
        "a\x1B[A\x1BOP\x1B[11~\x1B[[A\x1B[1;5F\x1B[8^\x1B\x1B[Z",
        "\x1B[<0;80;25M\x1B[<0;80;25m\x1B[<34;200;60M\x1B[M !!",
        "\x1B\x1Bx\x1B\r\xC3\xA4\xE2\x82\xAC\xE2\x99\xAA\b\x7F",
    };
    std::filesystem::create_directory(corpus);
    int number = 0;
    for (const std::string& seed : seeds) {
        std::ofstream(std::string(corpus) + "/seed" + std::to_string(++number), std::ios::binary) << seed;
    }
}

}  // namespace
}  // namespace orvantis

/// Without ORV_FUZZ, the program only makes its corpus folder.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (std::getenv("ORV_FUZZ") == nullptr) {
        orvantis::writeCorpus();
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    orvantis::decodeInPieces(input);
    return 0;
}
