/*
 * Decodes and encodes the star catalogue and the list of designations, each through one layout
 * that serves both directions. The record counts are fixed, so a file that is too short fails in
 * the reader. The catalogue's own numbering is checked once all its records are read.
 */
#include "package/star_files.h"

#include "package/record_file.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

// A record takes 56 bytes, among them the two that are skipped on reading and written as blanks.
// The limits count only on reading, since the writer ignores them.
constexpr auto starLayout = [](auto& io, auto& star) {
    io.int16(star.starNumber);
    io.int32(star.saoNumber);
    io.int16(star.nameCode, 1);
    io.int16(star.constellation, 1, strayStarConstellation);
    io.text(star.properName, 16);
    io.enumeration(star.starType);
    io.single(star.rightAscension, 0, 360);
    io.single(star.declination, -90, 90);
    io.single(star.properMotion.properMotionRa);
    io.single(star.properMotion.properMotionDec);
    io.int16(star.magnitudeTenths);
    io.unused(2);
    io.text(star.spectralClass, 2);
    io.int16(star.colourClass, 1, colourClassCount);
    io.single(star.distanceLy);
};

constexpr auto nameLayout = [](auto& io, auto& name) { io.text(name, 10); };

}  // namespace

std::vector<FixedStarRecord> decodeStarCatalogue(std::string_view bytes) {
    auto stars = decodeRecords<FixedStarRecord>(bytes, starCatalogueFile, catalogueStarCount, starLayout);
    int number = 0;
    for (const FixedStarRecord& star : stars) {
        // Numbers must run 1, 2, 3 without a gap, so that star n can be found at index n - 1.
        if (star.starNumber != ++number) {
            throw RuntimeError(ErrorNumber::badRecordNumber, starCatalogueFile);
        }
    }
    return stars;
}

std::string encodeStarCatalogue(const std::vector<FixedStarRecord>& stars) {
    return encodeRecords(stars, starLayout);
}

std::vector<std::string> decodeStarNames(std::string_view bytes) {
    return decodeRecords<std::string>(bytes, starNamesFile, starNameCount, nameLayout);
}

std::string encodeStarNames(const std::vector<std::string>& names) {
    return encodeRecords(names, nameLayout);
}

}  // namespace orvantis
