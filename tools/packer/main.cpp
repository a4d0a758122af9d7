// pack_data <data folder> <package folder> [<text>...]
//
// Turns the tables, and the named files of the folder "texts", into the files that the package ships.
#include <iostream>
#include <map>
#include <span>
#include <stdexcept>

#include "os/posix_file_system.h"
#include "package/chart_title.h"
#include "package/help_files.h"
#include "package/options_file.h"
#include "package/palette_file.h"
#include "packer/delta_t_model.h"
#include "packer/plain_tables.h"
#include "packer/star_tables.h"
#include "packer/texts.h"
#include "platform/files.h"

namespace orvantis {
namespace {

/// The bytes of each file, by its name.
using ShippedFiles = std::map<std::string_view, std::string>;

// Only refers to the Files object, which must outlive it. The folder is part of the name given to
// parseSourceText, so a rejected line is reported with its path.
struct DataFolder {
    const Files& files;
    std::string path;

    SourceText text(std::string_view name) const {
        const std::string file = concat(path, '/', name);
        return parseSourceText(file, files.read(file));
    }

    Table table(std::string_view name) const { return parseTable(text(name)); }
};

/// The standard values, with enough switched on that the first chart explains itself.
Options firstOptions(const std::vector<LocationRecord>& places) {
    // The search needs the exact spelling in capitals. It doesn't depend on the order of the
    // places, which readPlaces has already sorted.
    const auto berlin = std::ranges::find(places, "BERLIN", &LocationRecord::name);
    if (berlin == places.end()) {
        throw std::runtime_error("places.txt lacks BERLIN, where the program starts");
    }
    Options options;
    moveObserver(options.observer, *berlin);
    // The place records are filled with a name, a latitude and a longitude only, so the time zone
    // is set separately.
    options.observer.zoneOffsetHours = 1;
    options.chartElements.figures = true;
    options.chartElements.constellationNames = true;
    options.chartElements.ecliptic = true;
    return options;
}

// The order of reading follows the references between the tables: the names come first because the
// stars are resolved through them, and the stars come before the figures and the object list,
// which look them up. A malformed table throws, so the caller gets either the whole set or
// nothing.
ShippedFiles packTables(const DataFolder& data) {
    const SkyNames names{readConstellations(data.table("constellations.txt")),
                         readDesignations(data.table("designations.txt"))};
    const std::vector<FixedStarRecord> stars = readStars(data.table("stars.txt"), names);
    const std::vector<LocationRecord> places = readPlaces(data.table("places.txt"));
    const Options options = firstOptions(places);
    // The map's keys are views, so the names must outlive it, as constants and literals do.
    return {
        {constellationNamesFile, encodeConstellationNames(names.constellations)},
        {constellationFiguresFile,
         encodeConstellationFigures(readFigures(data.table("figures.txt"), names, stars))},
        {starNamesFile, encodeStarNames(names.designations)},
        {starCatalogueFile, encodeStarCatalogue(stars)},
        {objectListFile, encodeObjectList(readObjectList(data.table("listed_stars.txt"), stars))},
        {deepSkyCatalogueFile, encodeDeepSkyObjects(readDeepSkyObjects(data.table("deep_sky.txt"), names))},
        {planetDataFile, encodePlanetData(readPlanets(data.table("planets.txt")))},
        {deltaTFile, encodeDeltaT(completeDeltaT(readDeltaT(data.table("delta_t.txt"))))},
        {vectorFontFile, encodeVectorFont(readFont(data.table("font.txt")))},
        {locationFile, encodeLocations(places)},
        {optionsFile, encodeOptions(options, formatActiveChartTitle(options.chart, ""))},
        {standardPaletteFile, encodePalette(standardPalette)},
        {"INVERS.PAL", encodePalette(makeInversePalette())},
    };
}

void pack(const std::string& dataFolder, std::string_view packageFolder, std::span<char*> texts) {
    PosixFileSystem fileSystem;
    Files files(fileSystem);
    const DataFolder data{files, dataFolder};

    // Nothing is written until every source has passed.
    ShippedFiles shipped = packTables(data);
    for (const std::string_view name : texts) {
        const SourceText source = data.text(concat("texts/", name));
        // The key is a view of a command line argument, which lasts as long as the program. A text
        // with the name of a file already in the map takes its place. The help topics have a
        // packing of their own; other texts are packed as plain text.
        shipped[name] = name == helpTopicFile ? packHelpTopics(source) : packPlainText(source);
    }
    for (const auto& [name, bytes] : shipped) {
        files.replace(concat(packageFolder, '/', name), bytes);
    }
}

}  // namespace
}  // namespace orvantis

int main(int argc, char** argv) {
    // With exactly two arguments, argv + 3 equals argv + argc and the list of texts is empty; with
    // fewer, that range would be invalid. Wrong usage exits with 2, a failed run with 1.
    if (argc < 3) {
        std::cerr << "usage: pack_data <data folder> <package folder> [<text>...]\n";
        return 2;
    }
    // Rejected source lines, unsuitable Delta T years and a missing BERLIN arrive here as
    // exceptions, whose message is the only output.
    try {
        orvantis::pack(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
