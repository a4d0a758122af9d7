/*
 * Computes ephemeris and rise and set tables through their dialogs and checks the file or print
 * job that results. Most tests first make an undisturbed table of the Moon and take it off the
 * disk, then repeat the same run with an existing file, a lock, a failing operation or a stop, and
 * compare byte by byte. The failures are set through hooks and programs of the scripted system,
 * and the tests answer the questions that follow as a user would.
 */
#include "dialogs/table_dialogs.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "dialog_test.h"
#include "os/posix_system.h"
#include "package/text_file.h"
#include "platform/runtime_error.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

using Operation = MemoryFileSystem::Operation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Tables : public DialogTest {
protected:
    // One o'clock in zone 1 is midnight UT, so the tables start at 00:00.
    Tables() { setZoneTime({20, 3, 2026}, 1); }

    // The default key selects the Moon, whose table is MOND.EPH.
    void openEphemeris(char bodyKey = 'd') {
        pc.start([this] { makeEphemerisTable(desktop, session); });
        pc.pressAlt(bodyKey);
    }

    void compute(std::string_view step, std::string_view lines) {
        fill('a', step);
        fill('y', lines);
        pc.press(Key::enter);
    }

    /// The lines that begin with a date, without their margin.
    std::vector<std::string> datedLines(const std::string& file) {
        std::vector<std::string> lines;
        for (const std::string& line : splitLines(disk.at(file))) {
            // Behind a margin of five characters the day takes two, so the first point of a date
            // such as 20.03.+2026 is at index 7. Header and footer lines are left out.
            if (line.size() > 7 && line[7] == '.') {
                lines.push_back(line.substr(5));
            }
        }
        return lines;
    }

    /// Takes the Moon's table off the disk.
    std::string undisturbedTable(std::string_view lines) {
        openEphemeris();
        compute("1", lines);
        // Taking the file out lets the next run start without the question about an existing
        // table. The run must have written it, or there is nothing to take.
        return disk.extract("MOND.EPH").mapped();
    }
};

TEST_F(Tables, TheObjectListHasTheBodiesOfTheYearAndThenTheStars) {
    setZoneTime({20, 3, 1800}, 12);
    pc.start([&] { makeRiseSetTable(desktop, session); });
    // In 1800 Neptune is the last body; the dividing line stands between it and the first star.
    EXPECT_EQ(placeOf("Neptun").row + 2, placeOf("Fixstern Achernar").row);
    // Enter on the line chooses nothing, so the list is still open for the keys that follow.
    pc.press({Key::down, Key::down, Key::enter});  // the dividing line
    pc.press({Key::pageDown, Key::up, Key::enter});
    // The step has to be a whole number of days from 1 to 365, and 10000 lines are the most.
    // Refused entries leave the dialog open and write no file.
    for (const char* bad : {"0", "366", "1.5"}) {
        compute(bad, "2");
    }
    compute("365", "10001");
    EXPECT_FALSE(disk.contains("AU_ZEIT.EPH"));

    compute("365", "2");
    EXPECT_FALSE(pc.running());
    EXPECT_THAT(disk["AU_ZEIT.EPH"], HasSubstr("Objekt: Fixstern Achernar\r\n"));
    // Achernar stays below the horizon of Berlin, hence the dashes. The 365 days from March 1800
    // contain no leap day, so the second line has the same day of the year.
    EXPECT_THAT(datedLines("AU_ZEIT.EPH"),
                ElementsAre(StartsWith("20.03.+1800         -----       -----"), StartsWith("20.03.+1801")));
}

TEST_F(Tables, TenThousandStepsDoNotDrift) {
    openEphemeris('m');
    pc.pressAlt('h');
    compute("0,1", "10000");
    EXPECT_THAT(disk["MARS.EPH"], HasSubstr("Mars, heliozentrisch"));
    const std::vector<std::string> lines = datedLines("MARS.EPH");
    ASSERT_EQ(lines.size(), 10000U);
    // The last line lies 9999 steps of 0.1 days, or 999.9 days, after the start: 999 days lead to
    // 13 December 2028 and 0.9 days are 21:36. A rounding error added up over the steps would show
    // in the seconds.
    EXPECT_THAT(lines.back(), StartsWith("13.12.+2028    21:36:00"));
    EXPECT_EQ(splitLines(disk["MARS.EPH"]).size(), 7 + 10000 + 8U);  // header and footer only once
}

