/*
 * Splits text files into lines or items, and formats lines and items for writing. Both ways of
 * reading drop one DOS end mark and then cut pieces off the front of a view with takeUntil. In
 * ItemReader, text does the cutting, single converts its result, and the ranged single and integer
 * add their checks on top, so every number passes the same tests.
 */
#include "package/text_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string_view withoutEnding(std::string_view text, char ending) {
    return text.ends_with(ending) ? text.substr(0, text.size() - 1) : text;
}

std::string_view withoutEndMark(std::string_view bytes) {
    return withoutEnding(bytes, '\x1A');
}

/// Takes off the text up to the first of the delimiters, and that delimiter.
std::string_view takeUntil(std::string_view& rest, std::string_view delimiters) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(delimiters));
    // The last piece has no delimiter after it, so the step is held to what is left: for "ab" it
    // is 2, not 3.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

}  // namespace

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    // A final line end adds no empty line, but an empty line in between is kept: "a", LF, LF gives
    // "a" and "".
    for (std::string_view rest = withoutEndMark(bytes); !rest.empty();) {
        lines.emplace_back(withoutEnding(takeUntil(rest, "\n"), '\r'));
    }
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes.append(line).append(lineEnd);
    }
    return bytes;
}

std::string singleItem(float value) {
    std::array<char, 64> digits{};  // holds the longest single in fixed notation
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string textItem(std::string_view text) {
    std::string unquoted(text);
    // An inner double quote would end the item early when ItemReader reads it back.
    std::ranges::replace(unquoted, '"', '\'');
    return concat('"', unquoted, '"');
}

ItemReader::ItemReader(std::string_view bytes, std::string_view fileName)
    : rest_(withoutEndMark(bytes)), fileName_(fileName) {}

bool ItemReader::atEnd() const {
    // Commas do not count as blank, so a lone comma still holds an empty item.
    return rest_.find_first_not_of(" \r\n") == std::string_view::npos;
}

std::string ItemReader::text() {
    if (atEnd()) {
        throw RuntimeError(ErrorNumber::inputPastEnd, fileName_);
    }
    rest_.remove_prefix(rest_.find_first_not_of(' '));
    if (!rest_.starts_with('"')) {
        return std::string(trim(withoutEnding(takeUntil(rest_, ",\n"), '\r')));
    }
    rest_.remove_prefix(1);
    const std::string_view quoted = takeUntil(rest_, "\"");
    // Whatever stands between the closing quote and the next delimiter is dropped with that
    // delimiter. From "A,B" ,5 with its quotes, this call returns A,B and the next one 5.
    takeUntil(rest_, ",\n");
    return std::string(quoted);
}

float ItemReader::single() {
    const std::string item = text();
    const char* end = item.data() + item.size();
    float value = 0;
    // from_chars accepts no leading plus sign, so it is stepped over.
    const auto [stop, error] = std::from_chars(item.data() + (item.starts_with('+') ? 1 : 0), end, value);
    // An empty item, or one with a rest such as 12x, is no number. One that is too large for a
    // single is used up to its end and falls to the next check, which also refuses "inf" and
    // "nan".
    if (error == std::errc::invalid_argument || stop != end) {
        throw RuntimeError(ErrorNumber::typeMismatch, fileName_);
    }
    if (error != std::errc() || !std::isfinite(value)) {
        throw RuntimeError(ErrorNumber::illegalValue, fileName_);
    }
    return value;
}

float ItemReader::single(float minimum, float maximum) {
    const float value = single();
    if (value < minimum || value > maximum) {
        throw RuntimeError(ErrorNumber::illegalValue, fileName_);
    }
    return value;
}

int ItemReader::integer(int minimum, int maximum) {
    // Going through a single admits forms such as 1E+02 for 100; 2.5 then fails the test for a
    // whole number. Limits beyond 2^24 may be rounded in the conversion.
    const float value = single(static_cast<float>(minimum), static_cast<float>(maximum));
    if (value != std::floor(value)) {
        throw RuntimeError(ErrorNumber::illegalValue, fileName_);
    }
    return static_cast<int>(value);
}

}  // namespace orvantis
