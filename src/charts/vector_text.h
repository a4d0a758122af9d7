// Labels in the stroke font, which unlike the screen's own characters can stand at any pixel.
#pragma once

#include <string_view>

#include "package/vector_font_file.h"
#include "platform/canvas.h"

namespace orvantis {

inline constexpr int vectorTextPitch = 6;

/// `origin` is the top left corner. The font has no small letters; what it lacks is drawn as a blank.
void drawVectorText(Canvas& canvas, const VectorFont& font, std::string_view text, Point origin,
                    Colour colour);

}  // namespace orvantis
