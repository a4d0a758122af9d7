// Saving, restoring, recolouring, framing and scrolling rectangles of the text screen.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text_screen.h"
#include "text/code_page.h"

namespace orvantis {

/// The cells of a rectangle, row by row. It has a size but no place, so it can be put back anywhere.
struct ScreenRectImage {
    int width = 0;
    std::vector<Cell> cells;
};

/// An empty image unless the whole area is on the screen.
ScreenRectImage saveScreenRect(const TextScreen& screen, TextRect area);

/// Does nothing unless the corner is on the screen; what reaches past the screen is clipped.
void restoreScreenRect(TextScreen& screen, TextPos corner, const ScreenRectImage& image);

/// Puts back, at the end of its scope, what an area showed at the beginning.
class SavedScreenRect {
public:
    SavedScreenRect(TextScreen& screen, TextRect area)
        : screen_(screen), corner_(area.topLeft()), image_(saveScreenRect(screen, area)) {}
    SavedScreenRect(const SavedScreenRect&) = delete;
    SavedScreenRect& operator=(const SavedScreenRect&) = delete;
    ~SavedScreenRect() { restoreScreenRect(screen_, corner_, image_); }

private:
    TextScreen& screen_;
    TextPos corner_;
    ScreenRectImage image_;
};

/// Changes the colours and keeps the characters.
void setScreenRectAttribute(TextScreen& screen, TextRect area, TextColours colours);

/// A border is the nine characters of a 3 x 3 box, row by row; the one in the middle is the fill.
inline constexpr std::string_view singleBorder = "┌─┐│ │└─┘"_cp;
inline constexpr std::string_view raisedBorder = "┌─╖│ ║╘═╝"_cp;

enum class Inside { kept, filled };

/// Draws nothing unless the box has at least 3 x 3 cells and is wholly on the screen.
/// A border of fewer than nine characters stands for the single one.
void drawFramedBox(TextScreen& screen, TextRect box, TextColours colours, std::string_view border,
                   Inside inside);

/// Scrolls an area up, or blanks it if `lines` is 0. An area that touches row 1, the menu bar's, is refused.
void scrollScreenRect(TextScreen& screen, TextRect area, int lines, Colour background);

}  // namespace orvantis
