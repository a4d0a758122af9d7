// probe <log file>
// A small program for driving the real hosts. It logs every event, and some keys are commands:
// F2 ends it with status 3, F3 fails, F4 starts NEXT.EXE in its place, F5 runs ./child,
// F6 and F7 show VGA and Hercules graphics, F8 places and confines the mouse, F9 beeps and shows the text
// cursor.

#include <fstream>
#include <stdexcept>

#include "hosts/launch.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string describe(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const std::string button = event.button == MouseButton::left ? "left " : "right ";
    const std::string place = concat(std::to_string(event.position.x), ' ', std::to_string(event.position.y));
    switch (event.kind) {
        case Kind::key: return "key " + std::to_string(static_cast<int>(event.key));
        case Kind::press: return "press " + button + place;
        case Kind::release: return "release " + button + place;
        case Kind::move: return "move " + place;
        case Kind::altDown: return "altDown";
        case Kind::altUp: return "altUp";
        case Kind::altLost: break;
    }
    return "altLost";
}

void runChild(Machine& machine, std::ostream& log) {
    machine.host.suspend();
    const bool succeeded = machine.system.run({.arguments = {"./child"}});
    machine.host.resume();
    log << (succeeded ? "child succeeded" : "child failed") << std::endl;
}

ProgramEnd logEvents(Machine& machine, std::ostream& log) {
    machine.screen.text.write({1, 1}, "╔═ Dämmerung ▲"_cp, {Colour::yellow, Colour::blue});
    machine.screen.text.write({25, 77}, "Ende", {Colour::darkGrey, Colour::black});
    log << (machine.host.supports(ScreenMode::vga) ? "ready in a window" : "ready in a terminal")
        << std::endl;
    while (true) {
        const InputEvent event = machine.input.wait();
        log << describe(event) << std::endl;
        switch (event.key) {
            case Key::f2: return {.exitStatus = 3, .diagnostic = "last words"};
            case Key::f3: throw std::logic_error("out of order");
            case Key::f4: return {.nextProgram = "NEXT.EXE"};
            case Key::f5: runChild(machine, log); break;
            case Key::f6: machine.setMode(ScreenMode::vga); break;
            case Key::f7: machine.setMode(ScreenMode::hercules); break;
            case Key::f8:
                machine.input.placeMouse({100, 50});
                machine.screen.mouseCursor.limits = Rect{0, 0, 200, 100};
                break;
            case Key::f9:
                machine.beep();
                machine.screen.text.showCursor({{2, 1}, TextCursor::Shape::block});
                break;
            default: break;
        }
    }
}

}  // namespace
}  // namespace orvantis

int main(int argc, char** argv) {
    using namespace orvantis;
    std::ofstream log(argc > 1 ? argv[1] : "/dev/null");
    return runOnHost([&](Machine& machine) {
        try {
            return logEvents(machine, log);
        } catch (const ShutdownRequest&) {
            log << "shutdown" << std::endl;
            throw;
        }
    });
}
