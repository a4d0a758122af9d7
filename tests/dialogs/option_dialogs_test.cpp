/*
 * Works the option and colour dialogs mostly by hot keys and compares the whole option structures
 * afterwards, so an unwanted change in another member fails too. The dialogs store at different
 * times: chart elements change only when accepted, whereas animation steps and colours are stored
 * field by field up to the first bad one and survive a later Escape.
 */
#include "dialogs/option_dialogs.h"

#include "dialog_test.h"
#include "dialogs/colour_dialogs.h"

namespace orvantis {
namespace {

class OptionDialogs : public DialogTest {
protected:
    void pressHotKeys(std::string_view letters) {
        for (const char letter : letters) {
            pc.pressAlt(letter);
        }
    }
};

TEST_F(OptionDialogs, TheMouseGroupsFollowOnlyUpAndDown) {
    pc.start([&] { editMouseOptions(desktop, options.mouseOptions); });
    // Left and Right are pressed in between and must not count, unlike in an ordinary option
    // group, where they move the selection.
    pc.press({Key::up, Key::up, Key::left, Key::tab, Key::down, Key::right, Key::enter});
    EXPECT_EQ(options.mouseOptions, (MouseOptions{MouseShape::trident, MouseSensitivity::low}));
}

TEST_F(OptionDialogs, ChartElementsAreStoredOnlyByAktivieren) {
    const auto open = [&] { editChartElements(desktop, options.chartElements); };
    const ChartElements changed{
        .colour = false, .grid = true, .starNames = true, .starCount = 843, .lowestAltitude = -90};
    pc.start(open);
    pressHotKeys("fkn92");
    pc.press({Key::up, Key::enter});
    EXPECT_EQ(options.chartElements, changed);

    // Accepting without a change keeps the values, and the standard values are dropped when Escape
    // follows.
    for (const char* keys : {"a", "se"}) {
        pc.start(open);
        pressHotKeys(keys);
        EXPECT_EQ(options.chartElements, changed) << keys;
    }
    pc.start(open);
    pressHotKeys("sa");
    EXPECT_EQ(options.chartElements, ChartElements{});
}

TEST_F(OptionDialogs, AllTrailsAreSwitchedToTheOppositeOfTheMoons) {
    // Mars starts switched on and the Moon off. The first b switches all trails on, the second all
    // off, Mars included; had each been flipped for itself, Mars would be on again.
    options.trailOptions.trails[Body::mars] = true;
    pc.start([&] { editTrailOptions(desktop, options.trailOptions); });
    pressHotKeys("b");
    EXPECT_FALSE(pc.shows("[ ]"));
    pressHotKeys("bdha");
    TrailOptions expected{.eraseFrames = false};
    expected.trails[Body::earth] = true;
    EXPECT_EQ(options.trailOptions, expected);
}

TEST_F(OptionDialogs, StepsBeforeABadOneStayStored) {
    pc.start([&] { editAnimationSteps(desktop, options.animationSteps); });
    fill('q', "0,25");
    fill('b', "-1");
    fill('h', "99999");
    fill('p', "61");
    // The 0.25 ahead of the bad -1 is stored; the 99999 and the direction behind it are not.
    pressHotKeys("ia");
    EXPECT_EQ(cursorRow(), placeOf("│-1 ").row);
    EXPECT_EQ(options.animationSteps, (AnimationSteps{.equatorialDays = 0.25}));
    EXPECT_TRUE(pc.shows("│0.25"));

    // With -1 replaced, storing gets as far as the 61. The 99999 and the direction are now kept,
    // and the s and e that follow do not take them back.
    fill('b', "10\r");
    EXPECT_EQ(cursorRow(), placeOf("│61 ").row);
    EXPECT_EQ(beeps(), 2U);
    pressHotKeys("se");
    EXPECT_EQ(options.animationSteps,
              (AnimationSteps{.equatorialDays = 0.25, .bodyDays = 99999, .towardsFuture = false}));
}

TEST_F(OptionDialogs, TheHighlightsColourAndNumbersBeyondThePaletteAreRefused) {
    pc.start([&] { editChartColours(desktop, options.chartColours); });
    fill('z', "15");
    // 6 is the highlight's colour, and 16 and -1 lie outside the palette of 0 to 15. Each costs
    // one beep, while the 15 entered before is stored and outlives Escape.
    for (const char* bad : {"6\r", "16\r", "-1\r"}) {
        fill('t', bad);
    }
    EXPECT_EQ(beeps(), 3U);
    pc.press(Key::escape);
    EXPECT_EQ(options.chartColours, (ChartColours{.horizon = Colour::white}));
}

TEST_F(OptionDialogs, StarAndBodyColoursGoToTheirOwners) {
    // None of this blue may remain: s brings back all the standard colours before one is set to 0,
    // black.
    options.starColours.fill(Colour::blue);
    pc.start([&] { editStarColours(desktop, options.starColours); });
    pc.pressAlt('s');
    fill('l', "0\r");
    StarColours stars = standardStarColours;
    stars[2] = Colour::black;
    EXPECT_EQ(options.starColours, stars);

    pc.start([&] { editBodyColours(desktop, options.bodyColours); });
    fill('m', "1\r");
    PerBody<Colour> bodies = standardBodyColours;
    bodies[Body::mars] = Colour::blue;
    EXPECT_EQ(options.bodyColours, bodies);
}

}  // namespace
}  // namespace orvantis
