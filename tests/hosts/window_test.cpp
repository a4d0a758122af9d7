/*
 * Checks the enlarged picture and the tone samples as plain data, with no window opened and no
 * sound played.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "hosts/tone.h"
#include "hosts/viewport.h"

namespace orvantis {
namespace {

TEST(WindowPicture, TheMouseReachesEveryPixelJustWhereItIsShown) {
    for (const Size window : {smallestWindow, Size{1280, 960}, Size{1001, 541}, Size{723, 900}}) {
        WindowPicture contents(window);
        for (const Size screen : {Size{720, 348}, Size{640, 480}, Size{320, 200}}) {
            Picture picture = blankPicture(screen.width, screen.height);
            // Each pixel gets its own colour, so equal colours below mean the same pixel. The
            // largest screen needs 307200 colours, so 0xFFFFFF is still unused.
            std::ranges::generate(picture.pixels, [colour = TrueColour{0}]() mutable { return ++colour; });
            contents.update(picture);
            picture.at({17, 99}) = picture.at({screen.width - 1, 101}) = 0xFFFFFF;
            // Two pixels changed, two rows apart, so only a low strip of the window may be
            // reported as changed.
            EXPECT_LT(contents.update(picture).height(), 20);

            Picture reached = blankPicture(screen.width, screen.height);
            const Rect area = contents.viewport().area();
            for (int y = area.top; y <= area.bottom; ++y) {
                for (int x = area.left; x <= area.right; ++x) {
                    const Point hit = contents.viewport().toScreen({x, y}, screen);
                    ASSERT_EQ(contents.enlarged().at({x, y}), picture.at(hit));
                    reached.at(hit) = picture.at(hit);
                }
            }
            // Pixels that no mouse position reached would still be blank here.
            EXPECT_TRUE(reached.pixels == picture.pixels);
            EXPECT_TRUE(contents.update(picture).empty());
        }
    }
}

TEST(Tone, HasItsPitchAndLength) {
    const std::vector<std::int16_t> samples = toneSamples(800, std::chrono::milliseconds(250));
    ASSERT_EQ(samples.size(), samplesPerSecond / 4);
    int periods = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        periods += samples[i - 1] > 0 && samples[i] < 0 ? 1 : 0;
    }
    // 800 periods a second for a quarter of a second make 200 falls through zero.
    EXPECT_EQ(periods, 200);
}

}  // namespace
}  // namespace orvantis
