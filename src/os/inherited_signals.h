// What a program inherits of signals from whoever starts it.
#pragma once

#include <csignal>

namespace orvantis {

/// Sets back what would break the program. A launcher or service may leave SIGCHLD ignored, and exec keeps
/// that: the kernel then reaps each child itself, and how it ended is lost. A mask may block the signals
/// that end the program, or that it waits for; all but `watched` are unblocked. Those stay blocked, as a
/// `SignalWatch` has taken them over: one that the program before left waiting is taken as it would have
/// been taken there. An ignored SIGHUP (nohup), SIGINT (a job in the background) or SIGPIPE is a choice of
/// the starter's, and stays.
void resetInheritedSignals(const sigset_t& watched);

/// For a program that watches none.
void resetInheritedSignals();

}  // namespace orvantis
