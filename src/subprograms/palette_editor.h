// AT_ORV_3.EXE: edits the 16 colours of the active palette file.
#pragma once

#include "platform/machine.h"

namespace orvantis {

ProgramEnd runPaletteEditorProgram(Machine& machine);

}  // namespace orvantis
