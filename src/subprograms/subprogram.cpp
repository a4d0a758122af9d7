#include "subprograms/subprogram.h"

#include "package/data_directory.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

std::string attempt(Machine& machine, const std::function<std::string(Machine&)>& work) {
    try {
        return work(machine);
    } catch (const RuntimeError& error) {
        return error.what();
    }
}

}  // namespace

ProgramEnd runSubprogram(Machine& machine, const std::function<std::string(Machine&)>& work) {
    ProgramEnd end;
    try {
        end.diagnostic = attempt(machine, work);
        machine.setMode(ScreenMode::text);
        const std::string mainProgram = programFileName(machine.system, Program::main);
        if (machine.files.exists(mainProgram)) {
            machine.showLoadingMessage();
            machine.input.pauseUntil(atOnce);  // the window may have been closed while an editor ran
            end.nextProgram = mainProgram;
        }
    } catch (const ShutdownRequest&) {
        // The user wants no more of ORVANTIS, but is still told what went wrong.
    }
    return end;
}

}  // namespace orvantis
