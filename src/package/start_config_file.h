// ORVANT_1.CFG, by which the user can force a graphics mode. No program writes it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view startConfigFile = "ORVANT_1.CFG";

/// The mode is the first of three items, as in `9,"EGA",0`. A number that names no mode is a RuntimeError.
ScreenMode decodeStartConfig(std::string_view bytes);

/// Nothing if there is no such file.
std::optional<ScreenMode> loadStartConfig(const Machine& machine);

}  // namespace orvantis
