// TDT_UT.DIF, the difference between dynamical time and UT year by year, and the two ways to set the
// instant, which both look it up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time_scales.h"
#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view deltaTFile = "TDT_UT.DIF";

struct DeltaTTable {
    int firstYear = 0;
    std::vector<float> seconds;

    std::optional<float> secondsIn(int calendarYear) const;
};

DeltaTTable decodeDeltaT(std::string_view bytes);
std::string encodeDeltaT(const DeltaTTable& table);

/// The instant at which a zone's clocks show the date and time.
Instant instantOfZoneTime(const Machine& machine, CalendarDate zoneDate, double zoneTimeHours,
                          int zoneOffsetHours);

/// Now. The host's clock gives UTC, so neither its own zone nor its summer time plays a part.
Instant readClockAndDeltaT(const Machine& machine, int zoneOffsetHours);

}  // namespace orvantis
