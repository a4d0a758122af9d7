// Numbers, dates and times as users type them into fields and scripts. A bad text gives no value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"

namespace orvantis {

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    constexpr double inHours() const { return hours + minutes / 60.0 + seconds / 3600.0; }
    bool operator==(const TimeOfDay&) const = default;
};

/// Digits and blanks, with a sign in the first position only. Blanks are ignored wherever they stand, so
/// blanks alone or a lone sign are 0; an empty text is bad, and so is a number too large for its type.
std::optional<int> parseIntegerField(std::string_view text);
std::optional<int> parseIntegerField(std::string_view text, int minimum, int maximum);

/// The same with at most one decimal point or comma.
std::optional<double> parseRealField(std::string_view text);
std::optional<double> parseRealField(std::string_view text, double minimum, double maximum);

/// "DD.MM.+YYYY" with any two separators. The ten days that the reform dropped are bad; 29 February passes in
/// every year and is 1 March where there is no such day.
std::optional<CalendarDate> parseDateField(std::string_view text);

/// "HH:MM:SS" with any two separators.
std::optional<TimeOfDay> parseTimeField(std::string_view text);

/// A right ascension "HH:MM", "HH.MM" or "HH,MM", in degrees.
std::optional<double> parseHourMinuteField(std::string_view text);

/// What a field shows once it has been read: the text with a decimal point for a comma, with "." between the
/// parts of a date, or with ":" between those of a time. A bad text stays as it is.
std::string canonicalRealField(std::string_view text);
std::string canonicalDateField(std::string_view text);
std::string canonicalTimeField(std::string_view text);

}  // namespace orvantis
