// Rounding numbers and writing them for screens and tables.
#pragma once

#include <string>
#include <string_view>

namespace orvantis {

/// The nearest whole number, a half going to the even one; and the largest one not above the value.
/// Both stop at a thousand million either way, so that any result is a safe coordinate. NaN gives 0.
int roundToInt(double value);
int floorToInt(double value);

/// Writes a value into the first number field of a picture such as "+##.##" or " ### %".
/// "#" is a digit or a leading blank, "." the decimal point; "+" before them asks for a sign on positive
/// values too, which stands next to the first digit. The other characters of the picture stay.
/// A value too wide for its field is written in full after a "%".
std::string formatPicture(std::string_view picture, double value);

/// At most 7 significant digits, no trailing zeros, no zero before the decimal point, and a blank in place
/// of a plus sign: " 180", " 2.5", "-.25", " 1E+07".
std::string numberText(double value);

/// A number that is not negative, with leading zeros up to `digits` digits.
std::string zeroPadded(int value, int digits);

}  // namespace orvantis
