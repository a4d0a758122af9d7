/*
 * Plays whole sessions on a simulated machine: keys and clicks go in through pc, and the tests
 * read back the text screen, the files and the ProgramEnd in end. Calling start() again within a
 * test begins a new session on the same files, which is how the tests see what outlasts a program
 * or reaches the next one. Disk errors are injected through a hook that runs before each file
 * operation.
 */
#include "main/main_level.h"
#include "package/options_file.h"
#include "platform/runtime_error.h"
#include "subprograms/editor_launcher.h"
#include "whole_program.h"

namespace orvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journey = WholeProgram;

// The times hang together: Berlin's 13.41 degrees east are 53 min 38 s, which lie between 20:00:00
// and 20:53:38 and also between the two sidereal times. Julian days begin at noon, so 20:00 is
// .33333 of a day.
TEST_F(Journey, TheMainScreenShowsThePlaceAndTheClocksInstant) {
    start();
    EXPECT_EQ(pc.screenText(),
              "  Orvantis  Zeit  Standorte  Grafiken  Tabellen  Optionen  Informationen        \n"
              "                                                                                \n"
              " ■──────────────────────────╖ ┌─────────────────────────╖ ┌───────────────────╖ \n"
              " │Standort            BERLIN║ │Weltsternzeit    03:39:06║ │     S O N N E     ║ \n"
              " │                          ║ │                         ║ │                   ║ \n"
              " │Geogr. Breite     +52.52 N║ │Ortssternzeit    04:32:44║ │Aufgang       08:10║ \n"
              " │                          ║ │                         ║ │                   ║ \n"
              " │Geogr. Länge      -13.41 O║ │Dynamische Zeit  20:01:09║ │Untergang     16:21║ \n"
              " ╘══════════════════════════╝ ╘═════════════════════════╝ ╘═══════════════════╝ \n"
              " ■──────────────────────────╖ ■─────────────────────────╖ ┌───────────────────╖ \n"
              " │UT-Datum    Mo 15.01.+2024║ │Ekliptik         23:26:10║ │      M O N D      ║ \n"
              " │                          ║ │                         ║ │                   ║ \n"
              " │Korrektur          ±0 Tage║ │Äquinoktium   01.01.+2000║ │Aufgang       10:28║ \n"
              " │                          ║ ╘═════════════════════════╝ │                   ║ \n"
              " │Jul. Datum  +2460325.33333║ ■─────────────────────■───╖ │Untergang     21:52║ \n"
              " ╘══════════════════════════╝ │      Aktive Grafik  │ P ║ ╘═══════════════════╝ \n"
              " ■──────────────────────────╖ │                     ╘═══╣ ■───────────────────╖ \n"
              " │Weltzeit          20:00:00║ │    HSY 360°, 0°, 1.0    ║ │  BÜRG. DÄMMERUNG  ║ \n"
              " │                          ║ ╘═════════════════════════╝ │                   ║ \n"
              " │Ortszeit          20:53:38║ ■─────────────────────────╖ │Beginn        07:30║ \n"
              " │                          ║ │Farbpalette  STANDARD.PAL║ │                   ║ \n"
              " │Zonenzeit (MEZ)   21:00:00║ ╘═════════════════════════╝ │Ende          17:01║ \n"
              " ╘══════════════════════════╝                             ╘═══════════════════╝ \n"
              "                                                                                \n"
              "  F1=Hilfe │ F2=Editor  F3=Grafikebene  F4=Kalender  F5=Systemzeit  F6=Palette  \n");
    // Column 3 holds the first letter of the label, column 28 the last one of BERLIN: labels and
    // values differ in colour.
    EXPECT_EQ(pc.coloursAt({4, 3}), (TextColours{Colour::cyan, Colour::blue}));
    EXPECT_EQ(pc.coloursAt({4, 28}), (TextColours{Colour::lightGrey, Colour::blue}));
}

