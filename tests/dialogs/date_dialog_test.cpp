/*
 * Runs the date dialog on a scripted PC and compares what it leaves in the session's instant and
 * the observer's zone. Dates and times are typed and shown in zone time, while the Julian dates
 * expected are in UT, so a zone of +1 takes one hour off. An accepted entry ends the dialog; a
 * refused one leaves it open with the old instant.
 */
#include "dialogs/date_dialog.h"

#include <optional>
#include <tuple>

#include "dialog_test.h"
#include "text/strings.h"

namespace orvantis {
namespace {

class DateDialog : public DialogTest {
protected:
    void open(TimeEntry entry) {
        pc.start([this, entry] { editDateAndTime(desktop, session, entry); });
    }
};

TEST_F(DateDialog, AcceptingItUnchangedKeepsTheInstant) {
    // In UT these moments fall on another day than the one shown: 00:30 in zone 1 is 23:30 of the
    // day before, 23:30 in zone -5 is 04:30 of the day after.
    for (const auto& [zone, hours] : {std::pair(1, 0.5), std::pair(-5, 23.5), std::pair(1, 0.0)}) {
        options.observer.zoneOffsetHours = zone;
        setZoneTime({1, 1, 2024}, hours);
        const double before = session.instant.currentJulianDate;
        open(TimeEntry::zone);
        EXPECT_TRUE(pc.shows("01.01.+2024"));
        pc.type(std::to_string(zone));
        pc.press(Key::enter);
        ASSERT_FALSE(pc.running());
        EXPECT_EQ(session.instant.currentJulianDate, before) << zone;
    }
}

TEST_F(DateDialog, SetsTheInstantTheZoneAndDeltaTBehindAWaitWindow) {
    open(TimeEntry::dateAndTime);
    pc.type("01.01.+2000\t00:30:00\t+2");
    // Short enough for the press to return while the wait window is still up; the second that
    // follows lets the dialog finish.
    pc.patience = std::chrono::milliseconds(100);
    pc.press(Key::enter);
    EXPECT_TRUE(pc.shows("Daten werden berechnet, bitte warten Sie !"));
    pc.runFor(std::chrono::seconds(1));
    ASSERT_FALSE(pc.running());
    // 00:30 in zone +2 is 22:30 UT on the day before, 1.5 hours ahead of the midnight at
    // 2451544.5.
    EXPECT_NEAR(session.instant.currentJulianDate, 2451544.5 - 1.5 / 24, 1e-8);
    EXPECT_NEAR(session.instant.deltaTSeconds, 64, 1);
    EXPECT_EQ(options.observer.zoneOffsetHours, 2);

    open(TimeEntry::date);
    pc.type("15.03.-4000\r");
    EXPECT_TRUE(session.instant.deltaTKnown);
    EXPECT_NEAR(session.instant.deltaTSeconds, 108372, 1);
}

TEST_F(DateDialog, EmptiesOnlyTheFirstBadField) {
    const Instant before = session.instant;
    open(TimeEntry::dateAndTime);
    // All three fields are bad: 10 October 1582 was skipped by the calendar reform, the day ends
    // at 23:59:59, and zone 13 is too high. Each Enter empties just the first bad one, so the
    // later ones stay readable until their turn.
    pc.type("10.10.+1582\t24:00:00\t13\r");
    EXPECT_TRUE(!pc.shows("1582") && pc.shows("24:00:00") && pc.shows("│13 "));
    pc.type("04/10/+1582\r");
    EXPECT_TRUE(pc.shows("04.10.+1582") && !pc.shows("24:00:00"));
    pc.type("12-30-15\r");
    EXPECT_TRUE(pc.shows("12:30:15") && !pc.shows("│13 "));
    // Zone -12 is refused and -11 taken; the instant is untouched as long as one field is bad.
    pc.type("-12\r");
    EXPECT_FALSE(pc.shows("-12"));
    EXPECT_EQ(session.instant, before);
    pc.type("-11\r");
    EXPECT_EQ(options.observer.zoneOffsetHours, -11);
}

// A date and time whose UT lies outside the calendar is refused; the first and last moments inside are taken.
TEST_F(DateDialog, RefusesADateAndTimeWhoseInstantLiesOutsideTheCalendar) {
    for (const auto& [dateAndTime, zone, julianDate] : {
             std::tuple("01.01.-4712\t00:48:00", "+1", std::optional<double>()),  // UT 31.12.-4713 23:48
             std::tuple("01.01.-4712\t01:00:00", "+1", std::optional(minJulianDate)),
             std::tuple("01.01.-4712\t00:00:00", "-5", std::optional(minJulianDate + 5.0 / 24)),
             std::tuple("31.12.+9999\t19:00:00", "-5", std::optional<double>()),  // UT 01.01.10000 00:00
             std::tuple("31.12.+9999\t18:59:59", "-5", std::optional(5373484.5 - 1.0 / secondsPerDay)),
             std::tuple("31.12.+9999\t23:59:59", "12", std::optional(5373484.0 - 1.0 / secondsPerDay)),
         }) {
        const Instant before = session.instant;
        open(TimeEntry::dateAndTime);
        pc.type(concat(dateAndTime, '\t', zone, '\r'));
        pc.runFor(std::chrono::seconds(1));
        if (julianDate) {
            ASSERT_FALSE(pc.running()) << dateAndTime << ' ' << zone;
            EXPECT_NEAR(session.instant.currentJulianDate, *julianDate, 1e-8) << dateAndTime << ' ' << zone;
        } else {
            // The date takes 11 characters and the tab one, so the time starts at 12. The date is
            // emptied and the time stays.
            EXPECT_TRUE(pc.running() && !pc.shows(std::string_view(dateAndTime).substr(0, 11)) &&
                        pc.shows(std::string_view(dateAndTime).substr(12)))
                << dateAndTime << ' ' << zone << '\n'
                << pc.screenText();
            EXPECT_EQ(session.instant, before);
            pc.press(Key::escape);
            ASSERT_FALSE(pc.running());
        }
    }
}

}  // namespace
}  // namespace orvantis