TEST_F(Tables, APlanetIsOfferedAndListedOnlyInTheYearsOfItsSeries) {
    setZoneTime({30, 12, 2150}, 12);
    openEphemeris('p');
    compute("1", "5");
    // Five lines were asked for, but Pluto's series ends with the year 2150, so the table stops
    // after two.
    EXPECT_THAT(datedLines("PLUTO.EPH"), ElementsAre(StartsWith("30.12.+2150"), StartsWith("31.12.+2150")));

    setZoneTime({1, 1, 5000}, 12);
    openEphemeris('k');
    // In the year 5000 neither the key nor the click changes the choice, and the table is still
    // Mercury's.
    pc.pressAlt('j');
    clickOn("Saturn");
    compute("0", "1");
    EXPECT_TRUE(disk.contains("MERKUR.EPH"));
}

TEST_F(Tables, AFileThatIsThereIsAddedToReplacedOrLeftAlone) {
    const std::string table = undisturbedTable("3");
    disk["MOND.EPH"] = "old";
    openEphemeris();
    compute("1", "3");
    EXPECT_TRUE(pc.shows("Die Datei MOND.EPH wurde bereits erzeugt !"));
    // Shift+Tab goes from the default answer to the last one, which leaves the file alone and
    // returns to the dialog, so that b can start the table again.
    pc.press({Key::shiftTab, Key::enter});
    EXPECT_EQ(disk["MOND.EPH"], "old");

    pc.pressAlt('b');
    clickOn("Daten hinzufügen");
    EXPECT_EQ(disk["MOND.EPH"], "old" + table);

    openEphemeris();
    compute("1", "3");
    clickOn("Daten ersetzen");
    EXPECT_EQ(disk["MOND.EPH"], table);
}

// Another program that adds to the same table holds its lock. This one waits as long as the places' dialogs
// do, then asks; what the user types meanwhile is kept.
TEST_F(Tables, AnotherProgramThatKeepsATableLockedIsWaitedForThenTheUserIsAsked) {
    const std::string table = undisturbedTable("3");
    const std::string inUse = "Die Datei MOND.EPH wird von einem anderen Programm benutzt !";
    for (const char* answer : {"Daten hinzufügen", "Daten ersetzen"}) {
        disk["MOND.EPH"] = "old";
        std::unique_ptr<FileLock> otherProgram = pc.system.disk.lock(".MOND.EPH.lock");
        openEphemeris();
        compute("1", "3");
        // The answer is given while the lock is still held; after the waiting time the program
        // asks, and the old file is unchanged. Repeating carries out the answer without asking for
        // it again.
        clickOn(answer);
        pc.runFor(std::chrono::seconds(10));
        EXPECT_TRUE(pc.shows(inUse)) << answer;
        EXPECT_EQ(disk["MOND.EPH"], "old");
        otherProgram.reset();
        clickOn("Wiederholen");
        EXPECT_FALSE(pc.shows(inUse));
        EXPECT_EQ(disk["MOND.EPH"], std::string(answer) == "Daten ersetzen" ? table : "old" + table);
    }
}

TEST_F(Tables, EscLeavesAWholeTableOfTheLinesSoFarWhateverKeysCameBefore) {
    const std::string oneLine = undisturbedTable("1");
    openEphemeris();
    fill('a', "1\t10000");
    // Enter starts the table, and the other two keys are already waiting when the first line is
    // done. The space must be passed over and not hide the Escape behind it. The result equals a
    // table of one line, footer included.
    pc.host.events.push_back({.key = Key::enter});
    pc.host.events.push_back({.key = Key::space});
    pc.press(Key::escape);
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(disk["MOND.EPH"], oneLine);
}

TEST_F(Tables, TheRightButtonStopsAfterTheCurrentLine) {
    openEphemeris();
    fill('a', "1\t3");
    pc.host.events.push_back({.key = Key::enter});
    pc.mouseDown({}, MouseButton::right);
    // One of three lines is done, which gives 33 %. The dialog returns only when the button is
    // released, so the release does not reach the next screen.
    EXPECT_EQ(pc.textAt({20, 8}, 65), "      033 % der Tabelle berechnet; <MAUS R>∙<ESC>=Abbruch !      ");
    pc.mouseUp({}, MouseButton::right);
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(datedLines("MOND.EPH").size(), 1U);
}

