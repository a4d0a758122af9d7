// The signals whose usual course ends the program at once, from SIGQUIT and SIGSEGV to SIGXFSZ. Nothing is
// unwound then, so without this the user's terminal would stay raw, in the alternate screen and reporting
// the mouse.
#pragma once

#include <csignal>
#include <string_view>
#include <vector>

#include <termios.h>

namespace orvantis {

/// While one exists, each of these signals first gives the terminal back and then takes its usual course,
/// with the status that the shell expects of it. A signal that is ignored or has a handler of another's
/// (a profiler's, a sanitizer's) is left to that. There is at most one at a time.
class FatalSignals {
public:
    /// `restoringBytes` undo all that the program may have sent to the terminal on standard output;
    /// `userModes` are the terminal's modes from before.
    FatalSignals(std::string_view restoringBytes, const termios& userModes);
    FatalSignals(const FatalSignals&) = delete;
    FatalSignals& operator=(const FatalSignals&) = delete;
    ~FatalSignals();

    /// Only while the terminal is the program's: a child's screen, or the shell's, is not touched.
    void guard(bool guarding);

    /// The bytes may change while it guards, once the terminal's capabilities are known.
    void restoreWith(std::string_view restoringBytes);

private:
    std::vector<int> taken_;
    bool ownStack_ = false;
};

}  // namespace orvantis
