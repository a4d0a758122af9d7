/*
 * Palettes travel as text, one line per entry with its three intensities separated by commas.
 * Loading passes the file's bytes through decodePalette, and saving hands the result of
 * encodePalette to the machine's file store, so the two must agree on the order of the channels.
 */
#include "package/palette_file.h"

#include <algorithm>

#include "package/data_directory.h"
#include "package/text_file.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {

Palette decodePalette(std::string_view bytes, std::string_view fileName) {
    ItemReader items(bytes, fileName);
    Palette palette;
    for (Rgb& entry : palette) {
        for (std::uint8_t* channel : {&entry.blue, &entry.green, &entry.red}) {
            *channel = static_cast<std::uint8_t>(items.integer(0, maxIntensity));
        }
    }
    return palette;
}

std::string encodePalette(const Palette& palette) {
    std::string bytes;
    for (const Rgb& entry : palette) {
        bytes += concat(std::to_string(entry.blue), ',', std::to_string(entry.green), ',',
                        std::to_string(entry.red), lineEnd);
    }
    return bytes;
}

Palette loadPaletteFile(const Machine& machine, std::string_view paletteFile) {
    // The converted name serves both the path and the errors that decoding raises.
    const std::string name = toUtf8(paletteFile);
    return decodePalette(machine.files.read(dataPath(machine.system, name)), name);
}

void savePaletteFile(Machine& machine, std::string_view paletteFile, const Palette& palette) {
    machine.files.replace(dataPath(machine.system, toUtf8(paletteFile)), encodePalette(palette));
}

Palette makeInversePalette() {
    Palette palette = standardPalette;
    std::ranges::reverse(palette);
    return palette;
}

}  // namespace orvantis