TEST_F(Journey, PlaceAndZoneOutlastQuittingButTheDateDoesNot) {
    start();
    // Half past midnight in zone +2 is 22:30 UT on the day before, hence the 20th below and the
    // correction of +1 day.
    setDateAndTime("21.06.+2000", "00:30:00", "2");
    choose('S', 't');
    pc.type("Zwölfhorn\t80\t0\r");
    pc.press(Key::escape);
    choose('S', 'S');
    // The place just added is picked as the last in the list.
    pc.press({Key::end, Key::enter});

    EXPECT_EQ(pc.textAt({11, 15}, 14), "Di 20.06.+2000");
    EXPECT_EQ(pc.textAt({13, 22}, 7), " +1 Tag");
    // At 80 degrees north the June sun does not set, which shows as plus signs; in January it does
    // not rise, which shows as minus signs.
    EXPECT_EQ(pc.textAt({6, 74}, 5), "+++++");

    // Esc, Tab, Enter must leave the program running; only quit() ends it.
    pc.press({Key::escape, Key::tab, Key::enter});
    ASSERT_TRUE(pc.running());
    quit();
    ASSERT_FALSE(pc.running());
    EXPECT_EQ(end.exitStatus, 0);

    start();
    EXPECT_EQ(pc.textAt({4, 20}, 9), "ZWÖLFHORN");
    EXPECT_EQ(pc.textAt({8, 20}, 9), "  +0.00 M");
    EXPECT_EQ(pc.textAt({11, 15}, 14), "Mo 15.01.+2024");
    // The zone was kept, so the clock's 20:00 UT reads 22:00, while the date is the clock's again.
    EXPECT_EQ(pc.textAt({22, 3}, 23), "Zonenzeit (MESZ)  22:00");
    EXPECT_EQ(pc.textAt({6, 74}, 5), "-----");
}

TEST_F(Journey, AClickCountsWhereTheButtonIsReleased) {
    start();
    // Pressed on the place box but released on the date box: the date dialog must open.
    pc.mouseDown(mousePointOf({5, 10}));
    pc.mouseUp(mousePointOf({12, 10}));
    EXPECT_TRUE(pc.shows("D A T U M   U N D   Z E I T"));
    pc.click({1, 1}, MouseButton::right);

    pc.click({20, 70});
    EXPECT_EQ(pc.textAt({18, 62}, 15), "NAUT. DÄMMERUNG");
    pc.click({12, 40});
    // Joins the box's corner and its date so that one comparison checks both: the click turns the
    // corner from ■ to ┌ and the equinox from 01.01.+2000 to the current date.
    EXPECT_EQ(pc.textAt({10, 31}, 1) + pc.textAt({13, 46}, 11), "┌15.01.+2024");
    pc.click({16, 55});
    EXPECT_TRUE(pc.shows("P R Ä S E N T A T I O N"));
    // The first right click closes the dialog, the second one, on the main screen, asks whether to
    // quit.
    pc.click({1, 1}, MouseButton::right);
    pc.click({1, 1}, MouseButton::right);
    EXPECT_TRUE(pc.shows("Programmausführung beenden ?"));
}

TEST_F(Journey, TheMainScreenFollowsTimeStepsInTheViewer) {
    start();
    setDateAndTime("22.01.+2024", "21:00:00", "1");
    // Taken from the program itself, so the test needs no sunrise time of its own to compare with.
    const std::string sunriseAWeekLater = pc.textAt({6, 74}, 5);
    pc.press(Key::f5);
    // F5 has gone back to the clock's date. If both dates had the same sunrise, the comparison at
    // the end would prove nothing.
    ASSERT_NE(pc.textAt({6, 74}, 5), sunriseAWeekLater);

    choose('G', 'T');
    pc.press(Key::enter);
    ASSERT_EQ(pc.machine.screen.mode(), ScreenMode::vga);
    // One step in this viewer is a week: 15.01. becomes 22.01.
    pc.type("+");
    pc.press({Key::escape, Key::enter});

    EXPECT_EQ(pc.textAt({11, 18}, 11), "22.01.+2024");
    EXPECT_EQ(pc.textAt({6, 74}, 5), sunriseAWeekLater);
    EXPECT_THAT(pc.row(18), HasSubstr("Tag und Nacht"));
}

TEST_F(Journey, AStarChartBringsTheCataloguesToItsDate) {
    start();
    choose('G', 'q');
    pc.press({Key::enter, Key::escape, Key::enter});

    // The equinox was 01.01.+2000 before the chart was opened; it stays at the chart's date after
    // the return.
    EXPECT_EQ(pc.textAt({13, 46}, 11), "15.01.+2024");
    EXPECT_EQ(pc.textAt({18, 32}, 23), "  ÄSY 360°, 00:00, ±75°");
}

