#include "subprograms/standard_files.h"

#include <array>
#include <cstdint>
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
    std::string_view copyName;  ///< The name in the data directory, where it differs from the package's.
};

constexpr std::array<StandardFile, 6> standardFiles{{{optionsFile},
                                                     {locationFile},
                                                     {deltaTFile},
                                                     {"*.PAL"},
                                                     {"DEMO_?.PRG"},
                                                     {deepSkyCatalogueFile, deepSkyOfDateFile}}};

/// A copy that is byte for byte what an earlier package shipped has never been changed by its user, so the
/// starter may bring it up to date. That TDT_UT.DIF held only the years -720 to 2050.
struct EarlierEdition {
    std::string_view name;
    std::size_t size = 0;
    std::uint64_t fingerprint = 0;  ///< FNV-1a of 64 bits
};

constexpr std::array<EarlierEdition, 1> earlierEditions{{{deltaTFile, 16592, 0x24b297cc4a901287}}};

std::uint64_t fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

/// A link is the user's own doing, wherever it leads.
bool isEarlierEdition(const Files& files, std::string_view name, const std::string& path) {
    if (files.isLink(path) || !files.exists(path)) {
        return false;
    }
    for (const EarlierEdition& edition : earlierEditions) {
        if (edition.name == name) {
            const std::string bytes = files.read(path);
            return bytes.size() == edition.size && fingerprintOf(bytes) == edition.fingerprint;
        }
    }
    return false;
}

}  // namespace

void copyMissingStandardFiles(Files& files, const std::string& dataDirectory) {
    for (const auto& [mask, copyName] : standardFiles) {
        for (const std::string& name : files.find(mask)) {
            const std::string target =
                files.hostPath((fs::path(dataDirectory) / (copyName.empty() ? name : copyName)).string());
            if (!files.isTaken(target) || isEarlierEdition(files, name, target)) {
                files.replace(target, files.read(name));
            }
        }
    }
}

}  // namespace orvantis
