// The two ways to read a text file: line by line, or as items between commas and line ends.
// Lines may end in CR LF or LF, and the file in the end-of-file mark of DOS.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

inline constexpr std::string_view lineEnd = "\r\n";

std::vector<std::string> splitLines(std::string_view bytes);

/// Ends each line with CR LF.
std::string joinLines(const std::vector<std::string>& lines);

/// A number with just as many digits as it needs to read back to the bit.
std::string singleItem(float value);

/// A text in double quotes; any that it holds itself become apostrophes.
std::string textItem(std::string_view text);

/// An item that is missing, is no number, or lies outside its range is a RuntimeError that names the file.
class ItemReader {
public:
    /// The bytes must outlive the reader.
    ItemReader(std::string_view bytes, std::string_view fileName);

    bool atEnd() const;

    /// Without the blanks around it. In double quotes it may hold commas.
    std::string text();

    /// Any finite value, also in the forms ".5" and "1E+07".
    float single();
    float single(float minimum, float maximum);
    int integer(int minimum, int maximum);

private:
    std::string_view rest_;
    std::string fileName_;
};

}  // namespace orvantis