TEST_F(Journey, AMissingOptionalFileGivesANoticeAndNoDialog) {
    start();
    for (const auto& [name, menu, entry] :
         {std::tuple{"STERNBLD.BEZ", 'G', 'S'}, {"FIXSTERN.LST", 'T', 'U'}}) {
        // The files vanish while the program runs, so the notice has to come when the entry is
        // chosen, not at the start.
        files.erase(name);
        choose(menu, entry);
        EXPECT_TRUE(pc.shows(std::string("Die Datei ") + name + " wurde nicht gefunden !"));
        pc.press(Key::enter);
    }
    files.erase("AT_ORV_3.EXE");
    pc.press(Key::f6);
    EXPECT_TRUE(pc.shows("Die Datei AT_ORV_3.EXE wurde nicht gefunden !"));
}

TEST_F(Journey, HandingOverWritesWhatTheNextProgramNeeds) {
    // With this model byte the next programs are the XT ones; the other tests get AT_ORV_3.EXE.
    // Their files must exist, as a missing one gives a notice instead of a hand-over.
    pc.system.machineFacts.modelByte = 0xFE;
    pc.system.programs["editor"] = {};
    files["XT_ORV_2.EXE"] = files["XT_ORV_3.EXE"] = "";
    start();
    chooseOption('D');
    pc.press(Key::f6);
    EXPECT_EQ(end.nextProgram, "XT_ORV_3.EXE");
    EXPECT_EQ(pc.textAt({1, 1}, 14), "Lade Datei... ");
    // Reads the options back from the files, as the next program will; D had changed the twilight
    // from civil to nautical.
    EXPECT_EQ(loadSessionOptions(pc.machine).twilightKind, TwilightKind::nautical);

    start();
    // Down moves to the second script, so DEMO_2.PRG is the one handed over.
    pc.press({Key::f2, Key::enter, Key::down, Key::enter});
    EXPECT_EQ(end.nextProgram, "XT_ORV_2.EXE");
    EXPECT_EQ(files.at("ORVANT_2.CFG"), "C:\\MSDOS\\EDIT.COM\r\nDEMO_2.PRG\r\n");
}

// On a full disk: a show plays all the same, as it changes nothing that lasts; a hand-over waits, as the next
// program would not know the options; the end comes, but says what is lost.
TEST_F(Journey, OptionsThatCannotBeSavedAreAskedAboutAndEscGoesOnWhereNothingIsLost) {
    bool full = true;
    // Reading still works, so the options load, but every other operation on a path containing
    // OPTIONEN.MEM fails for as long as full is true. The hook holds full by reference, so the
    // test can free the disk in mid-session.
    pc.system.disk.beforeOperation = [&full](auto operation, const std::string& path) {
        if (full && operation != MemoryFileSystem::Operation::read &&
            path.find("OPTIONEN.MEM") != std::string::npos) {
            throw RuntimeError(ErrorNumber::diskFull, path);
        }
    };
    const auto expectQuestion = [this] {
        EXPECT_TRUE(pc.shows("Kapazität des Datenträgers erschöpft !"));
        EXPECT_TRUE(pc.shows("Wiederholen"));
    };
    start();
    // Makes the options differ from those on disk, so that there is something to save.
    chooseOption('D');
    const std::string before = files.at("OPTIONEN.MEM");

    choose('G', 'P');
    pc.press(Key::enter);
    expectQuestion();
    pc.press(Key::escape);
    EXPECT_EQ(pc.machine.screen.mode(), ScreenMode::vga) << "the show has not started";
    pc.press({Key::escape, Key::enter});

    // Here Esc must cancel: the program stays on the main level rather than hand over.
    pc.press(Key::f6);
    expectQuestion();
    pc.press(Key::escape);
    EXPECT_TRUE(pc.running());
    EXPECT_TRUE(pc.shows("BERLIN")) << "not back on the main level";

    quit();
    expectQuestion();
    pc.press(Key::escape);
    // At the end Esc leads to a second message, and the exit status then tells that the options
    // were lost.
    EXPECT_TRUE(pc.shows(std::string(optionsLost)));
    pc.press(Key::enter);
    EXPECT_FALSE(pc.running());
    EXPECT_NE(end.exitStatus, 0);
    // The failed attempts must have left the old file as it was, not half written.
    EXPECT_EQ(files.at("OPTIONEN.MEM"), before);

    start();
    chooseOption('D');
    pc.press(Key::f6);
    // The disk gets room while the question is still open, so Enter, which repeats the save,
    // succeeds and the hand-over goes on.
    full = false;
    pc.press(Key::enter);
    EXPECT_EQ(end.nextProgram, "AT_ORV_3.EXE");
    EXPECT_EQ(loadSessionOptions(pc.machine).twilightKind, TwilightKind::nautical);
}

