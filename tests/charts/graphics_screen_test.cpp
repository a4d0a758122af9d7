/*
 * Checks what surrounds a chart on the graphics screen: the geometry of each mode, the palette,
 * and the top bar with its prompt and its mouse areas. Geometry and click areas are compared with
 * fixed numbers, since they follow from the mode alone. Palette and bar are read back from the
 * canvas after drawing.
 */
#include "charts/graphics_screen.h"

#include <gtest/gtest.h>

#include "chart_rig.h"
#include "charts/status_bar.h"
#include "package/palette_file.h"

namespace orvantis {
namespace {

TEST(GraphicsScreen, ChartsAreCentredAndSizedForEveryMode) {
    // The numbers are centre x, centre y and radius of the full chart, then centre y and radius of
    // the half sky.
    const std::pair<ScreenMode, std::array<int, 5>> cases[]{{ScreenMode::vga, {320, 247, 231, 159, 318}},
                                                            {ScreenMode::ega, {320, 181, 229, 116, 318}},
                                                            {ScreenMode::hercules, {360, 180, 258, 115, 358}},
                                                            {ScreenMode::cga, {320, 103, 228, 66, 318}}};
    for (const auto& [mode, expected] : cases) {
        const GraphicsGeometry g(mode);
        EXPECT_EQ(
            (std::array{g.chartCentreX, g.chartCentreY, g.chartRadius, g.halfSkyCentreY, g.halfSkyRadius}),
            expected);
    }
}

TEST(GraphicsScreen, OnlyVgaInColourUsesThePaletteFile) {
    // A new rig for each call keeps the palette set by one case from reaching the next.
    const auto lookOfRed = [](ScreenMode mode, bool colour) {
        ChartRig rig(mode);
        rig.options.paletteFile = "INVERS.PAL";
        rig.options.chartElements.colour = colour;
        applyChartPalette(rig.pc.machine, rig.options);
        return rig.canvas.paletteEntry(Colour::red);
    };
    EXPECT_EQ(lookOfRed(ScreenMode::vga, true), makeInversePalette()[colourNumber(Colour::red)]);
    // The palette file is still set here and in the next line, but must have no effect: EGA keeps
    // its plain red, and without colour the three parts are equal, a grey.
    EXPECT_EQ(lookOfRed(ScreenMode::ega, true), (Rgb{42, 0, 0}));
    EXPECT_EQ(lookOfRed(ScreenMode::vga, false), (Rgb{42, 42, 42}));
}

TEST(StatusBar, APromptTakesItsPlaceAndLeavesNoTrace) {
    ChartRig rig;
    drawStatusBar(rig.canvas, rig.options.chartColours);
    const Canvas withBar = rig.canvas;
    EXPECT_EQ(rig.textAt({1, 4}, 42), "F1=Hilfe  F5=SysZeit  F7=Animat  F8=StBild");

    showPromptLine(rig.canvas, rig.options.chartColours, "Ende ?", PromptHint::yesOrNo);
    // The trailing blanks matter: they show that the prompt has wiped the bar's text beneath it.
    EXPECT_EQ(rig.textAt({1, 2}, 12), "Ende ?      ");
    EXPECT_EQ(rig.textAt({1, 38}, 8), "<MAUS L>");

    drawStatusBar(rig.canvas, rig.options.chartColours);
    EXPECT_TRUE(rig.canvas == withBar);
}

TEST(StatusBar, ClicksStandForKeys) {
    // The pointers sit on both sides of the borders: x = 17 and 18, 575 and 576. At x = 719 the
    // row 5 still gives keys, while row 14 is below the bar and gives none.
    const struct {
        Point pointer;
        Key left;
        Key right;
    } cases[]{{{17, 0}, Key::escape, Key::none}, {{18, 13}, Key::f1, Key::none},
              {{575, 5}, keyOf('T'), Key::none}, {{576, 5}, keyOf('-'), keyOf('+')},
              {{719, 5}, Key::up, Key::down},    {{719, 14}, Key::none, Key::none}};
    for (const auto& click : cases) {
        EXPECT_EQ(statusBarKey(ScreenMode::hercules, click.pointer, MouseButton::left), click.left);
        EXPECT_EQ(statusBarKey(ScreenMode::hercules, click.pointer, MouseButton::right), click.right);
    }
}

}  // namespace
}  // namespace orvantis
