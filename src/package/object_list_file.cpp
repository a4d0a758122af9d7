/*
 * Converts the list of objects and checks that each entry, apart from the two dividing lines,
 * refers to a known body or star. One number carries both meanings, and body() and starNumber()
 * each return nothing when it is not theirs.
 */
#include "package/object_list_file.h"

#include <algorithm>

#include "package/record_file.h"
#include "package/star_files.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

constexpr std::size_t recordSize = 26;

constexpr auto layout = [](auto& io, auto& object) {
    io.int16(object.objectCode);
    io.text(object.name, 24);
};

}  // namespace

std::optional<Body> ObjectListRecord::body() const {
    if (objectCode < bodyNumber(Body::moon) || objectCode > bodyNumber(Body::pluto) ||
        objectCode == bodyNumber(Body::earth)) {
        return std::nullopt;
    }
    return static_cast<Body>(objectCode);
}

std::optional<int> ObjectListRecord::starNumber() const {
    // The code -2 means star 1; -1 would give 0, which is no star.
    const int number = -1 - objectCode;
    return number >= 1 && number <= catalogueStarCount ? std::optional(number) : std::nullopt;
}

std::vector<ObjectListRecord> decodeObjectList(std::string_view bytes) {
    // A file with fewer than 12 entries is still asked for 12, so that it fails in decoding
    // instead of yielding an incomplete head. This also makes the fixed indices below valid.
    const std::size_t count = std::max(recordsBegun(bytes, recordSize), firstListedStar);
    auto objects = decodeRecords<ObjectListRecord>(bytes, objectListFile, count, layout);
    for (std::size_t i = 0; i < count; ++i) {
        // Entries 2 and 11 are the lines, and their codes may be anything.
        const bool isLine = i == objectListDivider || i == firstListedStar - 1;
        if (!isLine && !objects[i].body() && !objects[i].starNumber()) {
            throw RuntimeError(ErrorNumber::illegalValue, objectListFile);
        }
    }
    return objects;
}

std::string encodeObjectList(const std::vector<ObjectListRecord>& objects) {
    return encodeRecords(objects, layout);
}

}  // namespace orvantis
