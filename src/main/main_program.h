// The life of the main program, from its checks at the start to the saving of the options at the end.
#pragma once

#include "platform/machine.h"

namespace orvantis {

ProgramEnd runMainProgram(Machine& machine);

}  // namespace orvantis
