// BsaveImage, the container of the figures and the font: a header and a table of 16-bit integers,
// stored column by column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

using IntegerTable = std::vector<std::vector<int>>;

/// The rows of the table. An image without the format's mark, or shorter than the table, is a RuntimeError.
IntegerTable decodeMemoryImage(std::string_view bytes, std::string_view fileName, int rows, int columns);

/// Rows shorter than `columns` are filled up with `filler`.
std::string encodeMemoryImage(const IntegerTable& table, int columns, int filler);

}  // namespace orvantis
