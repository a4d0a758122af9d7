// What the palette editor shows on its screen of 320 x 200 pixels, and what a click there means.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/key.h"

namespace orvantis {

/// The intensity of a colour that "+" and "-" change.
using Channel = std::uint8_t Rgb::*;

struct PaletteEdit {
    std::string fileName;
    Palette paletteValues;
    int attribute = 0;
    Channel channel = &Rgb::blue;
    bool changed = false;
};

/// The label of `litKey`, F9 or F10, is highlighted.
void drawPaletteScreen(Canvas& canvas, const PaletteEdit& edit, Key litKey = Key::none);

/// The key for which a place on that screen stands, or the attribute whose colour fields are there.
Key paletteKeyAt(Point position);
std::optional<int> attributeAt(Point position);

void drawSaveQuestion(Canvas& canvas);
Key answerKeyAt(Point position);

/// One line on an empty screen.
void drawPaletteMessage(Canvas& canvas, std::string_view text);

}  // namespace orvantis
