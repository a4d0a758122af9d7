#include "hosts/launch.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "hosts/terminal_host.h"
#include "hosts/window_host.h"
#include "os/fatal_signals.h"
#include "os/inherited_signals.h"
#include "os/posix_system.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

std::unique_ptr<Host> openHost(ShutdownSignals& shutdownSignals) {
    std::unique_ptr<Host> window = openWindowHost(shutdownSignals);
    return window ? std::move(window) : openTerminalHost(shutdownSignals);
}

/// When this returns or throws, the host is gone and the terminal is the user's again.
ProgramEnd runWithScreen(const std::function<ProgramEnd(Machine&)>& program, System& system,
                         ShutdownSignals& shutdownSignals) {
    const std::unique_ptr<Host> host = openHost(shutdownSignals);
    if (!host) {
        return {.exitStatus = EXIT_FAILURE,
                .diagnostic = toUtf8(
                    "ORVANTIS benötigt eine grafische Oberfläche oder ein Terminal, das TERM nennt."_cp)};
    }
    Machine machine(*host, system);
    try {
        ProgramEnd end = program(machine);
        host->present(machine.screen);
        return end;
    } catch (const ShutdownRequest&) {
        return {};
    }
}

}  // namespace

int runOnHost(const std::function<ProgramEnd(Machine&)>& program) {
    try {
        // Before anything is unblocked: a Ctrl+C that came while the program before handed over to this one
        // waits in the mask that it left, and would take its usual course at once.
        ShutdownSignals shutdownSignals;
        resetInheritedSignals(shutdownSignals.signals());
        // Before either host opens, so that a print job does not outlive the program in a window either.
        const FatalSignals fatalSignals;
        PosixSystem system;
        const ProgramEnd end = runWithScreen(program, system, shutdownSignals);
        if (!end.diagnostic.empty()) {
            std::fprintf(stderr, "%s\n", end.diagnostic.c_str());
        }
        if (!end.nextProgram.empty()) {
            system.replaceProgram(end.nextProgram, end.nextArguments);
        }
        return end.exitStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ORVANTIS: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace orvantis
