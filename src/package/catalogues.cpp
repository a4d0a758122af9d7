/*
 * Holds the star, constellation and deep-sky data for the charts and moves positions to another
 * equinox. The constructor decodes figures, font and stars; names and deep-sky objects are decoded
 * on first request and then kept. A transformation updates the tables in memory and leaves the
 * encoded deep-sky file pending until saveDeepSkyFile() has written it.
 */
#include "package/catalogues.h"

#include <utility>

#include "package/data_directory.h"
#include "platform/runtime_error.h"

namespace orvantis {

Catalogues::Catalogues(Machine& machine)
    : machine_(machine),
      constellationFigures_(decodeConstellationFigures(machine.files.read(constellationFiguresFile))),
      vectorFont_(decodeVectorFont(machine.files.read(vectorFontFile))),
      starRecords_(decodeStarCatalogue(machine.files.read(starCatalogueFile))) {
    for (const FixedStarRecord& record : starRecords_) {
        starTable_.push_back({.starNumber = record.starNumber,
                              .nameCode = record.nameCode,
                              .constellation = record.constellation,
                              .position = record.position(),
                              .properMotion = record.properMotion,
                              .colourClass = record.colourClass});
    }
}

const std::vector<ConstellationNameRecord>& Catalogues::constellationNames() const {
    if (!constellationNames_) {
        constellationNames_ = decodeConstellationNames(machine_.files.read(constellationNamesFile));
    }
    return *constellationNames_;
}

const std::vector<DeepSkyRecord>& Catalogues::deepSkyObjects() const {
    if (!deepSkyObjects_) {
        deepSkyObjects_ =
            decodeDeepSkyObjects(machine_.files.read(deepSkyCatalogueFile), deepSkyCatalogueFile);
    }
    return *deepSkyObjects_;
}

void Catalogues::precessCatalogues(const TimeScales& time) {
    const EquinoxOfDate equinox(time.centuriesJ2000);
    // The deep-sky objects go first because an empty file throws: the star table and the equinox
    // date then still belong together, as the previous transformation left them.
    if (hasDeepSkyObjects(time.date.calendarYear)) {
        precessDeepSkyObjects(equinox);
    }
    const double years = properMotionYears(time.date);
    for (StarTableRecord& star : starTable_) {
        // Starts from the unchanged catalogue record, not from star.position, so that repeated
        // transformations do not add up. The lookup takes the record at index number - 1, so the
        // records must lie in order of star number.
        star.position = equinox.transform(
            applyProperMotion(starRecord(star.starNumber).position(), star.properMotion, years));
    }
    equinoxDate_ = time.date;
}

void Catalogues::precessDeepSkyObjects(const EquinoxOfDate& equinox) {
    // Decoded afresh, since deepSkyObjects_ may already hold the positions of an earlier
    // transformation.
    auto objects = decodeDeepSkyObjects(machine_.files.read(deepSkyCatalogueFile), deepSkyCatalogueFile);
    if (objects.empty()) {
        throw RuntimeError(ErrorNumber::inputPastEnd, deepSkyCatalogueFile);
    }
    for (DeepSkyRecord& object : objects) {
        const EquatorialPosition ofDate = equinox.transform(object.position());
        object.rightAscension = static_cast<float>(ofDate.rightAscension);
        object.declination = static_cast<float>(ofDate.declination);
    }
    // Encoded before the list is moved away, and set before the save, so that a failed save leaves
    // it pending.
    unsavedDeepSkyFile_ = encodeDeepSkyObjects(objects);
    deepSkyObjects_ = std::move(objects);
    try {
        saveDeepSkyFile();
    } catch (const RuntimeError&) {
        // A chart in the graphics level cannot ask; the main level will, once it is back.
    }
}

void Catalogues::saveDeepSkyFile() {
    if (unsavedDeepSkyFile_) {
        machine_.files.replace(dataPath(machine_.system, deepSkyOfDateFile), *unsavedDeepSkyFile_);
        unsavedDeepSkyFile_.reset();
    }
}

}  // namespace orvantis
