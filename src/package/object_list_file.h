// FIXSTERN.LST, the objects for which a table of rise and set times can be made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/body.h"

namespace orvantis {

inline constexpr std::string_view objectListFile = "FIXSTERN.LST";

/// The list begins with the Moon, the Sun, a dividing line, the eight planets and another line; stars follow.
inline constexpr std::size_t objectListDivider = 2;
inline constexpr std::size_t firstListedStar = 12;

struct ObjectListRecord {
    int objectCode = 0;  ///< A body's number, or -1 minus a star's number.
    std::string name;

    std::optional<Body> body() const;
    std::optional<int> starNumber() const;
};

std::vector<ObjectListRecord> decodeObjectList(std::string_view bytes);
std::string encodeObjectList(const std::vector<ObjectListRecord>& objects);

}  // namespace orvantis