TEST_F(Tables, RepeatingAFailedStepNeitherDoublesNorLosesAByte) {
    const std::string table = undisturbedTable("500");
    pc.system.disk.writeLimit = 5000;
    bool fails = false;
    pc.system.disk.beforeOperation = [&](Operation operation, const std::string& path) {
        // Every other operation fails, beginning with the first, so each step fails once and
        // succeeds when it is repeated. The kind of error tells which step it was.
        fails = !fails;
        if (fails) {
            throw RuntimeError(operation == Operation::create  ? ErrorNumber::permissionDenied
                               : operation == Operation::write ? ErrorNumber::diskFull
                                                               : ErrorNumber::tooManyFiles,
                               path);
        }
    };
    openEphemeris();
    compute("1", "500");
    EXPECT_TRUE(pc.shows("Dateizugriff verweigert !"));
    // Each write fails once in its turn, so this goes on until the whole table is written.
    do {
        clickOn("Wiederholen");
    } while (pc.shows("Kapazität des Datenträgers erschöpft !"));
    // The lock, the close and the rename fail once each.
    for (int failure = 0; failure < 3 && pc.running(); ++failure) {
        EXPECT_TRUE(pc.shows("Fehler BC_1067 aufgetreten !"));
        // The pointer is hidden during the calculation and must be back for the answer.
        EXPECT_TRUE(pc.machine.screen.mouseCursor.visible);
        clickOn("Wiederholen");
    }
    EXPECT_FALSE(pc.running());
    EXPECT_TRUE(disk["MOND.EPH"] == table);
}

// A table that is added to is given up as one that replaces: the file keeps the length that it had.
TEST_F(Tables, AFullDiskLeavesTheOldTableWholeUntilTheReplacementOrAdditionSucceeds) {
    const std::string table = undisturbedTable("500");
    const auto scratchFiles = [&] {
        return std::ranges::count_if(disk, [](const auto& file) { return file.first.ends_with(".tmp"); });
    };
    for (const char* mode : {"Daten ersetzen", "Daten hinzufügen"}) {
        // With this limit the table takes more than two writes, so the disk fills up when part of
        // the new data is already written.
        pc.system.disk.writeLimit = 5000;
        int writes = 0;
        bool full = true;
        pc.system.disk.beforeOperation = [&](Operation operation, const std::string& path) {
            // The count runs on over both attempts, so after the first failure each write fails
            // until full is cleared.
            if (operation == Operation::write && ++writes > 2 && full) {
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        disk["MOND.EPH"] = "old";
        // The first attempt is given up, the second repeated in vain; the old table must survive
        // both.
        for (const char* answer : {"E S C", "Wiederholen"}) {
            openEphemeris();
            compute("1", "500");
            clickOn(mode);
            EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !")) << mode;
            clickOn(answer);
            EXPECT_EQ(disk["MOND.EPH"], "old") << mode;
        }
        EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !"));
        full = false;
        clickOn("Wiederholen");
        EXPECT_FALSE(pc.running());
        EXPECT_TRUE(disk["MOND.EPH"] == (std::string(mode) == "Daten ersetzen" ? table : "old" + table))
            << mode;
        // The new table is built in a scratch file, which must not stay behind.
        EXPECT_EQ(scratchFiles(), 0);
    }
}

TEST_F(Tables, ALinkAtTheNameOfATableIsReplacedOrRefusedButNeverFollowed) {
    const TemporaryDirectory directory;
    const TemporaryDirectory elsewhere;
    // The first link gets a target below, the second leads to a file that does not exist. This
    // test uses real directories, since the disk in memory is not where the links are.
    std::filesystem::create_symlink(elsewhere / "MOND.EPH", directory / "MOND.EPH");
    std::filesystem::create_symlink(elsewhere / "MARS.EPH", directory / "MARS.EPH");
    struct SystemInDirectory : PosixSystem {
        // Every variable gives the data directory, whichever name is asked for.
        std::string environment(const std::string& /*name*/) const override { return dataDirectory; }
        std::string dataDirectory;
    } system;
    system.dataDirectory = directory / ".";
    system.fileSystem().open(elsewhere / "MOND.EPH", WriteMode::anew)->close();
    Machine machine(pc.host, system);
    Desktop realDesktop(machine, ScreenMode::vga);
    const auto shows = [&](std::string_view text) {
        // The machine made here has a screen of its own; copying it lets pc search the text.
        pc.machine.screen = machine.screen;
        return pc.shows(text);
    };

    // Adding to what the link leads to would write outside the data directory.
    pc.start([&] { makeEphemerisTable(realDesktop, session); });
    compute("1", "3");
    EXPECT_TRUE(shows("Die Datei MOND.EPH wurde bereits erzeugt !"));
    pc.press(Key::enter);  // "Daten hinzufügen"
    EXPECT_TRUE(shows("Dateizugriff verweigert !"));
    pc.press(Key::escape);
    EXPECT_FALSE(pc.running());

    pc.start([&] { makeEphemerisTable(realDesktop, session); });
    compute("1", "3");
    pc.press({Key::tab, Key::enter});  // "Daten ersetzen"
    pc.start([&] { makeEphemerisTable(realDesktop, session); });
    pc.pressAlt('m');
    // The link to nowhere does not count as an existing table: there is no question, and the link
    // is replaced by a file.
    compute("1", "3");
    EXPECT_FALSE(pc.running());
    for (const char* name : {"MOND.EPH", "MARS.EPH"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(directory / name)) << name;
        EXPECT_THAT(machine.files.read(directory / name), HasSubstr("ORVANTIS")) << name;
    }
    // Neither target was touched: one is still empty, the other was never created.
    EXPECT_EQ(machine.files.read(elsewhere / "MOND.EPH"), "");
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "MARS.EPH"));
    // The machine and desktop are locals of this test, so a dialog that is still running has to
    // end before they are destroyed.
    pc.closeWindow();
}

