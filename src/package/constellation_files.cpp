/*
 * Converts constellation names and figures between their files and memory. Names are records of
 * fixed layout; a figure is a row of star numbers, two for each line segment, in which a zero ends
 * the figure early. Star numbers are checked on decoding.
 */
#include "package/constellation_files.h"

#include "package/memory_image.h"
#include "package/record_file.h"
#include "package/star_files.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

// Serves both decoding and encoding, so a change here alters what is read and what is written
// alike.
constexpr auto nameLayout = [](auto& io, auto& names) {
    io.text(names.searchName, 20);
    io.unused(20);
    io.text(names.displayName, 20);
    io.text(names.abbreviation, 3);
};

constexpr int slotsPerFigure = 2 * maxFigureSegments;
constexpr int endOfFigure = 0;

// Star numbers count from 1, and the star table is indexed with number - 1, so a zero or too large
// number must not get into a figure.
int checkedStarNumber(int number) {
    if (number < 1 || number > catalogueStarCount) {
        throw RuntimeError(ErrorNumber::illegalValue, constellationFiguresFile);
    }
    return number;
}

}  // namespace

std::vector<ConstellationNameRecord> decodeConstellationNames(std::string_view bytes) {
    return decodeRecords<ConstellationNameRecord>(bytes, constellationNamesFile, constellationCount,
                                                  nameLayout);
}

std::string encodeConstellationNames(const std::vector<ConstellationNameRecord>& names) {
    return encodeRecords(names, nameLayout);
}

std::vector<ConstellationFigure> decodeConstellationFigures(std::string_view bytes) {
    std::vector<ConstellationFigure> figures;
    for (const auto& slots :
         decodeMemoryImage(bytes, constellationFiguresFile, constellationCount, slotsPerFigure)) {
        ConstellationFigure& figure = figures.emplace_back();
        // Only the first slot of a pair can end the figure: 5, 9, 9, 12, 0 gives the segments 5-9
        // and 9-12, but a zero in second place is refused as a star number. A figure that fills
        // its row needs no zero.
        for (std::size_t slot = 0; slot < slots.size() && slots[slot] != endOfFigure; slot += 2) {
            figure.push_back({checkedStarNumber(slots[slot]), checkedStarNumber(slots[slot + 1])});
        }
    }
    return figures;
}

std::string encodeConstellationFigures(const std::vector<ConstellationFigure>& figures) {
    IntegerTable table;
    for (const ConstellationFigure& figure : figures) {
        std::vector<int>& slots = table.emplace_back();
        for (const FigureSegment& segment : figure) {
            slots.insert(slots.end(), {segment.firstStar, segment.secondStar});
        }
    }
    return encodeMemoryImage(table, slotsPerFigure, endOfFigure);
}

}  // namespace orvantis
