// The *.PAL files: the 16 colours of the charts on VGA, each a line of blue, green and red.
#pragma once

#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view standardPaletteFile = "STANDARD.PAL";

Palette decodePalette(std::string_view bytes, std::string_view fileName);
std::string encodePalette(const Palette& palette);

/// `paletteFile` is a bare name in the code page, as the options hold it. Saving is atomic.
Palette loadPaletteFile(const Machine& machine, std::string_view paletteFile);
void savePaletteFile(Machine& machine, std::string_view paletteFile, const Palette& palette);

/// The standard colours in reverse order: black on white, as on paper.
Palette makeInversePalette();

}  // namespace orvantis
