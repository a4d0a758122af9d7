#include "hosts/launch.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "hosts/terminal_host.h"
#include "hosts/window_host.h"
#include "os/inherited_signals.h"
#include "os/posix_system.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

std::unique_ptr<Host> openHost() {
    std::unique_ptr<Host> window = openWindowHost();
    return window ? std::move(window) : openTerminalHost();
}

/// When this returns or throws, the host is gone and the terminal is the user's again.
ProgramEnd runWithScreen(const std::function<ProgramEnd(Machine&)>& program, System& system) {
    const std::unique_ptr<Host> host = openHost();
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
    resetInheritedSignals();
    try {
        PosixSystem system;
        const ProgramEnd end = runWithScreen(program, system);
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
