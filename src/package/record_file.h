// Files of fixed-length binary records: little-endian numbers and blank-padded text.
//
// A format describes its record once, as a function `layout(io, record)` that names the fields in their
// order. Run with a RecordReader it fills the record and checks the ranges; with a RecordWriter it gives
// the bytes.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

inline constexpr int minInt16 = std::numeric_limits<std::int16_t>::min();
inline constexpr int maxInt16 = std::numeric_limits<std::int16_t>::max();
inline constexpr float maxSingle = std::numeric_limits<float>::max();

/// Reading past the end, and a value outside its range, are RuntimeErrors that name the file.
class RecordReader {
public:
    /// Both texts must outlive the reader.
    RecordReader(std::string_view bytes, std::string_view fileName) : rest_(bytes), fileName_(fileName) {}

    void int16(int& value, int minimum = minInt16, int maximum = maxInt16);
    void int32(int& value);
    void single(float& value, float minimum = -maxSingle, float maximum = maxSingle);

    /// The value loses its trailing blanks.
    void text(std::string& value, int width);
    void unused(int width) { take(width); }

    template <typename Enum>
    void enumeration(Enum& value) {
        int number = 0;
        int16(number);
        value = static_cast<Enum>(number);
    }

private:
    std::string_view take(int width);
    std::uint32_t takeUnsigned(int width);
    void require(bool inRange) const;

    std::string_view rest_;
    std::string_view fileName_;
};

class RecordWriter {
public:
    void int16(int value, int /*minimum*/ = 0, int /*maximum*/ = 0) {
        putUnsigned(static_cast<std::uint32_t>(value), 2);
    }
    void int32(int value) { putUnsigned(static_cast<std::uint32_t>(value), 4); }
    void single(float value, float minimum = 0, float maximum = 0);
    void text(std::string_view value, int width);
    void unused(int width) { text("", width); }

    template <typename Enum>
    void enumeration(Enum value) {
        int16(static_cast<int>(value));
    }

    const std::string& bytes() const { return bytes_; }

private:
    void putUnsigned(std::uint32_t value, int width);

    std::string bytes_;
};

/// Counts a broken last record too, so that reading that many finds the fault.
constexpr std::size_t recordsBegun(std::string_view bytes, std::size_t recordSize) {
    return (bytes.size() + recordSize - 1) / recordSize;
}

template <typename Record, typename Layout>
std::vector<Record> decodeRecords(std::string_view bytes, std::string_view fileName, std::size_t count,
                                  Layout layout) {
    RecordReader reader(bytes, fileName);
    std::vector<Record> records(count);
    for (Record& record : records) {
        layout(reader, record);
    }
    return records;
}

template <typename Record, typename Layout>
std::string encodeRecords(const std::vector<Record>& records, Layout layout) {
    RecordWriter writer;
    for (const Record& record : records) {
        layout(writer, record);
    }
    return writer.bytes();
}

}  // namespace orvantis
