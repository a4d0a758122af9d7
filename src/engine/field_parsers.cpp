/*
 * Turns typed text into numbers, dates, times and angles, or into no value when the text does not
 * fit. Every number goes through one template, which drops blanks and unifies the decimal marks
 * before converting. The date and time parsers check the length, cut fixed columns out of the text
 * and pass them to the integer parser with limits. The canonical functions parse first and rewrite
 * the text only if that succeeds, so they accept just what the parsers accept.
 */
#include "engine/field_parsers.h"

#include <algorithm>
#include <charconv>

namespace orvantis {
namespace {

/// `marks` are the characters allowed besides digits, blanks and a leading sign.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text, std::string_view marks) {
    if (text.empty()) {
        return std::nullopt;
    }
    // The leading zero gives a value to a text without digits.
    std::string plain = text.front() == '-' ? "-0" : "0";
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    // A sign is bad here, so " -5" fails, while "- 1,5" becomes "-01.5".
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            plain += character;
        } else if (marks.find(character) != std::string_view::npos) {
            plain += '.';
        } else if (character != ' ') {
            return std::nullopt;
        }
    }
    Number value{};
    const char* const end = plain.data() + plain.size();
    const std::from_chars_result result = std::from_chars(plain.data(), end, value);
    // Conversion stops at a second decimal mark: "1.2,3" becomes "01.2.3", leaves ".3" over and is
    // bad. A number out of range sets the error code.
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    // Adding zero turns a negative zero into a plain one.
    return value + Number{};
}

template <typename Number>
std::optional<Number> within(std::optional<Number> value, Number minimum, Number maximum) {
    return value && *value >= minimum && *value <= maximum ? value : std::nullopt;
}

// Expects a month from 1 to 12 and a day from 1 to 31, so the months of 31 days need no test. In
// October 1582 the 4th is followed by the 15th.
bool exists(CalendarDate date) {
    switch (date.calendarMonth) {
        case 2: return date.calendarDay <= 29;
        case 4:
        case 6:
        case 9:
        case 11: return date.calendarDay <= 30;
        case 10: return date.calendarYear != 1582 || date.calendarDay < 5 || date.calendarDay > 14;
        default: return true;
    }
}

// The text must have at least six characters; the callers make sure by parsing it first.
std::string withSeparators(std::string_view text, char separator) {
    std::string canonical(text);
    canonical[2] = canonical[5] = separator;
    return canonical;
}

}  // namespace

std::optional<int> parseIntegerField(std::string_view text) {
    return parseNumber<int>(text, "");
}

std::optional<int> parseIntegerField(std::string_view text, int minimum, int maximum) {
    return within(parseIntegerField(text), minimum, maximum);
}

std::optional<double> parseRealField(std::string_view text) {
    return parseNumber<double>(text, ".,");
}

std::optional<double> parseRealField(std::string_view text, double minimum, double maximum) {
    return within(parseRealField(text), minimum, maximum);
}

std::optional<CalendarDate> parseDateField(std::string_view text) {
    // The sign is required and is read as part of the year, "-0044" being -44. The separators at
    // columns 2 and 5 are not looked at.
    if (text.size() != 11 || (text[6] != '+' && text[6] != '-')) {
        return std::nullopt;
    }
    const auto day = parseIntegerField(text.substr(0, 2), 1, 31);
    const auto month = parseIntegerField(text.substr(3, 2), 1, 12);
    const auto year = parseIntegerField(text.substr(6), minCalendarYear, maxCalendarYear);
    // The values are read only after all three are known to exist.
    if (!day || !month || !year || !exists({*day, *month, *year})) {
        return std::nullopt;
    }
    return CalendarDate{*day, *month, *year};
}

std::optional<TimeOfDay> parseTimeField(std::string_view text) {
    if (text.size() != 8) {
        return std::nullopt;
    }
    // Blank columns count as 0, so "12:  :  " is 12:00:00.
    const auto hours = parseIntegerField(text.substr(0, 2), 0, 23);
    const auto minutes = parseIntegerField(text.substr(3, 2), 0, 59);
    const auto seconds = parseIntegerField(text.substr(6), 0, 59);
    if (!hours || !minutes || !seconds) {
        return std::nullopt;
    }
    return TimeOfDay{*hours, *minutes, *seconds};
}

std::optional<double> parseHourMinuteField(std::string_view text) {
    if (text.size() != 5 || (text[2] != ':' && text[2] != '.' && text[2] != ',')) {
        return std::nullopt;
    }
    const auto hours = parseIntegerField(text.substr(0, 2), 0, 23);
    const auto minutes = parseIntegerField(text.substr(3), 0, 59);
    if (!hours || !minutes) {
        return std::nullopt;
    }
    // An hour is 15 degrees and four minutes are one: "06:30" gives 90 + 7.5 = 97.5.
    return *hours * 15 + *minutes / 4.0;
}

std::string canonicalRealField(std::string_view text) {
    std::string canonical(text);
    if (parseRealField(text)) {
        std::ranges::replace(canonical, ',', '.');
    }
    return canonical;
}

std::string canonicalDateField(std::string_view text) {
    return parseDateField(text) ? withSeparators(text, '.') : std::string(text);
}

std::string canonicalTimeField(std::string_view text) {
    return parseTimeField(text) ? withSeparators(text, ':') : std::string(text);
}

}  // namespace orvantis