TEST_F(Journey, TwoProgramsHandingOverAtOnceHaveEachItsOwnChoiceEdited) {
    std::vector<std::string> edited;
    pc.system.programs["editor"] = [&](const ChildProcess& child) {
        // The last argument is the file to be edited.
        edited.push_back(child.arguments.back());
        return false;
    };
    start();
    pc.press({Key::f2, Key::enter, Key::down, Key::enter});
    // A copy, as the second session puts its own result into end.
    const ProgramEnd first = end;
    // The second program chooses before the first one's launcher has read ORVANT_2.CFG.
    start();
    pc.press({Key::f2, Key::enter, Key::enter});
    // The file now knows only the second choice, so the first launcher can learn of DEMO_2.PRG
    // only from its arguments.
    EXPECT_EQ(files.at("ORVANT_2.CFG"), "C:\\MSDOS\\EDIT.COM\r\nDEMO_1.PRG\r\n");
    for (const ProgramEnd& handedOver : {first, end}) {
        pc.start([&] { runEditorLauncherProgram(pc.machine, handedOver.nextArguments); });
    }
    EXPECT_THAT(edited, ElementsAre("DEMO_2.PRG.txt", "DEMO_1.PRG.txt"));

    // Started by hand, the launcher takes what the file says.
    pc.start([&] { runEditorLauncherProgram(pc.machine); });
    EXPECT_EQ(edited.back(), "DEMO_1.PRG.txt");
}

// What keeps a show's listing out of its script is asked about on the main screen, as for a table, and the
// program goes on whatever the answer.
TEST_F(Journey, AListingThatCannotBeWrittenIsAskedAboutAndTriedAgain) {
    using enum MemoryFileSystem::Operation;
    // One good line and one bad one: the listing puts the first into capitals and marks the second
    // as a syntax error, so a written listing is easy to tell from the script.
    const std::string script = "ort berlin\r\nunsinn\r\n";
    const struct {
        MemoryFileSystem::Operation failing;
        ErrorNumber error;
        const char* question;
    } cases[]{
        {exchange, ErrorNumber::permissionDenied, "Dateizugriff verweigert !"},
        {create, ErrorNumber::badFileName, "Fehler BC_1064 aufgetreten !"},
        {lock, ErrorNumber::accessError, "Dateizugriff verweigert !"},
        {lock, ErrorNumber::accessError, "Die Datei A.PRG wird von einem anderen Programm benutzt !"},
    };
    for (const auto& [failing, error, question] : cases) {
        // The last two cases have the same operation and error and differ in the question alone.
        // In the last one nothing is thrown by the hook; a lock really held by someone else is in
        // the way.
        const bool heldByAnother = std::string_view(question).starts_with("Die Datei");
        // A fresh installation for each case, so that no listing, lock or hook is carried over.
        InstalledProgram user;
        user.start();
        user.files["A.PRG"] = script;
        bool fails = true;
        std::unique_ptr<FileLock> otherProgram;
        if (heldByAnother) {
            otherProgram = user.pc.system.disk.lock(".A.PRG.lock");
        }
        user.pc.system.disk.beforeOperation = [&](auto operation, const std::string& path) {
            if (fails && !heldByAnother && operation == failing && path.find("A.PRG") != std::string::npos) {
                throw RuntimeError(error, path);
            }
        };
        // Esc gives the listing up and returns to the main screen, from where the show is played a
        // second time; Enter then tries again.
        for (const Key answer : {Key::escape, Key::enter}) {
            user.choose('G', 'P');
            user.pc.press(Key::enter);
            user.pc.runFor(std::chrono::seconds(11));
            ASSERT_TRUE(user.pc.shows(question)) << question;
            // While the question is open, the script must still be whole.
            EXPECT_EQ(user.files.at("A.PRG"), script);
            if (answer == Key::enter) {
                // The obstacle goes before Enter is pressed, or the new attempt would fail as
                // well. Resetting the pointer releases the lock; in the other cases it is empty
                // and nothing happens.
                fails = false;
                otherProgram.reset();
            }
            user.pc.press(answer);
        }
        EXPECT_TRUE(user.pc.running());
        EXPECT_TRUE(user.pc.shows("F2=Editor"));
        EXPECT_EQ(user.files.at("A.PRG"),
                  "ORT BERLIN\r\n:UNSINN                                  Syntaxfehler !\r\n");
    }
}

}  // namespace
}  // namespace orvantis
