/*
 * Converts deep-sky objects to and from records of fixed size, with one field layout for both
 * directions, so that reader and writer cannot drift apart. The decoder then checks what the
 * layout cannot see from a single record: that the numbers run on from one object to the next.
 */
#include "package/deep_sky_file.h"

#include "package/record_file.h"
#include "package/star_files.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

// The sum of the fields below: 50 bytes of text, 8 for the four 16-bit numbers and 12 for the
// three singles.
constexpr std::size_t recordSize = 70;

constexpr auto layout = [](auto& io, auto& object) {
    // Since the numbers must also be consecutive, this upper limit bounds the file's length: a
    // 51st record could only carry a number outside the range.
    io.int16(object.objectId, catalogueStarCount + 1, catalogueStarCount + maxDeepSkyObjects);
    io.text(object.name, 20);
    io.text(object.secondName, 20);
    io.int16(object.constellation, 1, constellationCount);
    io.enumeration(object.type);
    io.single(object.apparentDiameter);
    io.int16(object.magnitudeTenths);
    io.single(object.rightAscension, 0, 360);
    io.single(object.declination, -90, 90);
    io.text(object.distanceLy, 10);
};

}  // namespace

std::vector<DeepSkyRecord> decodeDeepSkyObjects(std::string_view bytes, std::string_view fileName) {
    auto objects = decodeRecords<DeepSkyRecord>(bytes, fileName, recordsBegun(bytes, recordSize), layout);
    int objectId = catalogueStarCount;
    for (const DeepSkyRecord& object : objects) {
        // The first record must have the number after the last star's, the next one more; a gap or
        // a repeated number is refused even where the layout's range allows it.
        if (object.objectId != ++objectId) {
            throw RuntimeError(ErrorNumber::badRecordNumber, fileName);
        }
    }
    return objects;
}

std::string encodeDeepSkyObjects(const std::vector<DeepSkyRecord>& objects) {
    return encodeRecords(objects, layout);
}

}  // namespace orvantis
