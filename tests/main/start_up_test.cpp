/*
 * Starts the whole program under varied conditions, such as other machine facts, forced screen
 * modes, missing files or a data directory of the user's, and checks what it shows, writes and
 * returns. Conditions are set on `pc.system`, `pc.host` or `files` before the start that is to
 * meet them. While the program runs, its screen is read through `pc`; once it has ended, `end`
 * holds exit status, diagnostic and next program. Several tests start it more than once on the
 * same PC, so files written by one run are there for the next.
 */
#include "package/options_file.h"
#include "platform/runtime_error.h"
#include "subprograms/standard_files.h"
#include "whole_program.h"

namespace orvantis {
namespace {

using testing::HasSubstr;
using StartUp = WholeProgram;

// Tries both sides of each limit: 108927 bytes are refused and 108928 are enough, version 319 is
// refused as older than 3.20 and 320 is accepted. Each refused case sets one fact and leaves the
// other at its default, so the message belongs to that fact.
TEST_F(StartUp, RefusesTooLittleMemoryAndTooOldASystem) {
    for (const auto& [facts, refusal] : std::vector<std::pair<MachineFacts, const char*>>{
             {{.freeMemoryBytes = 108927}, "Unzureichende Speicherkapazität im konventionellen Bereich ! "},
             {{.dosVersion = 319}, "ORVANTIS erfordert MS-DOS ab Version 3.20 ! "}}) {
        pc.system.machineFacts = facts;
        start();
        EXPECT_FALSE(pc.running());
        EXPECT_TRUE(pc.shows(refusal));
    }
    pc.system.machineFacts = {.freeMemoryBytes = 108928, .dosVersion = 320};
    start();
    EXPECT_TRUE(pc.running());
}

// The diagnostic must show the control characters as escapes, the line feed as \x0A and the delete
// character as \x7F, so that the message stays on one line. Blanks and the umlaut in the second
// name are no control characters and must pass.
TEST_F(StartUp, RefusesADataDirectoryWhoseNameHoldsAControlCharacter) {
    pc.system.variables["ORV_ROM"] = "/home/ute/my\nsky\x7F";
    // A copy of the whole disk, against which the refusal is shown to have written nothing.
    const auto before = files;
    start();
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(end.exitStatus, EXIT_FAILURE);
    EXPECT_EQ(
        end.diagnostic,
        "Der Name des Datenverzeichnisses darf kein Steuerzeichen enthalten: \"/home/ute/my\\x0Asky\\x7F\"");
    EXPECT_EQ(files, before);

    pc.system.variables["ORV_ROM"] = "/home/ute/Himmel über mir";
    start();
    EXPECT_TRUE(pc.running());
    EXPECT_FALSE(pc.shows("Steuerzeichen"));
}

TEST_F(StartUp, AForcedModeDecidesWhatIsOffered) {
    // Mode 9 is forced through the file, whatever the screen could do. The graphics level stays on
    // offer, but the last entry of row 25 becomes dashes.
    files["ORVANT_1.CFG"] = "9,\"EGA\",0\r\n";
    start();
    EXPECT_THAT(pc.row(25), HasSubstr("F3=Grafikebene  F4=Kalender  F5=Systemzeit  ----------"));

    // What is not offered is ignored silently by key, whereas a click on its dashes sounds one
    // tone.
    pc.press(Key::f6);
    EXPECT_TRUE(pc.host.tones.empty());
    pc.click({25, 70});
    EXPECT_EQ(pc.host.tones.size(), 1U);
    pc.pressAlt('T');
    // Right moves on to the second menu and Up moves the bar within it. The hint appears without
    // Enter, while the entry is merely marked.
    pc.press({Key::right, Key::up});
    EXPECT_THAT(pc.row(25), HasSubstr("Benötigt eine VGA-Grafikkarte !"));
}

TEST_F(StartUp, AForcedModeThatTheScreenCannotShowCountsAsTextOnly) {
    pc.host.bestMode = ScreenMode::text;
    for (const char* forced : {"12", "9", "3", "2"}) {
        // The file is written anew before each start, and `quit` ends the run before the next mode
        // is tried. F3 must then neither raise an error nor leave text mode.
        files["ORVANT_1.CFG"] = std::string(forced) + ",\"VGA\",0\r\n";
        start();
        EXPECT_THAT(pc.row(25), HasSubstr("F2=Editor  --------------  F4=Kalender")) << forced;
        pc.press(Key::f3);
        EXPECT_FALSE(pc.shows("BC_1005")) << forced;
        EXPECT_EQ(pc.machine.screen.mode(), ScreenMode::text);
        quit();
        EXPECT_EQ(end.exitStatus, 0);
    }
}

TEST_F(StartUp, WithoutGraphicsTheScreenIsMonochromeAndHasNoChartMarkers) {
    pc.host.bestMode = ScreenMode::text;
    start();

    EXPECT_EQ(pc.coloursAt({4, 28}), (TextColours{Colour::white, Colour::black}));
    EXPECT_EQ(pc.textAt({15, 31}, 27), "┌─────────────────────────╖");
    pc.click({18, 40});
    EXPECT_EQ(pc.host.tones.size(), 1U);
    pc.click({12, 40});
    EXPECT_EQ(pc.textAt({13, 46}, 11), "01.01.+2000");
}

TEST_F(StartUp, AMissingFileEndsInTheFatalErrorScreenWhichWritesNothing) {
    for (const char* name : {"OPTIONEN.MEM", "STERNBLD.SKL", "ORVANT.FON", "FIXSTERN.DAT", "TDT_UT.DIF"}) {
        // `extract` takes the entry out of the map and keeps it in a node, which is put back at
        // the end of the pass. So exactly one of these files is missing at each start.
        auto missing = files.extract(name);
        const auto before = files;
        start();
        EXPECT_TRUE(pc.shows("Der schwere, globale Fehler BC_1053 ist aufgetreten.")) << name;
        // The error screen waits for a key; the results in `end` are read after Enter has ended
        // the program. An empty `nextProgram` means that no restart follows.
        pc.press(Key::enter);

        EXPECT_NE(end.exitStatus, 0);
        EXPECT_EQ(end.nextProgram, "");
        EXPECT_EQ(end.diagnostic, std::string("ORVANTIS: BC_1053, Datei nicht gefunden: ") + name);
        EXPECT_TRUE(files == before);
        files.insert(std::move(missing));
    }
}

TEST_F(StartUp, AnErrorOnTheGraphicsLevelOffersARestartAndLosesTheChanges) {
    // The options as they were before the change in the dialog; they must still be the same after
    // the restart is chosen.
    const std::string options = files.at("OPTIONEN.MEM");
    files.erase("STANDARD.PAL");
    start();
    chooseOption('D');
    pc.press(Key::f3);

    EXPECT_EQ(pc.coloursAt({1, 1}), (TextColours{Colour::white, Colour::red}));
    // Tab moves from the first choice to the second, the restart, which leaves the name of the
    // program to run next.
    pc.press({Key::tab, Key::enter});
    EXPECT_EQ(end.nextProgram, "AT_ORV_1.EXE");
    EXPECT_EQ(files.at("OPTIONEN.MEM"), options);
}

TEST_F(StartUp, TheFirstChartGetsItsDeepSkyObjectsEvenOnTheCataloguesOwnDate) {
    start();
    setDateAndTime("01.01.+2000", "12:00:00", "1");
    pc.runFor(std::chrono::seconds(2));
    pc.click({12, 40});
    EXPECT_TRUE(files.contains("NEBEL.TRA"));
}

// The pixel is where the sky over Berlin at 21:00 MEZ on 15 January 2024 has the Orion Nebula at J2000.
TEST_F(StartUp, ANewDataDirectoryShowsTheDeepSkyObjectsBeforeTheFirstTransformation) {
    pc.system.variables["ORV_ROM"] = "my sky";
    pc.system.disk.directories.insert("my sky");
    copyMissingStandardFiles(pc.machine.files, "my sky");
    EXPECT_EQ(files.at("my sky/NEBEL.TRA"), files.at("NEBEL.DAT"));

    start();
    pc.press(Key::f3);
    pc.clickPixel({272, 391});
    EXPECT_TRUE(pc.shows("M 42 / NGC 1976"));
    EXPECT_TRUE(pc.shows("Orionnebel"));
}

// The same pixels after a transformation to 2150, which moves the Orion Nebula by 2 degrees, and a new start:
// the stars are back at J2000, Betelgeuse among them, and the deep-sky objects with them.
TEST_F(StartUp, EveryStartBringsTheDeepSkyObjectsBackToTheStarsEquinox) {
    start();
    setDateAndTime("01.01.+2150", "12:00:00", "1");
    choose('O', 'q');
    // An assertion, because without a transformation that changed the file the second start would
    // prove nothing.
    ASSERT_NE(files.at("NEBEL.TRA"), files.at("NEBEL.DAT"));
    quit();

    start();
    pc.press(Key::f3);
    pc.clickPixel({272, 391});
    EXPECT_TRUE(pc.shows("M 42 / NGC 1976"));
    pc.clickPixel({272, 391});
    pc.clickPixel({262, 356});
    EXPECT_TRUE(pc.shows("Beteigeuze"));
}

// A link is the user's, even one that leads nowhere: it stays as it is, and what it leads to too.
TEST_F(StartUp, ALinkInTheDataDirectoryKeepsAStandardFileFromComing) {
    pc.system.disk.directories.insert("my sky");
    pc.system.disk.links["my sky/INVERS.PAL"] = "elsewhere/INVERS.PAL";
    copyMissingStandardFiles(pc.machine.files, "my sky");
    EXPECT_FALSE(files.contains("my sky/INVERS.PAL"));
    EXPECT_FALSE(files.contains("elsewhere/INVERS.PAL"));
    EXPECT_EQ(files.at("my sky/STANDARD.PAL"), files.at("STANDARD.PAL"));
}

TEST_F(StartUp, ClosingTheWindowInADialogSavesTheOptions) {
    start();
    chooseOption('D');
    choose('Z', 'D');
    pc.closeWindow();

    EXPECT_EQ(end.exitStatus, 0);
    EXPECT_EQ(loadSessionOptions(pc.machine).twilightKind, TwilightKind::nautical);
}

TEST_F(StartUp, OptionsThatCannotBeSavedOnClosingAreReported) {
    start();
    // Set after the start, so the program comes up normally and the next disk operation fails,
    // whichever it is.
    pc.system.disk.beforeOperation = [](auto /*operation*/, const std::string& path) {
        throw RuntimeError(ErrorNumber::diskFull, path);
    };
    pc.closeWindow();

    EXPECT_NE(end.exitStatus, 0);
    EXPECT_THAT(end.diagnostic, HasSubstr("BC_1061"));
}

}  // namespace
}  // namespace orvantis
