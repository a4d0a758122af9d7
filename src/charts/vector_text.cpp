#include "charts/vector_text.h"

#include "text/code_page.h"

namespace orvantis {
namespace {

/// In the order of the font's glyphs. The accented letters stand for the bodies' signs, and tau for gamma,
/// which the code page lacks.
constexpr std::string_view glyphCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-°. :Çüéâäàåçêëèαßτδε"_cp;
static_assert(glyphCharacters.size() == vectorGlyphCount);

std::size_t glyphIndex(char character) {
    const std::size_t index = glyphCharacters.find(character);
    return index == std::string_view::npos ? glyphCharacters.find(' ') : index;
}

}  // namespace

void drawVectorText(Canvas& canvas, const VectorFont& font, std::string_view text, Point origin,
                    Colour colour) {
    for (const char character : text) {
        for (const Stroke& stroke : font[glyphIndex(character)]) {
            canvas.drawLine(origin + stroke.from, origin + stroke.to, colour);
        }
        origin.x += vectorTextPitch;
    }
}

}  // namespace orvantis
