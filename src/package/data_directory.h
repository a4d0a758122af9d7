// Where the programs find the user's files and each other. The read-only catalogues and the help texts are
// opened by their bare names, in the current directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace orvantis {

/// What to put before the name of a file of the data directory: the value of ORV_ROM and a backslash,
/// or nothing if that variable is not set.
std::string getPackageDir(const System& system);

/// ORVANT_2.CFG hands the editor launcher a path in the data directory on a line of its own, so the
/// directory's name can hold no control character. Nothing if the name is fit; else the reason, in UTF-8, on
/// one line.
std::optional<std::string> unfitDataDirectory(std::string_view path);

/// The path of a file of the data directory.
std::string dataPath(const System& system, std::string_view name);

enum class Program { main = 1, editorLauncher, paletteEditor };

/// "AT_ORV_1.EXE" and so on, with the edition prefix "XT_" on any machine but a PC/AT.
std::string programFileName(const System& system, Program program);

}  // namespace orvantis