TEST_F(Tables, AMissingPrinterCanBeGivenUpOrTriedAgain) {
    const std::string table = undisturbedTable("3");
    openEphemeris();
    pc.pressAlt('2');
    compute("1", "3");
    EXPECT_TRUE(pc.shows("Drucker / Gerät nicht verfügbar !"));
    clickOn("E S C");
    EXPECT_FALSE(pc.running());

    openEphemeris();
    pc.pressAlt('2');
    compute("1", "3");
    std::vector<ChildProcess> jobs;
    // The variable and the program appear while the question is open, so the repeat has to look
    // for the printer anew.
    pc.system.variables["ORV_LPT2"] = "laser";
    pc.system.programs["lp"] = [&](const ChildProcess& job) {
        jobs.push_back(job);
        return true;
    };
    clickOn("Wiederholen");
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_THAT(jobs[0].arguments, ElementsAre("lp", "-d", "laser"));
    // The printer gets the same bytes as the file would, and no file is written.
    EXPECT_EQ(jobs[0].input, table);
    EXPECT_FALSE(disk.contains("MOND.EPH"));
}

TEST_F(Tables, APrinterThatKeepsTheTableWaitsUntilTheUserGivesItUpOrEndsTheProgram) {
    int printed = 0;
    // Counts the jobs that run to their end; an abandoned one does not count.
    pc.system.programs["lp"] = [&](const ChildProcess& /*job*/) { return ++printed > 0; };
    pc.system.runningTimes["lp"] = Duration::max();
    openEphemeris();
    pc.pressAlt('1');
    compute("1", "3");
    EXPECT_TRUE(pc.shows("100 % der Tabelle berechnet"));
    pc.runFor(std::chrono::seconds(1));
    EXPECT_EQ(pc.textAt({20, 8}, 65), "      Warten auf den Druckauftrag; <MAUS R>∙<ESC>=Abbruch !      ");

    // The right button abandons the job and leads to the usual question, where the table can be
    // sent again without a new calculation.
    pc.click({10, 10}, MouseButton::right);
    EXPECT_TRUE(pc.shows("Drucker / Gerät nicht verfügbar !"));
    EXPECT_EQ(pc.system.abandoned.size(), 1U);
    pc.system.runningTimes["lp"] = std::chrono::seconds(1);
    clickOn("Wiederholen");
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(printed, 1);

    pc.system.runningTimes["lp"] = Duration::max();
    openEphemeris();
    pc.pressAlt('1');
    compute("1", "3");
    // Closing the window must also end the wait for a job that would never finish.
    pc.closeWindow();
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(pc.system.abandoned.size(), 2U);
    EXPECT_EQ(printed, 1);
}

TEST_F(Tables, WhatIsTypedWhileThePrinterEndsIsKeptForTheNextScreen) {
    pc.system.programs["lp"] = [](const ChildProcess& /*job*/) { return true; };
    pc.system.runningTimes["lp"] = std::chrono::seconds(10);
    std::vector<InputEvent> next;
    pc.start([&] {
        makeEphemerisTable(desktop, session);
        // Stands for the next screen: it reads its input only after the dialog has returned.
        while (next.size() < 3) {
            next.push_back(pc.machine.input.waitForKeyOrPress());
        }
    });
    pc.pressAlt('d');
    pc.pressAlt('1');
    compute("1", "3");
    pc.runFor(std::chrono::seconds(1));
    ASSERT_TRUE(pc.shows("Warten auf den Druckauftrag"));
    // None of these three stops the wait. They are handed on in the order in which they came, key,
    // click and letter.
    pc.press(Key::f4);
    pc.click({10, 10});
    pc.type("a");
    pc.runFor(std::chrono::seconds(5));
    EXPECT_FALSE(pc.running());
    ASSERT_EQ(next.size(), 3U);
    EXPECT_EQ(next[0].key, Key::f4);
    EXPECT_TRUE(next[1].isPress(MouseButton::left));
    EXPECT_EQ(next[2].key, keyOf('a'));
}

}  // namespace
}  // namespace orvantis
