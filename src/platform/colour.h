// Colour numbers, and the palettes that give them their look.
#pragma once

#include <array>
#include <cstdint>

namespace orvantis {

/// An entry of the palette, named for its standard look. The 256-colour mode has further, unnamed ones.
enum class Colour : std::uint8_t {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    lightGrey,
    darkGrey,
    lightBlue,
    lightGreen,
    lightCyan,
    lightRed,
    lightMagenta,
    yellow,
    white,
};

inline constexpr int colourCount = 16;

constexpr int colourNumber(Colour colour) {
    return static_cast<int>(colour);
}

inline constexpr int maxIntensity = 63;

/// Intensities from 0 to 63.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

using Palette = std::array<Rgb, colourCount>;

// clang-format off
inline constexpr Palette standardPalette{{
    { 0,  0,  0}, { 0,  0, 42}, { 0, 42,  0}, { 0, 42, 42},
    {42,  0,  0}, {42,  0, 42}, {42, 21,  0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};
// clang-format on

struct TextColours {
    Colour fore = Colour::lightGrey;
    Colour back = Colour::black;  ///< The text screen has no bright backgrounds: it shows the dark twin.
    bool blinking = false;

    friend constexpr bool operator==(TextColours, TextColours) = default;
};

}  // namespace orvantis
