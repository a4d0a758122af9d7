#include "subprograms/standard_files.h"

#include <array>
#include <filesystem>

#include "package/deep_sky_file.h"
#include "package/delta_t_file.h"
#include "package/location_file.h"
#include "package/options_file.h"

namespace orvantis {
namespace {

namespace fs = std::filesystem;

struct StandardFile {
    std::string_view mask;
    std::string_view copyName;  ///< The name in the data directory, if it is not that of the original.
};

constexpr std::array<StandardFile, 6> standardFiles{{{optionsFile},
                                                     {locationFile},
                                                     {deltaTFile},
                                                     {"*.PAL"},
                                                     {"DEMO_?.PRG"},
                                                     {deepSkyCatalogueFile, deepSkyOfDateFile}}};

bool isThere(const Files& files, const std::string& path) {
    return files.exists(path) || fs::is_symlink(fs::symlink_status(path));
}

}  // namespace

void copyMissingStandardFiles(Files& files, const std::string& dataDirectory) {
    for (const auto& [mask, copyName] : standardFiles) {
        for (const std::string& name : files.find(mask)) {
            const std::string target =
                files.hostPath((fs::path(dataDirectory) / (copyName.empty() ? name : copyName)).string());
            if (!isThere(files, target)) {
                files.replace(target, files.read(name));
            }
        }
    }
}

}  // namespace orvantis
