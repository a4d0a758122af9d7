/*
 * Cuts source lines into cells and converts them on request. parseTable makes a Row of each line
 * that holds data, and the row then hands out its cells through a cursor that only moves forward.
 * The typed reads are built on text(), so each uses up one cell, and failures end in reject, which
 * adds the line's origin.
 */
#include "packer/table.h"

#include <cmath>

#include "engine/field_parsers.h"
#include "text/strings.h"

namespace orvantis {

Row::Row(SourceLine line) : line_(std::move(line)) {
    // Splits the member, since the parameter has been moved from. The cells are copies, so they
    // stay valid when a Row is moved.
    for (const std::string_view cell : split(line_.text, '|')) {
        cells_.emplace_back(trim(cell));
    }
}

std::string Row::text() {
    if (next_ == cells_.size()) {
        reject("a column is missing");
    }
    return cells_[next_++];
}

std::string Row::text(int maxLength) {
    std::string cell = text();
    if (lengthOf(cell) > maxLength) {
        reject(concat('"', cell, "\" has more than ", std::to_string(maxLength), " characters"));
    }
    return cell;
}

std::vector<std::string> Row::words() {
    const std::string cell = text();
    std::vector<std::string> words;
    // Repeated spaces leave empty pieces between them, which are no words.
    for (const std::string_view word : split(cell, ' ')) {
        if (!word.empty()) {
            words.emplace_back(word);
        }
    }
    return words;
}

int Row::integer() {
    return toInteger(text());
}

double Row::real() {
    return toReal(text());
}

double Row::sexagesimal() {
    const std::vector<std::string> parts = words();
    if (parts.size() != 3) {
        reject("an angle needs three numbers");
    }
    // The parts are added without a sign, which then applies to the whole: "-00 30 00" becomes
    // -0.5.
    const double size = std::abs(toInteger(parts[0])) + toInteger(parts[1]) / 60.0 + toReal(parts[2]) / 3600;
    // The sign comes from the text because "-00" has lost it as a number.
    return parts[0].starts_with('-') ? -size : size;
}

void Row::expectNumber(int number) {
    if (integer() != number) {
        reject(concat("number ", std::to_string(number), " must come next"));
    }
}

int Row::toInteger(std::string_view word) const {
    const std::optional<int> value = parseIntegerField(word);
    if (!value) {
        reject(concat('"', word, "\" is no whole number"));
    }
    return *value;
}

double Row::toReal(std::string_view word) const {
    const std::optional<double> value = parseRealField(word);
    if (!value) {
        reject(concat('"', word, "\" is no number"));
    }
    return *value;
}

Table parseTable(const SourceText& source) {
    Table table;
    for (const SourceLine& line : source) {
        // "#" marks a comment only as a line's first character. Skipped lines don't disturb the
        // reported line numbers, which are already part of each origin.
        if (!line.text.empty() && !line.text.starts_with('#')) {
            table.emplace_back(line);
        }
    }
    return table;
}

}  // namespace orvantis
