// What a program inherits of signals from whoever starts it.
#pragma once

namespace orvantis {

/// Sets back what would break the program. A launcher or service may leave SIGCHLD ignored, and exec keeps
/// that: the kernel then reaps each child itself, and how it ended is lost. A mask may block the signals
/// that the program waits for, or that end it. An ignored SIGHUP (nohup), SIGINT (a job in the background)
/// or SIGPIPE is a choice of the starter's, and stays.
void resetInheritedSignals();

/// Before another program is started in this one's place: a signal that has been kept waiting ends this one
/// first, as it would have without the wait.
void unblockAllSignals();

}  // namespace orvantis
