// What the programs rely on in the packed files, and spot checks against well-known values.
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "by_universal_time.h"
#include "engine/angles.h"
#include "os/posix_file_system.h"
#include "package/constellation_files.h"
#include "package/deep_sky_file.h"
#include "package/delta_t_file.h"
#include "package/location_file.h"
#include "package/object_list_file.h"
#include "package/options_file.h"
#include "package/palette_file.h"
#include "package/planet_data_file.h"
#include "package/vector_font_file.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// A name that is not there gives the index one past the end, at which at() throws, so the test
// fails instead of reading beyond the records.
template <typename Record>
Record named(const std::vector<Record>& records, std::string Record::*field, std::string_view name) {
    return records.at(std::ranges::find(records, name, field) - records.begin());
}

// The cosine rule on the sphere. Only the cosine of the difference in right ascension counts, so
// the step from 360 to 0 does no harm: 359 and 1 on the equator are 2 degrees apart.
double degreesBetween(EquatorialPosition a, EquatorialPosition b) {
    return acosDeg(sinDeg(a.declination) * sinDeg(b.declination) +
                   cosDeg(a.declination) * cosDeg(b.declination) *
                       cosDeg(a.rightAscension - b.rightAscension));
}

// One star carries a constellation code of its own in the file but belongs to Lynx. Whatever looks
// up a constellation by number has to go through here, since that code is not meant as a row of
// the names.
int homeOf(const FixedStarRecord& star) {
    return star.constellation == strayStarConstellation ? lynxConstellation : star.constellation;
}

// The test framework makes a new object for each test, so the files are decoded afresh each time.
// Star, designation and constellation numbers count from 1, hence the - 1 at each index.
struct ShippedSky : testing::Test {
    const std::vector<FixedStarRecord> stars = decodeStarCatalogue(shipped(starCatalogueFile));
    const std::vector<std::string> designations = decodeStarNames(shipped(starNamesFile));
    const std::vector<ConstellationNameRecord> constellations =
        decodeConstellationNames(shipped(constellationNamesFile));

    std::string idOf(const FixedStarRecord& star) const {
        // Codes up to starNameCount choose a designation, higher ones hold a number above it: code
        // 1 gives "Alpha", code starNameCount + 10 gives "10".
        const bool isNumber = star.nameCode > starNameCount;
        return concat(
            isNumber ? std::to_string(star.nameCode - starNameCount) : designations.at(star.nameCode - 1),
            ' ', constellations.at(homeOf(star) - 1).abbreviation);
    }
};

TEST(ShippedFiles, HoldExactlyTheirRecords) {
    // Written as records times their length, or as 7 bytes plus the rest, so that a missing or
    // extra record shows: FIXSTERN.DAT must have exactly 843 * 56 = 47208 bytes.
    const std::map<std::string_view, std::size_t> sizes{
        {"FIXSTERN.DAT", 843 * 56}, {"FIXSTERN.BEZ", 100 * 10}, {"STERNBLD.BEZ", 88 * 63},
        {"STERNBLD.SKL", 7 + 7392}, {"ORVANT.FON", 7 + 3712},   {"NEBEL.DAT", 50 * 70},
        {"PLANETEN.DAT", 9 * 35}};
    for (const auto& [name, size] : sizes) {
        EXPECT_EQ(shipped(name).size(), size) << name;
    }
}

