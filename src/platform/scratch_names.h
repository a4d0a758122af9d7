// The names of the scratch files that a replacement writes beside the file that it replaces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace orvantis {

/// Hidden, so that no file list shows it, and made for its process and a random number:
/// ".ORTE.DAT.atlas-<the boot id's 32 digits>-4026531836-4711-81723-00c0ffee00c0ffee.tmp" for "ORTE.DAT".
std::string scratchPathBeside(const std::string& path, const ProcessIdentity& writer, std::uint64_t random);

/// Whether the bare name is that of a scratch file, made by this version or an earlier one.
bool isScratchName(std::string_view name);

/// Who made the scratch file of that name, or nothing if an earlier version did and did not say. Earlier
/// versions named no boot id, which is then empty.
std::optional<ProcessIdentity> scratchWriter(std::string_view name);

}  // namespace orvantis
