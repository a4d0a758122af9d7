// record_package <output> <file>...
// A step of the build: writes the checker's list, one initialiser for each file of the assembled package.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <span>

#include "checker/fingerprint.h"

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 3) {
        std::cerr << "usage: record_package <output> <file>...\n";
        return EXIT_FAILURE;
    }
    std::ofstream list(arguments[1]);
    for (const std::filesystem::path path : arguments.subspan(2)) {
        const std::optional<orvantis::Fingerprint> fingerprint = orvantis::fingerprintOf(path);
        if (!fingerprint) {
            std::cerr << "record_package: cannot read " << path << '\n';
            return EXIT_FAILURE;
        }
        list << '{' << path.filename() << ", {" << fingerprint->length << "U, " << fingerprint->sumA << "U, "
             << fingerprint->sumB << "U}},\n";
    }
    list.close();
    return list ? EXIT_SUCCESS : EXIT_FAILURE;
}
