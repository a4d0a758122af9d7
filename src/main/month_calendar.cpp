/*
 * Shows one month of days at a time, with notes on the calendar in force, and lets keys step
 * through the years. The whole state is a single month number, turned into a date just for
 * drawing. Each round of the loop clamps that number, redraws the screen from it, waits for a key
 * and derives the next number; an empty answer from readToolKey ends it.
 */
#include "main/month_calendar.h"

#include <algorithm>
#include <array>

#include "main/tool_screen.h"
#include "platform/screen_rect.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr auto monthNames =
    std::to_array<std::string_view>({"Januar", "Februar", "März"_cp, "April", "Mai", "Juni", "Juli", "August",
                                     "September", "Oktober", "November", "Dezember"});

constexpr auto helpLines = std::to_array<std::string_view>({
    "<ESC>, <MAUS R>            Hauptebene",
    "",
    "<EINGABE>               Aktives Datum",
    "<PFEIL OBEN>                  Jahr -1",
    "<PFEIL UNTEN>                 Jahr +1",
    "<PFEIL LINKS>                Monat -1",
    "<PFEIL RECHTS>               Monat +1",
    "<BILD AUF>                  Jahr -100",
    "<BILD AB>                   Jahr +100",
    "<POS1>                 Kalenderanfang",
    "<ENDE>                   Kalenderende",
});

// Months are counted from January of the year 0.
constexpr int monthsPerYear = 12;
// With 9999 as the last year this is 10000 * 12 - 1 = 119999, December 9999.
constexpr int lastMonth = (maxCalendarYear + 1) * monthsPerYear - 1;

// October 1582 gives 1582 * 12 + 10 - 1 = 18993. firstDayOf turns it back: 18993 / 12 is the year
// 1582, and the remainder 9 plus 1 is the month 10.
constexpr int monthOf(CalendarDate date) {
    return date.calendarYear * monthsPerYear + date.calendarMonth - 1;
}

// Needs a month of 0 or more, because the remainder of a negative number is no valid month;
// showCalendar therefore clamps before it draws.
constexpr CalendarDate firstDayOf(int month) {
    return {1, month % monthsPerYear + 1, month / monthsPerYear};
}

constexpr int reformMonth = monthOf({1, 10, 1582});

int rowOf(CalendarDate date) {
    return 7 + 2 * static_cast<int>(weekday(date));
}

TextColours coloursOf(CalendarDate date) {
    return weekday(date) == Weekday::sunday ? highlightedText : normalText;
}

void drawCalendarNotes(TextScreen& screen, int month) {
    if (month < reformMonth) {
        screen.write({23, 21}, "J U L I A N I S C H E R   K A L E N D E R", highlightedText);
        return;
    }
    if (month == reformMonth) {
        // The reform month jumps from the 4th to the 15th, so its days fill just three week
        // columns and leave column 55 free for this note.
        screen.write({7, 55}, "KALENDERREFORM", highlightedText);
        screen.write({9, 55}, "Papst Gregor XIII.", normalText);
    }
    // 365 days add 25.92 seconds. The count starts at the first of the reform month, which
    // therefore shows a difference of zero.
    constexpr double excessSecondsPerDay = 25.92 / 365;
    const double days =
        computeModifiedJulianDate(firstDayOf(month)) - computeModifiedJulianDate(firstDayOf(reformMonth));
    screen.write({23, 11}, "Differenz [GREG. JAHR] - [TROP. JAHR]", normalText);
    screen.write({23, 54}, formatPicture("+######.# Sekunden", days * excessSecondsPerDay), highlightedText);
}

void drawDays(Desktop& desktop, int month, CalendarDate activeDate) {
    TextScreen& screen = desktop.text();
    int col = 30;
    // The loop stops when addDays leaves the month, so no table of month lengths is needed.
    for (CalendarDate date = firstDayOf(month); monthOf(date) == month; date = addDays(date, 1)) {
        screen.write({rowOf(date), 11}, weekdayName(date), coloursOf(date));
        if (date == activeDate) {
            const TextColours marked = markedText(desktop.screenMode);
            const TextPos after = screen.write({rowOf(date), col}, dayString(date), marked);
            screen.write(after, "■"_cp, {.fore = marked.fore, .blinking = true});
        } else {
            screen.write({rowOf(date), col}, dayString(date), coloursOf(date));
        }
        // A column holds one week up to its Sunday. A month of 31 days that begins on a Sunday
        // needs six columns, the last at 30 + 5 * 8 = 70, still inside the frame.
        if (weekday(date) == Weekday::sunday) {
            col += 8;
        }
    }
}

// The heading has to come first, since it clears the screen.
void drawMonth(Desktop& desktop, int month, CalendarDate activeDate) {
    TextScreen& screen = desktop.text();
    drawToolHeading(screen, concat(monthNames[month % monthsPerYear], ' ', yearString(firstDayOf(month))),
                    79);
    for (const TextRect frame : {TextRect{3, 2, 25, 80}, TextRect{5, 7, 21, 75}, TextRect{22, 7, 24, 75}}) {
        drawFramedBox(screen, frame, normalText, singleBorder, Inside::kept);
    }
    drawCalendarNotes(screen, month);
    drawDays(desktop, month, activeDate);
}

// The result may lie outside the calendar: <BILD AUF> in March of the year 50 gives 602 - 1200 =
// -598, which showCalendar raises to 0.
int monthAfterKey(Key key, int month, CalendarDate activeDate) {
    switch (key) {
        case Key::enter: return monthOf(activeDate);
        case Key::home: return 0;
        case Key::end: return lastMonth;
        case Key::left: return month - 1;
        case Key::right: return month + 1;
        case Key::up: return month - monthsPerYear;
        case Key::down: return month + monthsPerYear;
        case Key::pageUp: return month - 100 * monthsPerYear;
        case Key::pageDown: return month + 100 * monthsPerYear;
        default: return month;
    }
}

}  // namespace

void showCalendar(Desktop& desktop, CalendarDate activeDate) {
    const HiddenMouseCursor hidden(desktop.machine.screen);
    int month = monthOf(activeDate);
    while (true) {
        month = std::clamp(month, 0, lastMonth);
        drawMonth(desktop, month, activeDate);
        const std::optional<Key> key = readToolKey(desktop, "Kalender", helpLines);
        if (!key) {
            return;
        }
        month = monthAfterKey(*key, month, activeDate);
    }
}

}  // namespace orvantis
