// AT_ORV_2.EXE: runs the user's editor on the file that ORVANT_2.CFG names.
#pragma once

#include "platform/machine.h"

namespace orvantis {

ProgramEnd runEditorLauncherProgram(Machine& machine);

}  // namespace orvantis