TEST_F(ShippedSky, WellKnownStarsHaveTheirPublishedValues) {
    // Positions are in degrees and magnitudes in tenths, so -14 for Sirius is magnitude -1.4.
    struct Case {
        std::string_view name, id;
        int sao;
        EquatorialPosition position;
        ProperMotion motion;
        int magnitudeTenths;
        std::string_view spectralClass;
        int colourClass;
        StarType type;
        double distanceLy;
    };
    // The proper motions are the FK5's, which gives them in our units and does not rest on Hipparcos.
    const std::vector<Case> cases{
        {"Sirius",
         "Alpha CMa",
         151881,
         {101.2872, -16.7161},
         {-0.0385, -1.205},
         -14,
         "A1",
         3,
         StarType::multiple,
         8.6},
        {"Arktur",
         "Alpha Boo",
         100944,
         {213.9153, 19.1824},
         {-0.0771, -1.998},
         -1,
         "K1",
         6,
         StarType::single,
         36.7},
        {"Wega", "Alpha Lyr", 67174, {279.2347, 38.7837}, {0.0173, 0.286}, 0, "A0", 3, StarType::single, 25},
        {"Beteigeuze",
         "Alpha Ori",
         113271,
         {88.7929, 7.4071},
         {0.0017, 0.009},
         5,
         "M1",
         7,
         StarType::variable,
         500},
        {"Mintaka",
         "Delta Ori",
         132220,
         {83.0017, -0.2991},
         {0.0001, -0.002},
         23,
         "B0",
         2,
         StarType::multiple,
         920},
    };
    for (const Case& known : cases) {
        SCOPED_TRACE(known.name);
        const FixedStarRecord star = named(stars, &FixedStarRecord::properName, known.name);
        EXPECT_EQ(idOf(star), known.id);
        EXPECT_EQ(star.saoNumber, known.sao);
        // 0.0002 degrees are 0.72 arcseconds.
        EXPECT_NEAR(star.rightAscension, known.position.rightAscension, 0.0002);
        EXPECT_NEAR(star.declination, known.position.declination, 0.0002);
        // The motion in right ascension is in seconds of time, the one in declination in
        // arcseconds. A second of time is 15 arcseconds at the equator, so the smaller tolerance
        // here, 0.009 arcseconds there, is not as narrow as it looks.
        EXPECT_NEAR(star.properMotion.properMotionRa, known.motion.properMotionRa, 0.0006);
        EXPECT_NEAR(star.properMotion.properMotionDec, known.motion.properMotionDec, 0.02);
        EXPECT_EQ(star.magnitudeTenths, known.magnitudeTenths);
        EXPECT_EQ(star.spectralClass, known.spectralClass);
        EXPECT_EQ(star.colourClass, known.colourClass);
        EXPECT_EQ(star.starType, known.type);
        // One percent of the distance: 5 light years for Beteigeuze, less than 0.1 for Sirius.
        EXPECT_NEAR(star.distanceLy, known.distanceLy, known.distanceLy / 100);
    }
}

TEST_F(ShippedSky, StarsComeBrightestFirstSoThatACountIsALimitingMagnitude) {
    EXPECT_TRUE(std::ranges::is_sorted(stars, {}, &FixedStarRecord::magnitudeTenths));
    // Because of the order, the first 54 stars are those down to about magnitude 2.0, and the next
    // two lines do the same for 3.0 and 4.0. Adding or removing a bright star shifts these counts.
    EXPECT_NEAR(stars[54 - 1].magnitudeTenths, 20, 1);
    EXPECT_NEAR(stars[189 - 1].magnitudeTenths, 30, 1);
    EXPECT_NEAR(stars[561 - 1].magnitudeTenths, 40, 1);
    EXPECT_LE(stars.back().magnitudeTenths, 56);
}

TEST_F(ShippedSky, EveryStarIsCompleteAndHasAnIdOfItsOwn) {
    EXPECT_THAT(std::vector(designations.begin(), designations.begin() + 4),
                ElementsAre("Alpha", "Beta", "Gamma", "Delta"));
    std::set<std::string> ids;
    std::set<int> saoNumbers;
    for (const FixedStarRecord& star : stars) {
        SCOPED_TRACE(idOf(star));
        // insert reports false for an id that is already there, so two stars with the same
        // designation in one constellation fail here.
        EXPECT_TRUE(ids.insert(idOf(star)).second);
        EXPECT_TRUE(saoNumbers.insert(star.saoNumber).second);
        // The SAO catalogue ends at number 258997.
        EXPECT_THAT(star.saoNumber, AllOf(Ge(1), Le(258997)));
        EXPECT_THAT(star.spectralClass, SizeIs(2));
        EXPECT_THAT(star.distanceLy, AllOf(Ge(4), Le(9999)));
    }
}

