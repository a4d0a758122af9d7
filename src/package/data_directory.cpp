/*
 * Builds the file names under which the programs open the user's data and start each other, from
 * the environment and from facts about the machine. dataPath puts the result of getPackageDir
 * before a name, and the variable is asked again at each call, since nothing is kept here between
 * calls.
 */
#include "package/data_directory.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {

std::string getPackageDir(const System& system) {
    const std::string directory = system.environment("ORV_ROM");
    // An empty value stays empty, so that the name after it remains relative; a lone backslash
    // would turn it into a path from the root.
    return directory.empty() ? directory : directory + '\\';
}

std::optional<std::string> unfitDataDirectory(std::string_view path) {
    constexpr unsigned char firstPrintable = 0x20;
    constexpr unsigned char del = 0x7F;
    const auto isControl = [](unsigned char byte) { return byte < firstPrintable || byte == del; };
    if (std::ranges::none_of(path, isControl)) {
        return std::nullopt;
    }
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string shown;
    for (const unsigned char byte : path) {
        // A tab, byte 9, comes out as \x09: 9 / 16 picks the digit 0 and 9 % 16 the digit 9. Bytes
        // from 0x80 up pass unchanged, as the unsigned type keeps them above firstPrintable.
        shown += isControl(byte) ? concat("\\x", hexDigits[byte / 16], hexDigits[byte % 16])
                                 : std::string(1, static_cast<char>(byte));
    }
    return concat(toUtf8("Der Name des Datenverzeichnisses darf kein Steuerzeichen enthalten: "_cp), '"',
                  shown, '"');
}

std::string dataPath(const System& system, std::string_view name) {
    return concat(getPackageDir(system), name);
}

std::string programFileName(const System& system, Program program) {
    constexpr int modelByteOfPcAt = 0xFC;
    const std::string_view editionPrefix = system.facts().modelByte == modelByteOfPcAt ? "AT_" : "XT_";
    return concat(editionPrefix, "ORV_", std::to_string(static_cast<int>(program)), ".EXE");
}

}  // namespace orvantis
