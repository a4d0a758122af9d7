/*
 * Recomputes the rows of rise-set-random.csv with the program's own functions and words the result
 * for the manuals. measureRiseSet gathers, for each era, the largest difference in minutes and the
 * events where the two sides do not match. The two sentence functions take those cells and share
 * the grouping of eras and the joining of phrases, so that only the wording differs between
 * English and German.
 */
#include "rise_set_accuracy.h"

#include <cctype>

#include "by_universal_time.h"
#include "delta_t_models.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

/// A row of rise-set-random.csv.
struct RiseSetRow {
    // Index into the cells of a PerEra, as eraOf gives it.
    std::size_t era;
    Observer observer;
    CalendarDate zoneDate;
    std::string event;
    std::array<std::string, 2> times;  ///< Rise and set.
};

std::vector<RiseSetRow> readRiseSetRows() {
    std::vector<RiseSetRow> rows;
    for (const auto& row : readReference("rise-set-random.csv")) {
        const std::string& date = row[4];  // The year may have a sign.
        // Searching from the end keeps the sign of the year out of the way. In "-1000-03-07" the
        // last hyphen is at 8: the day is "07", the month is read from "03-07", where stoi stops
        // at the hyphen, and the year is the first five characters, "-1000". Month and day need
        // two digits each.
        const std::size_t day = date.rfind('-');
        rows.push_back({eraOf(row[0]),
                        {"", std::stof(row[1]), std::stof(row[2]), std::stoi(row[3])},
                        {std::stoi(date.substr(day + 1)), std::stoi(date.substr(day - 2)),
                         std::stoi(date.substr(0, day - 3))},
                        row[5],
                        {row[6], row[7]}});
    }
    return rows;
}

// A name other than the four compared here is taken as astronomical twilight, without an error.
RiseSetTimes computeEvent(const std::string& event, const ObserverDay& day) {
    if (event == "moon" || event == "sun") {
        return computeRiseSetTimes(event == "moon" ? Body::moon : Body::sun, day);
    }
    const TwilightKind kind = event == "civil"      ? TwilightKind::civil
                              : event == "nautical" ? TwilightKind::nautical
                                                    : TwilightKind::astronomical;
    return computeRiseSetTimes(kind, day);
}

// Turns "05:34" into 334. Text of another shape, such as a mark for an event that does not happen,
// gives no value, and the caller then compares the texts themselves. The cast is needed because
// isdigit is undefined for negative characters.
std::optional<double> minutesOf(const std::string& text) {
    if (text.size() != 5 || text[2] != ':' || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
}

/// The eras in their order, those of equal minutes together.
std::vector<std::pair<int, std::vector<const AccuracyEra*>>> erasByMinutes(const PerEra<RiseSetCell>& cells) {
    // Only neighbouring eras are joined, so that the sentence keeps their order: cells of 2, 1 and
    // 2 minutes give three groups, not two. The pointers lead into accuracyEras itself, not into
    // copies.
    std::vector<std::pair<int, std::vector<const AccuracyEra*>>> groups;
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        const int minutes = roundToInt(cells[e].minutes);
        if (groups.empty() || groups.back().first != minutes) {
            groups.emplace_back(minutes, std::vector<const AccuracyEra*>{});
        }
        groups.back().second.push_back(&accuracyEras[e]);
    }
    return groups;
}

/// "A, B and C", one phrase for each group of eras; the first phrase has the unit.
template <typename Phrase>
std::string listed(const PerEra<RiseSetCell>& cells, std::string_view conjunction, Phrase phrase) {
    const auto groups = erasByMinutes(cells);
    std::string text;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The first group is tested before the last, so a single group gets no conjunction. Three
        // groups are joined by a comma and then by the conjunction.
        text += g == 0 ? "" : g + 1 == groups.size() ? concat(' ', conjunction, ' ') : std::string(", ");
        text += phrase(groups[g].first, groups[g].second, g == 0);
    }
    return text;
}

/// Two events of each of five kinds at each place and date.
int placesPerEra(const PerEra<RiseSetCell>& cells) {
    // The first era speaks for all, so the sentences hold only while every era has the same number
    // of rows. 200 events would be 20 places and dates.
    return cells[0].events / 10;
}

}  // namespace

