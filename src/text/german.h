// Upper-casing and sorting of German text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

/// Capitals for a to z and the umlauts, "SS" for the sharp s; every other character stays.
std::string upperCaseGerman(std::string_view text);

/// Spells the umlauts of either case "AE", "OE" and "UE" and the sharp s "SS", for use as a sort key.
std::string transliterateUmlauts(std::string_view text);

/// A name to sort by, and the number of whatever it stands for.
struct NameListEntry {
    std::size_t number = 0;
    std::string name;
};

/// Sorts by the code values of the first 12 characters, padded with blanks. Equal names keep their order.
void sortNameList(std::vector<NameListEntry>& list);

}  // namespace orvantis
