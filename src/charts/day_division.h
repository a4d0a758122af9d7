// How a day divides into daylight, twilight and night. Times are whole minutes from midnight.
#pragma once

#include <vector>

#include "engine/rise_set.h"

namespace orvantis {

inline constexpr int minutesPerDay = 24 * 60;

enum class DayPart { daylight, twilight, night };

class DayDivision {
public:
    DayDivision(const RiseSetTimes& sun, const RiseSetTimes& twilight);

    DayPart partAt(int minute) const;

    /// The times at which one part gives way to another. Midnight stands in for an event that is missing.
    std::vector<int> boundaries() const;

    /// Never negative, and 24 hours or 1000 together. Between a sunrise and a sunset, evening twilight
    /// counts as long as morning twilight, if the day has room for that.
    int minutesOf(DayPart part) const;
    int perMilleOf(DayPart part) const;

private:
    /// The time for which the Sun is above some altitude; it may run across midnight.
    struct Span {
        explicit Span(const RiseSetTimes& times);
        bool contains(int minute) const;

        bool hasEvents;
        int begin;
        int length;
    };

    int twilightMinutes() const;

    Span sun_;
    Span twilight_;
};

}  // namespace orvantis
