// OPTIONEN.MEM, the 66 lines that hold the options.
#pragma once

#include <string>
#include <string_view>

#include "package/options.h"
#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view optionsFile = "OPTIONEN.MEM";

/// A value that would reach outside a table, or that no dialog could have set and no chart could show,
/// is a RuntimeError. The title and the names of zone and twilight are passed over: they follow from the
/// rest.
Options decodeOptions(std::string_view bytes);
std::string encodeOptions(const Options& options, std::string_view activeChartTitle);

Options loadSessionOptions(const Machine& machine);

}  // namespace orvantis
