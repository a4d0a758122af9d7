// The 80 x 25 cells of the text mode.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"

namespace orvantis {

inline constexpr int textRows = 25;
inline constexpr int textColumns = 80;
inline constexpr TextRect wholeTextScreen{1, 1, textRows, textColumns};

struct Cell {
    char character = ' ';
    TextColours colours;

    friend constexpr bool operator==(Cell, Cell) = default;
};

struct TextCursor {
    enum class Shape { underline, block };

    TextPos at;
    Shape shape = Shape::underline;

    friend constexpr bool operator==(TextCursor, TextCursor) = default;
};

/// Whatever lies off the screen is left out: any position is safe.
class TextScreen {
public:
    /// A blank cell for a position off the screen.
    Cell at(TextPos position) const;
    void put(TextPos position, Cell cell);

    /// Writes within one row, and returns the position after the text.
    TextPos write(TextPos position, std::string_view text, TextColours colours);

    void clear(TextColours colours = {}, TextRect area = wholeTextScreen);

    const std::optional<TextCursor>& cursor() const { return cursor_; }
    void showCursor(TextCursor cursor) { cursor_ = cursor; }
    void hideCursor() { cursor_.reset(); }

    friend bool operator==(const TextScreen&, const TextScreen&) = default;

private:
    std::array<std::array<Cell, textColumns>, textRows> cells_{};
    std::optional<TextCursor> cursor_;
};

/// Calls `visit(TextPos)` for those cells of an area that are on the screen, row by row.
template <typename Visit>
void forEachCell(TextRect area, Visit visit) {
    for (int row = std::max(area.row1, 1); row <= std::min(area.row2, textRows); ++row) {
        for (int col = std::max(area.col1, 1); col <= std::min(area.col2, textColumns); ++col) {
            visit(TextPos{row, col});
        }
    }
}

}  // namespace orvantis
