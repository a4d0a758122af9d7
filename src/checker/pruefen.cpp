// PRUEFEN.EXE: tells whether the package's files in the current directory are present and unchanged.

#include <array>
#include <iostream>
#include <string_view>

#include <unistd.h>

#include "checker/fingerprint.h"
#include "product/version.h"

namespace orvantis {
namespace {

struct PackageFile {
    std::string_view name;
    Fingerprint expected;
};

// Each entry of the included list has the form {"name", {length, sumA, sumB}} and ends in a comma.
// The array takes its size from the list, which needs at least one entry to compile.
constexpr auto packageList = std::to_array<PackageFile>({
#include "package_list.inc"
});

enum class Finding { unchanged, missing, changed };

Finding checkPackageFile(const PackageFile& file) {
    std::cout << file.name << '\t';
    // A directory or a file that cannot be opened gives no fingerprint either, and so counts as
    // missing.
    const std::optional<Fingerprint> found = fingerprintOf(file.name);
    if (!found) {
        std::cout << "ACHTUNG - Datei nicht gefunden !\a\n";
        return Finding::missing;
    }
    if (*found != file.expected) {
        std::cout << "ACHTUNG - Datei wurde verändert !\a\n";
        return Finding::changed;
    }
    std::cout << "Kein Anhalt für Veränderungen...\n";
    return Finding::unchanged;
}

void checkPackage() {
    // The escape sequence goes to a terminal only, so that output sent to a file or a pipe stays
    // plain text.
    if (isatty(STDOUT_FILENO) != 0) {
        constexpr std::string_view clearScreen = "\x1B[H\x1B[2J";
        std::cout << clearScreen;
    }
    std::cout << "Das Softwarepaket " << productName << ' ' << productVersion << " wird überprüft...\n\n";
    int missing = 0;
    int changed = 0;
    for (const PackageFile& file : packageList) {
        const Finding finding = checkPackageFile(file);
        // A missing file is not also counted as changed, so the two counts never overlap.
        missing += finding == Finding::missing ? 1 : 0;
        changed += finding == Finding::changed ? 1 : 0;
    }
    std::cout << "\n\n"
              << "  Geprüfte Dateien: \t " << packageList.size() << '\n'
              << "  Fehlende Dateien:\t " << missing << '\n'
              << "Veränderte Dateien:\t " << changed << "\n\n";
}

}  // namespace
}  // namespace orvantis

// The findings are in the printed text alone; the exit status is 0 even if files are missing or
// changed.
int main() {
    orvantis::checkPackage();
}
