#include "package/data_directory.h"

#include "text/strings.h"

namespace orvantis {

std::string getPackageDir(const System& system) {
    const std::string directory = system.environment("ORV_ROM");
    return directory.empty() ? directory : directory + '\\';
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
