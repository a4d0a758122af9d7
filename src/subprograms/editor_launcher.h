// AT_ORV_2.EXE: runs the user's editor on the file that its main program chose.
#pragma once

#include <string>
#include <vector>

#include "platform/machine.h"

namespace orvantis {

/// The file is the first of the arguments that the main program hands over. One started by hand, without,
/// edits the file that ORVANT_2.CFG names; that may be another program's choice since.
ProgramEnd runEditorLauncherProgram(Machine& machine, const std::vector<std::string>& arguments);
ProgramEnd runEditorLauncherProgram(Machine& machine);

}  // namespace orvantis