TEST_F(ShippedSky, EveryConstellationFitsItsChartAndItsLineInTheList) {
    EXPECT_TRUE(std::ranges::is_sorted(constellations, {}, &ConstellationNameRecord::searchName));
    EXPECT_EQ(constellations[lynxConstellation - 1].displayName, "Luchs");
    // Reads the raw field, not homeOf, because the special code itself has to be in the file.
    EXPECT_EQ(stars[strayStarNumber - 1].constellation, strayStarConstellation);
    EXPECT_EQ(stars[strayStarNumber - 1].nameCode, starNameCount + 10);
    for (int number = 1; const ConstellationNameRecord& names : constellations) {
        SCOPED_TRACE(names.searchName);
        // Counting by homeOf gives the stray star to Lynx. The number rises once per pass and so
        // stays in step with the names, whose order defines the constellation numbers.
        EXPECT_THAT(std::ranges::count(stars, number++, homeOf), AllOf(Ge(2), Le(27)));
        EXPECT_LE(names.searchName.size() + names.displayName.size(), 33U);
    }
}

TEST_F(ShippedSky, FiguresJoinNearbyStarsAndOnlyTwoBorrowOne) {
    std::set<std::string> borrowed;
    int number = 0;
    for (const ConstellationFigure& figure : decodeConstellationFigures(shipped(constellationFiguresFile))) {
        // The index is used before it is raised, so from here on number is this figure's
        // constellation counted from 1, as homeOf gives it.
        const std::string& abbreviation = constellations[number++].abbreviation;
        EXPECT_FALSE(figure.empty()) << abbreviation;
        for (const FigureSegment& segment : figure) {
            const std::array ends{stars[segment.firstStar - 1], stars[segment.secondStar - 1]};
            // The lower limit also catches a segment that joins a star to itself, the upper one a
            // mistyped star number that leads far across the sky.
            EXPECT_THAT(degreesBetween(ends[0].position(), ends[1].position()), AllOf(Ge(0.1), Le(27)))
                << idOf(ends[0]);
            for (const FixedStarRecord& star : ends) {
                if (homeOf(star) != number) {
                    // A set, because a borrowed star may end several segments and should be listed
                    // once. It also sorts the entries, which the comparison below depends on.
                    borrowed.insert(concat(abbreviation, ": ", idOf(star)));
                }
            }
        }
    }
    EXPECT_THAT(borrowed, ElementsAre("Aur: Beta Tau", "Peg: Alpha And"));
}

TEST_F(ShippedSky, DeepSkyObjectsLieInTheirConstellationsAndFitTheDataWindow) {
    const auto objects = decodeDeepSkyObjects(shipped(deepSkyCatalogueFile), deepSkyCatalogueFile);
    std::set<DeepSkyType> types;
    for (const DeepSkyRecord& object : objects) {
        SCOPED_TRACE(object.name);
        types.insert(object.type);
        // A check for plausibility: at least one star of the same constellation has to lie within
        // 15 degrees. A wrong sign in the declination or a wrong constellation would usually fail
        // it.
        EXPECT_TRUE(std::ranges::any_of(stars, [&](const FixedStarRecord& star) {
            return star.constellation == object.constellation &&
                   degreesBetween(star.position(), object.position()) < 15;
        }));
        EXPECT_THAT(object.apparentDiameter, AllOf(Ge(0.1), Le(999.9)));
        EXPECT_THAT(object.distanceLy, SizeIs(Le(8)));
    }
    EXPECT_THAT(types, SizeIs(5));

    const DeepSkyRecord m31 = named(objects, &DeepSkyRecord::secondName, "Andromedanebel");
    EXPECT_LT(degreesBetween(m31.position(), {10.685, 41.269}), 0.01);
    EXPECT_EQ(m31.type, DeepSkyType::galaxy);
    EXPECT_NEAR(m31.apparentDiameter, 190, 15);
    EXPECT_EQ(m31.magnitudeTenths, 34);
    EXPECT_EQ(m31.distanceLy, "2500000");
}

