// Tables with a row on each line, "|" between the columns and "#" before comments.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/source_text.h"
#include "text/strings.h"

namespace orvantis {

/// Hands out its cells from left to right, and rejects the line if one is missing or malformed.
class Row {
public:
    explicit Row(SourceLine line);

    std::string text();
    std::string text(int maxLength);
    std::vector<std::string> words();
    int integer();
    double real();

    /// "-16 42 58.0" as a number of degrees or hours.
    double sexagesimal();

    /// A running number, which is in the table so that a reader can find a row.
    void expectNumber(int number);

    /// The place of a name in a list, counted from 1 as the files do. `nameOf` gives an item's name.
    template <typename List, typename NameOf = std::identity>
    int numberIn(const List& list, std::string_view name, NameOf nameOf = {}) const {
        const auto found = std::ranges::find(list, name, nameOf);
        if (found == list.end()) {
            reject(concat('"', name, "\" is unknown"));
        }
        return static_cast<int>(found - list.begin()) + 1;
    }

    /// For the pieces of a cell.
    int toInteger(std::string_view word) const;
    double toReal(std::string_view word) const;

    [[noreturn]] void reject(std::string_view reason) const { line_.reject(reason); }

private:
    SourceLine line_;
    std::vector<std::string> cells_;
    std::size_t next_ = 0;
};

using Table = std::vector<Row>;

Table parseTable(const SourceText& source);

}  // namespace orvantis
