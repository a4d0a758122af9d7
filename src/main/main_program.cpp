#include "main/main_program.h"

#include <cstdlib>
#include <new>
#include <optional>

#include "main/fatal_error_screen.h"
#include "main/main_level.h"
#include "package/data_directory.h"
#include "package/start_config_file.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr int leastFreeMemoryBytes = 108928;
constexpr int leastDosVersion = 320;

/// The reason is in UTF-8, for stderr.
ProgramEnd refuseToStart(Machine& machine, const std::string& reason) {
    machine.screen.text.write({1, 1}, toCodePage(reason), {});
    machine.beep();
    return {.exitStatus = EXIT_FAILURE, .diagnostic = reason};
}

std::optional<ProgramEnd> checkMachine(Machine& machine) {
    const MachineFacts facts = machine.system.facts();
    if (facts.freeMemoryBytes < leastFreeMemoryBytes) {
        constexpr auto reason = "Unzureichende Speicherkapazität im konventionellen Bereich ! "_cp;
        // Black on black: the figure is for whoever is asked for help, not for the user.
        machine.screen.text.write({1, 1 + lengthOf(reason)}, numberText(facts.freeMemoryBytes),
                                  {Colour::black});
        return refuseToStart(machine, toUtf8(reason));
    }
    if (facts.dosVersion < leastDosVersion) {
        return refuseToStart(machine, "ORVANTIS erfordert MS-DOS ab Version 3.20 ! ");
    }
    if (const std::optional<std::string> unfit = unfitDataDirectory(machine.system.environment("ORV_ROM"))) {
        return refuseToStart(machine, *unfit);
    }
    return std::nullopt;
}

ScreenMode detectGraphicsMode(const Host& host) {
    for (const ScreenMode mode : {ScreenMode::vga, ScreenMode::ega, ScreenMode::hercules, ScreenMode::cga}) {
        if (host.supports(mode)) {
            return mode;
        }
    }
    return ScreenMode::text;
}

/// The status tells a script that the settings of the run are lost, and stderr says so, with the cause where
/// the user has not been asked about it.
ProgramEnd endWithoutOptions(Machine& machine, std::string_view cause) {
    machine.setMode(ScreenMode::text);
    return {.exitStatus = EXIT_FAILURE, .diagnostic = concat("ORVANTIS: ", optionsLost, cause)};
}

/// Closing the window, or a signal, leaves nobody to ask whether to try again.
ProgramEnd shutDownUnasked(Machine& machine, const Session& session) {
    try {
        saveSessionOptions(machine, session);
    } catch (const RuntimeError& error) {
        return endWithoutOptions(machine, concat(' ', error.code(), ", ", error.what()));
    }
    machine.setMode(ScreenMode::text);
    return {};
}

/// The main level has saved the options, and ORVANT_2.CFG for the editor launcher.
ProgramEnd handOver(Machine& machine, const HandOver& next) {
    machine.showLoadingMessage();
    ProgramEnd end{.nextProgram = programFileName(machine.system, next.program)};
    if (next.editorHandoff) {
        // Another program may write the file before the launcher reads it, so the launcher is told itself.
        end.nextArguments.push_back(next.editorHandoff->filePath);
    }
    return end;
}

ProgramEnd runSession(Machine& machine, ScreenMode screenMode) {
    // What a program killed in the middle of a replacement has left is of no use to anyone.
    machine.files.removeOrphanedScratchFiles(getPackageDir(machine.system));
    Session session = loadStartData(machine, screenMode);
    MainLevelEnd end;
    try {
        end = runMainLevel(machine, session);
    } catch (const ShutdownRequest&) {
        // Closing the window is as good as a confirmed quit.
        return shutDownUnasked(machine, session);
    }
    if (end.next) {
        return handOver(machine, *end.next);
    }
    if (!end.optionsKept) {
        return endWithoutOptions(machine, "");
    }
    machine.setMode(ScreenMode::text);
    return {};
}

}  // namespace

ProgramEnd runMainProgram(Machine& machine) {
    machine.setMode(ScreenMode::text);
    if (const std::optional<ProgramEnd> refusal = checkMachine(machine)) {
        return *refusal;
    }
    ScreenMode screenMode = detectGraphicsMode(machine.host);
    try {
        // One data directory may serve a desktop and a terminal, where only the probe's finding holds.
        if (const std::optional<ScreenMode> forced = loadStartConfig(machine);
            forced && machine.host.supports(*forced)) {
            screenMode = *forced;
        }
        return runSession(machine, screenMode);
    } catch (const RuntimeError& error) {
        return handleFatalError(machine, screenMode, error);
    } catch (const std::bad_alloc& error) {
        return handleFatalError(machine, screenMode, {ErrorNumber::outOfMemory, error.what()});
    } catch (const std::exception& error) {
        return handleFatalError(machine, screenMode, {ErrorNumber::internalError, error.what()});
    }
}

}  // namespace orvantis