TEST_F(ShippedSky, TheObjectListHasTheBodiesInTheirPlacesAndThenNamedStars) {
    const std::vector<ObjectListRecord> objects = decodeObjectList(shipped(objectListFile));
    // Stops the test if the list is too short, since the loop below indexes the first entries
    // without a check.
    ASSERT_GE(objects.size(), firstListedStar + 30);
    std::string bodies;
    for (std::size_t i = 0; i < firstListedStar; ++i) {
        bodies += concat(std::to_string(objects[i].objectCode), objects[i].name, ' ');
    }
    // Twelve entries, two of them blank lines with code 0 and no name. The Sun has code 0 too, so
    // only the name tells it from a blank line. There is no code 3, the Earth's place among the
    // planets.
    EXPECT_EQ(bodies, "-1Mond 0Sonne 0 1Merkur 2Venus 4Mars 5Jupiter 6Saturn 7Uranus 8Neptun 9Pluto 0 ");
    for (std::size_t i = firstListedStar; i < objects.size(); ++i) {
        // An entry after the bodies that is no star has no star number, and value() then throws.
        EXPECT_EQ(stars[objects[i].starNumber().value() - 1].properName, objects[i].name);
    }
}

TEST(ShippedFiles, PlanetDataAgreeWithEachOther) {
    const std::vector<PlanetDataRecord> planets = decodePlanetData(shipped(planetDataFile));
    EXPECT_EQ(planets[4].name, "J U P I T E R");
    const PlanetDataRecord& earth = planets[2];
    for (const PlanetDataRecord& planet : planets) {
        SCOPED_TRACE(planet.name);
        // Saturn's flattening and Pluto's eccentricity set the tolerances.
        const double volume = std::pow(planet.diameter / earth.diameter, 3);
        EXPECT_NEAR(planet.density / earth.density * volume / planet.mass, 1, 0.12);
        // Kepler's third law: speed falls with the cube root of the period, so the product is the
        // Earth's 29.78 km/s for each planet. A period of 8 years means half that speed.
        EXPECT_NEAR(planet.orbitalSpeed * std::cbrt(planet.orbitalPeriod), 29.78, 0.5);
        EXPECT_LE(planet.moons, 99);
    }
}

TEST(ShippedFiles, DeltaTCoversEveryYearWithoutAJump) {
    const DeltaTTable& table = shippedDeltaT();
    EXPECT_EQ(table.firstYear, minCalendarYear);
    // Has to stop the test, because the loop below dereferences the value of each year without
    // asking whether there is one.
    ASSERT_THAT(table.seconds, SizeIs(maxCalendarYear - minCalendarYear + 1));
    // Measured values stand as they were measured.
    EXPECT_FLOAT_EQ(table.secondsIn(1657).value(), 44);
    EXPECT_FLOAT_EQ(table.secondsIn(1900).value(), -2.7F);
    EXPECT_FLOAT_EQ(table.secondsIn(2000).value(), 63.8F);
    EXPECT_FLOAT_EQ(table.secondsIn(2050).value(), 75.6F);
    for (int year = minCalendarYear + 1; year <= maxCalendarYear; ++year) {
        // The long-term parabola rises by 0.64 s a year for each century from 1820.
        const double slope = 0.64 * std::abs(year - 1820) / 100;
        // For 1720 the slope is 0.64, so the step from 1719 may be up to 4.64 seconds. The fixed 4
        // leaves room for measured values, which do not follow the parabola.
        EXPECT_NEAR(*table.secondsIn(year), *table.secondsIn(year - 1), slope + 4) << year;
    }
}

