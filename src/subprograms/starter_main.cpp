// ORVANT.EXE: gives the user a data directory with the files that are theirs to change, and starts the
// main program in the package's folder.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "os/inherited_signals.h"
#include "os/posix_system.h"
#include "package/data_directory.h"
#include "platform/runtime_error.h"
#include "subprograms/standard_files.h"

namespace orvantis {
namespace {

namespace fs = std::filesystem;

/// Absolute, because the current directory is about to change.
fs::path chooseDataDirectory(const System& system, const Files& files) {
    // ORV_ROM goes before the other two, and an empty value counts as none.
    if (const std::string given = system.environment("ORV_ROM"); !given.empty()) {
        return fs::absolute(files.hostPath(given));
    }
    // A relative XDG_DATA_HOME is passed over, and HOME decides instead.
    if (const fs::path dataHome = system.environment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "orvantis";
    }
    if (const fs::path home = system.environment("HOME"); !home.empty()) {
        return fs::absolute(home / ".local/share/orvantis");
    }
    throw RuntimeError(ErrorNumber::pathNotFound, "weder ORV_ROM noch HOME ist gesetzt");
}

void createDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // A directory that is there already is no error, so later starts pass here too.
    if (error) {
        throw RuntimeError(ErrorNumber::accessError, directory.string());
    }
}

// Ends only by replacing this process or by an exception, which main reports.
[[noreturn]] void startMainProgram() {
    PosixSystem system;
    Files files(system.fileSystem());
    const fs::path dataDirectory = chooseDataDirectory(system, files);
    // Checked before anything is created, so a refused directory leaves no trace on the disk.
    if (const std::optional<std::string> unfit = unfitDataDirectory(dataDirectory.string())) {
        throw std::runtime_error(*unfit);
    }
    createDirectory(dataDirectory);
    // The program started below inherits the environment, and so uses the directory chosen here.
    setenv("ORV_ROM", dataDirectory.c_str(), 1);

    // The link leads to the program file itself, however it was started. The change must come
    // before the copying, which looks for the package's files in the current directory.
    fs::current_path(fs::read_symlink("/proc/self/exe").parent_path());
    copyMissingStandardFiles(files, dataDirectory);
    system.replaceProgram(programFileName(system, Program::main));
}

}  // namespace
}  // namespace orvantis

int main() {
    orvantis::resetInheritedSignals();
    try {
        orvantis::startMainProgram();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ORVANTIS: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
