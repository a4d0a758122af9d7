/*
 * Moves single fields between a byte string and variables. The reader cuts each field off the
 * front of what remains, so fields must be asked for in the order of the file. Numbers are put
 * together from bytes and taken apart again by shifts, which makes the format independent of the
 * host's byte order.
 */
#include "package/record_file.h"

#include <bit>

#include "platform/runtime_error.h"
#include "text/strings.h"

namespace orvantis {

void RecordReader::int16(int& value, int minimum, int maximum) {
    // The narrowing restores the sign: bytes FF FF give 65535, which becomes -1.
    value = static_cast<std::int16_t>(takeUnsigned(2));
    require(value >= minimum && value <= maximum);
}

void RecordReader::int32(int& value) {
    value = static_cast<std::int32_t>(takeUnsigned(4));
}

void RecordReader::single(float& value, float minimum, float maximum) {
    value = std::bit_cast<float>(takeUnsigned(4));
    // A NaN fails both comparisons and is thus refused, as are infinities under the default
    // limits.
    require(value >= minimum && value <= maximum);
}

void RecordReader::text(std::string& value, int width) {
    value = trimRight(take(width));
}

std::string_view RecordReader::take(int width) {
    const std::string_view field = cutTo(rest_, width);
    if (lengthOf(field) < width) {
        throw RuntimeError(ErrorNumber::inputPastEnd, fileName_);
    }
    rest_.remove_prefix(field.size());
    return field;
}

std::uint32_t RecordReader::takeUnsigned(int width) {
    std::uint32_t value = 0;
    unsigned shift = 0;
    for (const char byte : take(width)) {
        // Without the step through unsigned char, a byte from 80 up could spread its sign over the
        // higher bits. Bytes 34 12 give 0x34 + 0x1200 = 0x1234.
        value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
        shift += 8;
    }
    return value;
}

void RecordReader::require(bool inRange) const {
    if (!inRange) {
        throw RuntimeError(ErrorNumber::illegalValue, fileName_);
    }
}

void RecordWriter::single(float value, float /*minimum*/, float /*maximum*/) {
    putUnsigned(std::bit_cast<std::uint32_t>(value), 4);
}

void RecordWriter::text(std::string_view value, int width) {
    bytes_ += fitTo(value, width);
}

void RecordWriter::putUnsigned(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i, value >>= 8U) {
        bytes_ += static_cast<char>(value & 0xFFU);
    }
}

}  // namespace orvantis
