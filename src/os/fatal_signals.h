// The signals whose usual course ends the program at once, from SIGQUIT and SIGSEGV to SIGXFSZ. Nothing is
// unwound then, so without this a print job would outlive the program, and the user's terminal would stay
// raw, in the alternate screen and reporting the mouse.
#pragma once

#include <csignal>
#include <string_view>
#include <vector>

#include <termios.h>

namespace orvantis {

/// While one exists, each of these signals first kills the child group that is named for it, gives the
/// terminal back while a `TerminalRescue` guards it, and then takes its usual course, with the status that
/// the shell expects of it. A signal that is ignored or has a handler of another's (a profiler's, a
/// sanitizer's) is left to that. There is at most one at a time, made before any host opens, whichever it is.
class FatalSignals {
public:
    FatalSignals();
    FatalSignals(const FatalSignals&) = delete;
    FatalSignals& operator=(const FatalSignals&) = delete;
    ~FatalSignals();

private:
    std::vector<int> taken_;
    bool ownStack_ = false;
};

/// What a terminal host gives a fatal signal to put the terminal back as it was. There is at most one at a
/// time.
class TerminalRescue {
public:
    /// `restoringBytes` undo all that the program may have sent to the terminal on standard output;
    /// `userModes` are the terminal's modes from before.
    TerminalRescue(std::string_view restoringBytes, const termios& userModes);
    TerminalRescue(const TerminalRescue&) = delete;
    TerminalRescue& operator=(const TerminalRescue&) = delete;
    ~TerminalRescue() { guard(false); }

    /// Only while the terminal is the program's: a child's screen, or the shell's, is not touched.
    void guard(bool guarding);

    /// The bytes may change while it guards, once the terminal's capabilities are known.
    void restoreWith(std::string_view restoringBytes);
};

}  // namespace orvantis
