// Reading back the text that was written on a canvas.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace orvantis {

/// The characters, in the code page, whose glyphs best explain the pixels that are not black. Frame lines and
/// a few dots in a cell are overlooked; a cell that looks like no character reads as a blank.
std::string readText(const Canvas& canvas, TextPos position, int length);

}  // namespace orvantis
