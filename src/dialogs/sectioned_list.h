// A list box with dividing lines that cannot be chosen.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/list_box.h"

namespace orvantis {

template <typename Value>
class SectionedList {
public:
    void add(std::string line, Value value) {
        lines_.push_back(std::move(line));
        values_.emplace_back(std::move(value));
    }

    void addDivider(std::string line = "") {
        lines_.push_back(std::move(line));
        values_.emplace_back();
    }

    /// Choosing a divider opens the list again.
    std::optional<Value> pick(Desktop& desktop, const ListBox& box) const {
        while (const std::optional<std::size_t> index = pickFromList(desktop, box, lines_)) {
            if (values_[*index]) {
                return values_[*index];
            }
        }
        return std::nullopt;
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::optional<Value>> values_;
};

}  // namespace orvantis
