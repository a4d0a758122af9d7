/*
 * Reads and writes a table of integers behind a small header: a mark byte, a 32-bit address and a
 * 16-bit length in bytes. Both directions run through the columns outside and the rows inside, and
 * the two loops must keep the same nesting.
 */
#include "package/memory_image.h"

#include "package/record_file.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

constexpr char formatMark = '\xFD';

}  // namespace

IntegerTable decodeMemoryImage(std::string_view bytes, std::string_view fileName, int rows, int columns) {
    if (!bytes.starts_with(formatMark)) {
        throw RuntimeError(ErrorNumber::badFileFormat, fileName);
    }
    RecordReader reader(bytes.substr(1), fileName);
    int address = 0;
    int length = 0;
    reader.int32(address);
    // Two bytes for each value, so 3 rows of 4 columns ask for 24.
    reader.int16(length, 2 * rows * columns);

    IntegerTable table(rows, std::vector<int>(columns));
    for (int column = 0; column < columns; ++column) {
        // The rows {1, 2} and {3, 4} are stored as 1, 3, 2, 4.
        for (std::vector<int>& row : table) {
            reader.int16(row[column]);
        }
    }
    return table;
}

std::string encodeMemoryImage(const IntegerTable& table, int columns, int filler) {
    RecordWriter writer;
    writer.int32(0);  // segment and offset, which no reader uses
    writer.int16(2 * static_cast<int>(table.size()) * columns);
    for (int column = 0; column < columns; ++column) {
        for (const std::vector<int>& row : table) {
            // Rows may differ in length; the filler keeps each column complete, without which all
            // later values would move to other cells.
            writer.int16(column < std::ssize(row) ? row[column] : filler);
        }
    }
    return formatMark + writer.bytes();
}

}  // namespace orvantis
