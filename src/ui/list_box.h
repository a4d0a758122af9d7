// Picking one item from a list that scrolls.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/desktop.h"

namespace orvantis {

struct ListBox {
    std::string_view title;
    std::string_view okText;
    int okHotKeyPos = 1;
    int width = 0;  ///< Of the items; held to 14..55.
};

/// The index of the item chosen, from 0. An empty list is not shown.
std::optional<std::size_t> pickFromList(Desktop& desktop, const ListBox& box,
                                        std::span<const std::string> items);

}  // namespace orvantis
