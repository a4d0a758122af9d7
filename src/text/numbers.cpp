/*
 * Turns doubles into bounded whole numbers and into text. Both rounding functions go through one
 * clamp, while the text functions let std::to_chars write the digits of the absolute value and put
 * the sign in front themselves. A picture is split into prefix, field and suffix, and only the
 * field is replaced.
 */
#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "text/strings.h"

namespace orvantis {
namespace {

int toSafeInt(double whole) {
    constexpr double limit = 1e9;
    // Converting a double that int cannot hold is undefined, so the clamp comes before the cast;
    // NaN would pass through the clamp and is caught first.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -limit, limit));
}

std::string digitsOf(double value, std::chars_format format, int precision) {
    std::array<char, 400> buffer;  // holds the largest double in fixed notation
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format, precision).ptr};
}

std::string fillField(std::string_view field, double value) {
    const std::size_t point = field.find('.');
    const int decimals = point == std::string_view::npos ? 0 : lengthOf(field.substr(point + 1));
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;

    std::string number = digitsOf(std::abs(rounded), std::chars_format::fixed, decimals);
    // The sign follows the rounded value, so -0.001 in "##.##" gives " 0.00" without a minus.
    if (rounded < 0) {
        number.insert(0, "-");
    } else if (field.starts_with('+')) {
        number.insert(0, "+");
    }
    return number.size() > field.size() ? concat('%', number) : padLeft(number, lengthOf(field));
}

}  // namespace

int roundToInt(double value) {
    return toSafeInt(std::rint(value));
}

int floorToInt(double value) {
    return toSafeInt(std::floor(value));
}

std::string formatPicture(std::string_view picture, double value) {
    const std::size_t begin = std::min(picture.find_first_of("+#"), picture.size());
    // Without a field both bounds are the picture's size, so the value is appended after a "%".
    const std::size_t end = std::min(picture.find_first_not_of("+#.", begin), picture.size());
    const std::string_view field = picture.substr(begin, end - begin);
    return concat(picture.substr(0, begin), fillField(field, value), picture.substr(end));
}

std::string numberText(double value) {
    constexpr int significantDigits = 7;
    const std::string digits = digitsOf(std::abs(value), std::chars_format::general, significantDigits);
    return concat(value < 0 ? '-' : ' ', upperCaseAscii(digits.substr(digits.starts_with("0.") ? 1 : 0)));
}

std::string zeroPadded(int value, int digits) {
    const std::string number = std::to_string(value);
    return repeated('0', digits - lengthOf(number)) + number;
}

}  // namespace orvantis