std::string riseSetSentence(const PerEra<RiseSetCell>& cells) {
    const auto phrase = [](int minutes, const std::vector<const AccuracyEra*>& eras, bool first) {
        // Only the first phrase carries the unit, in the singular for exactly 1: "1 minute in ...,
        // 2 in ... and 3 in ...".
        std::string text = std::to_string(minutes) + (first ? minutes == 1 ? " minute" : " minutes" : "");
        for (std::size_t i = 0; i < eras.size(); ++i) {
            text += concat(i == 0 ? " in " : " and in ", std::to_string(eras[i]->first), " to ",
                           std::to_string(eras[i]->last));
        }
        return text;
    };
    return concat("Rising, setting and twilight times, at ", std::to_string(placesPerEra(cells)),
                  " random places and dates per era, agree with DE431 within ", listed(cells, "and", phrase),
                  '.');
}

std::string riseSetSentenceInGerman(const PerEra<RiseSetCell>& cells) {
    const auto phrase = [](int minutes, const std::vector<const AccuracyEra*>& eras, bool first) {
        // "ab" belongs to the verb "wichen" in the sentence below, so like "höchstens" and the
        // unit it appears only in the first phrase; later ones are just "um 3 von ... bis ...".
        const std::string_view most = "um höchstens ";  // UTF-8, as the manual's source
        std::string text = concat(first ? most : "um ", std::to_string(minutes),
                                  first ? minutes == 1 ? " Minute ab" : " Minuten ab" : "");
        for (std::size_t i = 0; i < eras.size(); ++i) {
            text += concat(i == 0 ? " von " : " und von ", std::to_string(eras[i]->first), " bis ",
                           std::to_string(eras[i]->last));
        }
        return text;
    };
    const std::string_view events = "Auf- und Untergänge und die Dämmerungen";  // UTF-8
    return concat(events, " wichen an je ", std::to_string(placesPerEra(cells)),
                  " zufälligen Orten und Tagen ", listed(cells, "und", phrase), '.');
}

PerEra<RiseSetCell> measureRiseSet(bool byReferenceDeltaT) {
    PerEra<RiseSetCell> cells;
    for (const RiseSetRow& row : readRiseSetRows()) {
        const double noon = julianDateOfZoneTime(row.zoneDate, 12, row.observer.zoneOffsetHours);
        // The year with its fraction: days since J2000 divided by a hundredth of a century, added
        // to 2000.
        const double year = 2000 + (noon - julianDateOfMjdZero - mjdOfJ2000) / (daysPerCentury / 100);
        // The reference's TDT - UT is taken at the fractional year, the program's own from its
        // table by whole calendar year. A year for which the table has no value throws here.
        const auto deltaT = static_cast<float>(
            byReferenceDeltaT ? deltaTOfTheReference(year)
                              : shippedDeltaT().secondsIn(computeCalendarDate(noon).calendarYear).value());
        const ObserverDay day(computeTimeScales({noon, deltaT, true}, row.observer), row.observer);
        const RiseSetTimes times = computeEvent(row.event, day);
        // The texts are compared, not the times behind them, so the differences are in whole
        // minutes, rounded as the program shows them.
        const std::array<std::string, 2> found{times.riseText(), times.setText()};
        RiseSetCell& cell = cells[row.era];
        const std::string where = concat(row.event, ' ', dateString(row.zoneDate), " at ",
                                         fixedText(row.observer.observerLatitude, 2), "°");
        for (std::size_t i = 0; i < 2; ++i) {
            const std::optional<double> expected = minutesOf(row.times[i]);
            const std::optional<double> computed = minutesOf(found[i]);
            // Counts each rise and each set, whether or not it has a time; placesPerEra relies on
            // this when it divides by ten.
            ++cell.events;
            if (expected && computed) {
                const double minutes = std::abs(*expected - *computed);
                // At equal differences the event found first stays as the worst.
                if (minutes > cell.minutes) {
                    cell.minutes = minutes;
                    cell.worst = where;
                }
            } else if (row.times[i] != found[i]) {
                // Reached when at least one side has no time and the texts differ. Two equal marks
                // agree and only add to the count.
                cell.unmatched.push_back(concat(where, ": ", row.times[i], " against ", found[i]));
            }
        }
    }
    return cells;
}

}  // namespace orvantis
