/*
 * Turns a date or the host's clock into an Instant that carries the difference between the two
 * time scales. Both public functions work out a Julian date and a calendar year and pass them to
 * instantWithDeltaT, which reads and decodes the table again at each call. The table is a text
 * file: a first year, then one value for each year that follows.
 */
#include "package/delta_t_file.h"

#include "package/data_directory.h"
#include "package/record_file.h"
#include "package/text_file.h"

namespace orvantis {
namespace {

Instant instantWithDeltaT(const Machine& machine, double julianDate, int calendarYear) {
    const std::optional<float> seconds =
        decodeDeltaT(machine.files.read(dataPath(machine.system, deltaTFile))).secondsIn(calendarYear);
    // A year outside the table gives 0 seconds together with deltaTKnown = false, which tells it
    // apart from a tabulated zero.
    return {.currentJulianDate = julianDate,
            .deltaTSeconds = seconds.value_or(0),
            .deltaTKnown = seconds.has_value()};
}

}  // namespace

std::optional<float> DeltaTTable::secondsIn(int calendarYear) const {
    // With firstYear 1900 and three values, 1902 has index 2 and is found, while 1899 (index -1)
    // and 1903 (index 3) give nothing.
    const int index = calendarYear - firstYear;
    return index >= 0 && index < std::ssize(seconds) ? std::optional(seconds[index]) : std::nullopt;
}

DeltaTTable decodeDeltaT(std::string_view bytes) {
    // At the far ends of the calendar the difference is estimated at two to three days.
    constexpr float largestDifference = 10 * secondsPerDay;
    ItemReader items(bytes, deltaTFile);
    DeltaTTable table{.firstYear = items.integer(minInt16, maxInt16)};
    while (!items.atEnd()) {
        table.seconds.push_back(items.single(-largestDifference, largestDifference));
    }
    return table;
}

std::string encodeDeltaT(const DeltaTTable& table) {
    std::vector<std::string> lines{std::to_string(table.firstYear)};
    for (const float seconds : table.seconds) {
        lines.push_back(singleItem(seconds));
    }
    return joinLines(lines);
}

Instant instantOfZoneTime(const Machine& machine, CalendarDate zoneDate, double zoneTimeHours,
                          int zoneOffsetHours) {
    // The year for the table is the one that the zone's calendar shows, even where the Julian date
    // already falls in another year of UT.
    return instantWithDeltaT(machine, julianDateOfZoneTime(zoneDate, zoneTimeHours, zoneOffsetHours),
                             zoneDate.calendarYear);
}

Instant readClockAndDeltaT(const Machine& machine, int zoneOffsetHours) {
    constexpr double julianDateOfClockZero = 2440587.5;  // 1 January 1970
    const auto seconds = static_cast<double>(machine.host.utcNow().time_since_epoch().count());
    // Half a day after the clock's zero, 43200 seconds, this is 2440587.5 + 0.5 = 2440588.0.
    const double julianDate = julianDateOfClockZero + seconds / secondsPerDay;
    // The offset serves only to pick the year and leaves the instant in UT. At 23:30 UTC on 31
    // December with an offset of +1, the table is read for the new year, just as instantOfZoneTime
    // would do it.
    return instantWithDeltaT(machine, julianDate,
                             computeCalendarDate(julianDate + zoneOffsetHours / 24.0).calendarYear);
}

}  // namespace orvantis
