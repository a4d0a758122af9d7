/*
 * Reads the installed catalogues from a scripted machine whose disk is a map in memory, so a test
 * can damage a file in place and watch the next read fail. The other tests precess the catalogues
 * to the start of a chosen year and check star positions, the deep-sky objects held in memory and
 * the NEBEL.TRA written from them. That file is shared by the programs on one disk, while each
 * Catalogues keeps its own objects.
 */
#include "package/catalogues.h"

#include "package/object_list_file.h"
#include "package/planet_data_file.h"
#include "support/error_matcher.h"
#include "support/scripted_pc.h"

namespace orvantis {
namespace {

TimeScales newYear(int year) {
    return computeTimeScales({julianDateOfZoneTime({1, 1, year}, 12, 0)}, {});
}

struct InstalledCatalogues : testing::Test {
    InstalledCatalogues() { pc.system.installPackage(); }

    // Starts from a new Catalogues on each call, so nothing loaded before the damage can hide it.
    void readEverything() {
        Catalogues catalogues(pc.machine);
        catalogues.constellationNames();
        catalogues.precessCatalogues(newYear(2024));
        decodeStarNames(pc.machine.files.read(starNamesFile));
        decodePlanetData(pc.machine.files.read(planetDataFile));
        decodeObjectList(pc.machine.files.read(objectListFile));
    }

    ScriptedPc pc;
    // A reference into pc, so pc has to be declared first; changes made here are what the machine
    // reads next.
    std::map<std::string, std::string>& files = pc.system.disk.contents;
};

TEST_F(InstalledCatalogues, AMissingOrShortOneIsAnErrorAndIsNotCreated) {
    for (const char* name : {"FIXSTERN.DAT", "FIXSTERN.BEZ", "FIXSTERN.LST", "STERNBLD.BEZ", "STERNBLD.SKL",
                             "ORVANT.FON", "NEBEL.DAT", "PLANETEN.DAT"}) {
        const std::string whole = files.at(name);
        files.erase(name);
        EXPECT_THAT([&] { readEverything(); }, raises(ErrorNumber::fileNotFound)) << name;
        EXPECT_FALSE(files.contains(name));

        // One byte less leaves the last record incomplete. The whole file is put back afterwards,
        // so each round has a single damaged file.
        files[name] = whole.substr(0, whole.size() - 1);
        EXPECT_THAT([&] { readEverything(); }, raises(ErrorNumber::inputPastEnd)) << name;
        files[name] = whole;
    }
}

TEST_F(InstalledCatalogues, ANumberOutsideItsTableIsAnError) {
    // The high byte of a star's number, constellation and colour class; of a figure's star; of a deep-sky
    // object's number and constellation; and of a listed object's code.
    for (const auto& [name, offset] : {std::pair{"FIXSTERN.DAT", 1},
                                       {"FIXSTERN.DAT", 9},
                                       {"FIXSTERN.DAT", 51},
                                       {"STERNBLD.SKL", 8},
                                       {"NEBEL.DAT", 1},
                                       {"NEBEL.DAT", 43},
                                       {"FIXSTERN.LST", 1}}) {
        // In the high byte, 4 counts as 4 × 256 = 1024: a number 7, stored as 7 and 0, would be
        // read as 1031.
        const char intact = std::exchange(files.at(name)[offset], 4);
        EXPECT_THROW(readEverything(), RuntimeError) << name << " at " << offset;
        files.at(name)[offset] = intact;
    }
}

TEST_F(InstalledCatalogues, ThubanWasThePoleStarOfThePyramidBuilders) {
    Catalogues catalogues(pc.machine);
    // The detour by the year 9000 shows that the second call carries over nothing from the first.
    catalogues.precessCatalogues(newYear(9000));
    catalogues.precessCatalogues(newYear(-2800));

    const auto& northernmost = *std::ranges::max_element(
        catalogues.starTable(), {}, [](const auto& star) { return star.position.declination; });
    EXPECT_EQ(catalogues.starRecord(northernmost.starNumber).properName, "Thuban");
    EXPECT_GT(northernmost.position.declination, 89.8);
    EXPECT_EQ(catalogues.equinoxDate(), (CalendarDate{1, 1, -2800}));
}

TEST_F(InstalledCatalogues, DeepSkyObjectsOfDateAreWrittenFrom1850) {
    Catalogues catalogues(pc.machine);
    catalogues.precessCatalogues(newYear(1849));
    EXPECT_FALSE(files.contains("NEBEL.TRA"));

    catalogues.precessCatalogues(newYear(1850));

    std::string ofDate = files.at("NEBEL.TRA");
    const std::string& j2000 = files.at("NEBEL.DAT");
    EXPECT_EQ(encodeDeepSkyObjects(catalogues.deepSkyObjects()), ofDate);
    // Records are 70 bytes long and the 8 bytes from offset 52 depend on the equinox: 52 to 59,
    // 122 to 129 and so on. Each must differ, and once they are put back the files must agree in
    // every other byte.
    for (std::size_t position = 52; position < j2000.size(); position += 70) {
        EXPECT_NE(ofDate.substr(position, 8), j2000.substr(position, 8));
        ofDate.replace(position, 8, j2000, position, 8);
    }
    EXPECT_EQ(ofDate, j2000);
}

// Three programs on one data directory: NEBEL.TRA ends as the last of them left it.
TEST_F(InstalledCatalogues, EachProgramDrawsTheDeepSkyObjectsOfItsOwnEquinox) {
    const Catalogues atJ2000(pc.machine);
    Catalogues ofToday(pc.machine);
    ofToday.precessCatalogues(newYear(2024));
    const std::string today = files.at("NEBEL.TRA");
    // Overwrites NEBEL.TRA with the objects of 1900, which ofToday must not pick up.
    Catalogues(pc.machine).precessCatalogues(newYear(1900));
    ofToday.precessCatalogues(newYear(3000));  // no deep-sky objects: those of 2024 stay

    EXPECT_EQ(encodeDeepSkyObjects(atJ2000.deepSkyObjects()), files.at("NEBEL.DAT"));
    EXPECT_EQ(encodeDeepSkyObjects(ofToday.deepSkyObjects()), today);
    EXPECT_NE(files.at("NEBEL.TRA"), today);
}

}  // namespace
}  // namespace orvantis
