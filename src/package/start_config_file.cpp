/*
 * Reads the graphics mode that the user may have forced. A missing file is a normal case and gives
 * no value, while a malformed one raises an error.
 */
#include "package/start_config_file.h"

#include "package/data_directory.h"
#include "package/record_file.h"
#include "package/text_file.h"
#include "platform/runtime_error.h"

namespace orvantis {

ScreenMode decodeStartConfig(std::string_view bytes) {
    ItemReader items(bytes, startConfigFile);
    const auto mode = static_cast<ScreenMode>(items.integer(minInt16, maxInt16));
    // The other two items are read only to check them: a missing one, or a third that is no
    // number, is an error.
    items.text();
    items.single();
    switch (mode) {
        case ScreenMode::text:
        case ScreenMode::cga:
        case ScreenMode::hercules:
        case ScreenMode::ega:
        case ScreenMode::vga: return mode;
        default: throw RuntimeError(ErrorNumber::illegalValue, startConfigFile);
    }
}

std::optional<ScreenMode> loadStartConfig(const Machine& machine) {
    const std::string path = dataPath(machine.system, startConfigFile);
    if (!machine.files.exists(path)) {
        return std::nullopt;
    }
    return decodeStartConfig(machine.files.read(path));
}

}  // namespace orvantis
