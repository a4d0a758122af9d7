/*
 * Drives the calendar and the Julian date calculator of the running program by keys, clicks and
 * typed lines, and reads their answers from fixed screen positions. Both fixtures are the same
 * whole program under other names.
 */
#include "whole_program.h"

namespace orvantis {
namespace {

using testing::HasSubstr;
using Calendar = WholeProgram;
using Calculator = WholeProgram;

// In October 1582 the 4th is followed by the 15th, so Friday's row starts with 15 and Monday's
// goes from 01 to 18. The active date, the 20th, carries a blinking mark in column 40, just behind
// its digits.
TEST_F(Calendar, ShowsTheMonthOfTheReformAndMarksTheActiveDate) {
    start();
    setDateAndTime("20.10.+1582", "12:00:00", "0");
    const std::string mainScreen = pc.screenText();
    pc.press(Key::f4);

    EXPECT_EQ(pc.textAt({1, 67}, 13), "Oktober +1582");
    EXPECT_EQ(pc.textAt({7, 11}, 58), "Montag             01      18      25       KALENDERREFORM");
    EXPECT_EQ(pc.textAt({11, 11}, 37), "Mittwoch           03      20■     27");
    EXPECT_EQ(pc.textAt({15, 11}, 37), "Freitag            15      22      29");
    EXPECT_TRUE(pc.coloursAt({11, 40}).blinking);
    EXPECT_THAT(pc.row(23), HasSubstr(" +0.0 Sekunden"));
    pc.press(Key::left);
    EXPECT_THAT(pc.row(23), HasSubstr("J U L I A N I S C H E R"));

    pc.press({Key::f1, Key::escape});
    EXPECT_THAT(pc.row(1), HasSubstr("September +1582"));
    pc.click({10, 10}, MouseButton::right);
    EXPECT_EQ(pc.screenText(), mainScreen);
}

TEST_F(Calendar, PagesWithinTheYears0To9999) {
    start();
    // Kept to show that the right click leads back to an unchanged main screen.
    pc.press(Key::f4);
    // Each expected month builds on the one before, so the order counts. Left and Right move by a
    // month, Up and Down by a year, Page Up by a century. Moves beyond either end stop there: a
    // year before February 0000 gives January 0000. Enter returns to the active date.
    for (const auto& [key, month] : {std::pair{Key::left, "Dezember +2023"},
                                     {Key::pageUp, "Dezember +1923"},
                                     {Key::down, "Dezember +1924"},
                                     {Key::home, "Januar +0000"},
                                     {Key::right, "Februar +0000"},
                                     {Key::up, "Januar +0000"},
                                     {Key::end, "Dezember +9999"},
                                     {Key::pageDown, "Dezember +9999"},
                                     {Key::enter, "Januar +2024"}}) {
        pc.press(key);
        EXPECT_THAT(pc.row(1), HasSubstr(month));
    }
    EXPECT_THAT(pc.row(23), HasSubstr("+11444.1 Sekunden"));
}

TEST_F(Calculator, LogsItsAnswersAndDropsWhatIsOutOfRange) {
    start();
    choose('O', 'i');
    // The limits are tried closely: -0.5 is answered and -0.6 is not; 5373484.5, the first instant
    // of the year 10000, is dropped too. A decimal comma and a leading blank are accepted.
    pc.type("2451545\r-0.6\r5373484.5\r2299160,5\rhilfe\r");
    EXPECT_TRUE(pc.shows("Geben Sie bitte ein Julianisches Da-"));
    pc.type(" -0.5\r");

    // The accepted entries stand in adjacent rows, so a dropped one leaves no line behind.
    EXPECT_EQ(pc.row(22), "│   +2451545.00000                       Sa  01.01.+2000  12:00:00 UT          │");
    EXPECT_EQ(pc.row(23), "│   +2299160.50000                       Fr  15.10.+1582  00:00:00 UT          │");
    EXPECT_EQ(pc.row(24), "│         -0.50000                       Mo  01.01.-4712  00:00:00 UT          │");
    EXPECT_EQ(pc.textAt({25, 1}, 8), "│   _   ");
}

}  // namespace
}  // namespace orvantis
