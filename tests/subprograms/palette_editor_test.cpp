/*
 * Drives the palette editor by keys and mouse on an in-memory disk and checks the colours on
 * screen and the palette file it leaves. The options name NACHT.PAL, so that is the file loaded
 * and saved. Most tests start the program, make edits, answer the question about saving and finish
 * in expectReturnWith(), which demands a return to the main program.
 */
#include "subprograms/palette_editor.h"

#include <gtest/gtest.h>

#include "package/options_file.h"
#include "package/palette_file.h"
#include "platform/runtime_error.h"
#include "support/scripted_pc.h"
#include "support/stored_picture.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

class PaletteEditor : public testing::Test {
protected:
    PaletteEditor() {
        disk["AT_ORV_1.EXE"] = "";
        disk["OPTIONEN.MEM"] = encodeOptions({.paletteFile = "NACHT.PAL"}, "");
        disk["NACHT.PAL"] = encodePalette(standardPalette);
    }

    void start() {
        pc.start([this] { end = runPaletteEditorProgram(pc.machine); });
    }

    // Resolves the pixel's colour number through the canvas palette, so a changed palette entry
    // shows even where the pixels stay the same.
    Rgb lookAt(Point point) const {
        const Canvas& canvas = pc.machine.screen.canvas;
        return canvas.paletteEntry(canvas.at(point));
    }

    void expectReturnWith(const Palette& palette) {
        // Long enough for an error message to go away without a key, as the test of a failed save
        // needs.
        pc.runFor(5s);
        ASSERT_FALSE(pc.running());
        EXPECT_EQ(end.nextProgram, "AT_ORV_1.EXE");
        EXPECT_TRUE(pc.shows("Lade Datei..."));
        EXPECT_EQ(disk["NACHT.PAL"], encodePalette(palette));
        // The three files of the constructor: no scratch file may remain.
        EXPECT_EQ(disk.size(), 3U);
    }

    ProgramEnd end;
    ScriptedPc pc;
    std::map<std::string, std::string>& disk = pc.system.disk.contents;
};

TEST_F(PaletteEditor, KeysWrapAroundAndTheQuestionCanBeLeftWithTheEditsKept) {
    start();
    pc.press({Key::right, Key::right, Key::right, Key::right});
    EXPECT_TRUE(pc.shows("Attribut = 04"));
    EXPECT_TRUE(pc.shows("Farbwert = 0000042 --> 00 00 42"));
    pc.type("-");
    // The number is blue * 65536 + green * 256 + red, and the parts are shown in that order. Blue
    // wraps from 0 to 63, so 63 * 65536 + 42 = 4128810.
    EXPECT_TRUE(pc.shows("Farbwert = 4128810 --> 63 00 42"));
    EXPECT_EQ(lookAt({90, 150}), standardPalette[4]);
    EXPECT_EQ(lookAt({90, 180}), (Rgb{42, 0, 63}));

    pc.press(Key::escape);
    EXPECT_TRUE(pc.shows("Änderungen speichern ?"));
    // Escape leaves the question, and five steps left lead from 4 past 0 to 15. F6 turns to green,
    // where + wraps 63 to 0.
    pc.press({Key::escape, Key::left, Key::left, Key::left, Key::left, Key::left, Key::f6, keyOf('+')});
    pc.press({Key::escape, keyOf('j')});

    Palette expected = standardPalette;
    expected[4].blue = 63;
    expected[15].green = 0;
    expectReturnWith(expected);
}

TEST_F(PaletteEditor, AClickStepsOnceAndAHeldButtonRepeats) {
    start();
    pc.patience = 10ms;
    // The samples are 20 pixels wide, so x = 300 picks colour 15. The next click picks red and the
    // third lowers it from 63 to 62.
    pc.clickPixel({300, 180});
    pc.clickPixel({200, 10});
    pc.clickPixel({290, 10});
    pc.runFor(1s);
    EXPECT_TRUE(pc.shows("--> 63 63 62"));

    pc.mouseDown({290, 10});
    // Holding the button takes ten steps, from 62 to 52. The second that follows the release must
    // add none.
    pc.runFor(1400ms);
    pc.mouseUp({290, 10});
    pc.runFor(1s);
    pc.clickPixel({100, 100}, MouseButton::right);
    pc.clickPixel({200, 10});

    Palette expected = standardPalette;
    expected[15].red = 52;
    expectReturnWith(expected);
}

TEST_F(PaletteEditor, TheMouseAloneInvertsThePaletteAndDeclinesToSave) {
    start();
    pc.clickPixel({160, 47});
    pc.clickPixel({103, 23});
    pc.clickPixel({99, 135});
    EXPECT_TRUE(matchesStoredPicture(pc.machine.screen, "palette_editor"));
    pc.clickPixel({26, 23});
    pc.clickPixel({256, 24});
    expectReturnWith(standardPalette);
}

TEST_F(PaletteEditor, WritesNothingWithoutAYes) {
    start();
    // Without edits, Escape leaves at once and no question is asked.
    pc.press(Key::escape);
    expectReturnWith(standardPalette);

    start();
    pc.press(Key::f10);
    EXPECT_EQ(lookAt({10, 180}), (Rgb{63, 63, 63}));
    pc.press(Key::f9);
    EXPECT_EQ(lookAt({10, 180}), Rgb{});
    // The x is no answer and leaves the question open; N declines.
    pc.press({Key::f10, Key::escape, keyOf('x'), keyOf('N')});
    expectReturnWith(standardPalette);
}

TEST_F(PaletteEditor, AFailedSaveIsShownAndLeavesTheOldFile) {
    pc.system.disk.beforeOperation = [](MemoryFileSystem::Operation operation, const std::string& path) {
        if (operation == MemoryFileSystem::Operation::close) {
            throw RuntimeError(ErrorNumber::diskFull, path);
        }
    };
    start();
    pc.press({Key::f10, Key::escape, keyOf('J')});
    EXPECT_TRUE(pc.shows("Dateizugriff verweigert !"));
    expectReturnWith(standardPalette);
}

TEST_F(PaletteEditor, AValueOutOfRangeLeadsStraightBack) {
    Palette damaged = standardPalette;
    // One above the highest valid value, 63. The program must return without any key and leave the
    // file as it was.
    damaged[3].red = 64;
    disk["NACHT.PAL"] = encodePalette(damaged);
    start();
    expectReturnWith(damaged);
}

TEST_F(PaletteEditor, ClosingTheWindowStartsNothingAndKeepsAConfirmedSave) {
    start();
    pc.press({Key::f10, Key::escape});
    // Short enough for type() to come back while the saving message is still up, so that the
    // window closes in the middle of it.
    pc.patience = 100ms;
    pc.type("J");
    EXPECT_TRUE(pc.shows("Speichere Änderungen..."));
    pc.closeWindow();
    EXPECT_EQ(end.nextProgram, "");
    EXPECT_EQ(disk["NACHT.PAL"], encodePalette(makeInversePalette()));
}

}  // namespace
}  // namespace orvantis