TEST(ShippedFiles, DeltaTKeepsWithinTheSpreadOfThePublishedModels) {
    // The reference is one published model; its year is at 1 July, ours at 1 January.
    const auto rows = readReference("delta-t.csv");
    // Without this, a reference read as empty would pass, as the loop would have nothing to
    // compare.
    ASSERT_EQ(rows.size(), 24U);
    for (const auto& row : rows) {
        const int year = std::stoi(row[0]);
        EXPECT_NEAR(shippedDeltaT().secondsIn(year).value(), std::stod(row[1]), publishedSpreadOfDeltaT(year))
            << year;
    }
}

TEST(ShippedFiles, PlacesAreSortedAndCountWestAsPositive) {
    const std::vector<LocationRecord> places = decodeLocations(shipped(locationFile));
    EXPECT_THAT(places, SizeIs(AllOf(Ge(150), Le(300))));
    EXPECT_EQ(places, sortedLocations(places));
    // Looking at neighbours is enough to find a name given twice, since the line above has shown
    // the list to be sorted.
    EXPECT_EQ(std::ranges::adjacent_find(places, {}, &LocationRecord::name), places.end());
    // Places in the east have negative longitudes, such as Berlin, and Quito in the west a
    // positive one. Names in the file are in the DOS code page, so the one with an umlaut must be
    // converted before it can be found.
    const std::vector<LocationRecord> knownPlaces{
        {"BERLIN", 52.5, -13.4},       {"HAMMERFEST", 70.7, -23.7},
        {"LONGYEARBYEN", 78.2, -15.6}, {toCodePage("MÜNCHEN"), 48.1, -11.6},
        {"QUITO", -0.2, 78.5},         {"SYDNEY", -33.9, -151.2}};
    for (const LocationRecord& known : knownPlaces) {
        const LocationRecord place = named(places, &LocationRecord::name, known.name);
        EXPECT_NEAR(place.latitude, known.latitude, 0.1) << known.name;
        EXPECT_NEAR(place.longitude, known.longitude, 0.1) << known.name;
    }
}

TEST(ShippedFiles, GlyphsStayInTheBoxThatIsSavedUnderThem) {
    constexpr int blankGlyph = 41;
    constexpr Rect box{0, 0, 5, 7};
    int number = 1;
    for (const VectorGlyph& glyph : decodeVectorFont(shipped(vectorFontFile))) {
        // Works both ways: glyph 41, counted from 1, must have no strokes, and each other glyph
        // must have some.
        EXPECT_EQ(glyph.empty(), number == blankGlyph) << number;
        for (const Stroke& stroke : glyph) {
            // Testing both ends is enough, since a straight line between two points of a rectangle
            // does not leave it.
            EXPECT_TRUE(box.contains(stroke.from) && box.contains(stroke.to)) << number;
        }
        ++number;
    }
}

TEST(ShippedFiles, TheFirstStartShowsTheSkyOverBerlinWithItsFigures) {
    const Options options = decodeOptions(shipped(optionsFile));
    EXPECT_EQ(options.observer.placeName, "BERLIN");
    EXPECT_EQ(zoneName(options.observer.zoneOffsetHours), "MEZ");
    EXPECT_EQ(options.chart.activeChart, ChartKind::horizontal360);
    // The whole struct is compared, so the elements not named here must have their default values
    // in the file.
    EXPECT_EQ(options.chartElements,
              (ChartElements{.ecliptic = true, .figures = true, .constellationNames = true}));
    // The palette file named in the options must equal the built-in palette, so a change to one
    // needs the same change to the other.
    EXPECT_EQ(decodePalette(shipped(options.paletteFile), options.paletteFile), standardPalette);
    EXPECT_TRUE(shipped("INVERS.PAL").starts_with("63,63,63\r\n"));
}

}  // namespace
}  // namespace orvantis
