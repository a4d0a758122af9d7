// What the two sub-programs share: whatever happens in them, the main program comes back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view accessDenied = "Dateizugriff verweigert !";

/// `work` returns a line for stderr, or nothing to say. A RuntimeError only cuts it short;
/// after a ShutdownRequest no program is started.
ProgramEnd runSubprogram(Machine& machine, const std::function<std::string(Machine&)>& work);

}  // namespace orvantis
