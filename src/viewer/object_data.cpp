/*
 * Collects the data of one object in a form common to all kinds, turns it into rows and writes
 * these into a window. describe chooses the source: the computed ephemeris for the bodies, with a
 * data file for the planets, and the catalogues for stars and deep-sky objects. The description
 * has a fixed number of rows, so that azimuth, altitude and position stand in the same place for
 * every object. These are worked out in rowsOf from the position alone.
 */
#include "viewer/object_data.h"

#include "charts/graphics_screen.h"
#include "engine/field_parsers.h"
#include "engine/horizon.h"
#include "engine/physical_ephemeris.h"
#include "package/planet_data_file.h"
#include "text/code_page.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// The label begins at the window's left edge, and the value ends at its right edge.
struct DataRow {
    std::string label;
    std::string value;
};

struct ObjectData {
    std::string heading;  ///< Shares the first row with the description.
    // Rows are given by their place, and an empty one keeps a gap. The first must stay empty if
    // there is a heading, because both are written to the same line.
    std::array<DataRow, 8> description;
    EquatorialPosition position;
    DataRow distance;
    bool isInTheSky = true;  ///< The Earth is not.
};

// Density, mass and diameter are fixed, while the apparent diameter and the phase belong to the
// instant. The added 0.5 rounds the phase: a fraction of 0.506 gives 51.1 and so 51 %. Position
// and distance are left to describeBody.
ObjectData describeMoon(const PhysicalEphemeris& moon) {
    return {"E R D M O N D",
            {{{},
              {},
              {"Dichte  g/kbcm", "3.34"},
              {"Erdmassen", "0.0123"},
              {"Durchm.   km", "3476"},
              {},
              {"Durchm.   \"", formatPicture("####.#", moon.apparentDiameter)},
              {"Phase", formatPicture("### %", floorToInt(moon.illuminatedFraction * 100 + 0.5))}}}};
}

// In the chart of Earth and Moon the heading speaks of the Sun's direction. The last three rows
// are the angles of its axis and its disc at the instant.
ObjectData describeSun(const PhysicalEphemeris& sun, ChartKind kind) {
    return {kind == ChartKind::earthAndMoon ? "Richtung   S O N N E" : "S O N N E",
            {{{},
              {},
              {"Dichte  g/kbcm", "1.41"},
              {"Erdmassen", "330000"},
              {"Durchm.  km", "1392520"},
              {"RoA PosW", formatPicture("###.#", sun.axisAngle)},
              {"HelB", formatPicture("###.#", sun.earthDeclination)},
              {"ZentrMer", formatPicture("###.#", sun.centralMeridian)}}}};
}

// The table begins with Mercury, so Mercury has the index 0. The Sun and the Moon have no place in
// it and must be dealt with before.
ObjectData describePlanet(const Files& files, Body body) {
    const PlanetDataRecord planet =
        decodePlanetData(files.read(planetDataFile))[bodyNumber(body) - bodyNumber(Body::mercury)];
    return {planet.name,
            {{{},
              {},
              {"Dichte  g/kbcm", formatPicture("#.##", planet.density)},
              {"Erdmassen", formatPicture("###.####", planet.mass)},
              {"Durchm.  km", formatPicture("######", planet.diameter)},
              {"Geschw.  km/s", formatPicture("##.##", planet.orbitalSpeed)},
              {"Umlaufzeit  J", formatPicture("###.##", planet.orbitalPeriod)},
              {"Anzahl der Monde", formatPicture("##", planet.moons)}}}};
}

// The Earth passes through here too, with its planet data, but is marked as not in the sky.
ObjectData describeBody(const Files& files, const Session& session, Body body) {
    const TimeScales time = session.timeScales();
    const BodyTables bodies = computeAllBodies(time.centuriesJ2000, time.validPlanets);
    const PhysicalEphemeris physical = computePhysicalEphemeris(bodies, time)[body];

    ObjectData data = body == Body::moon  ? describeMoon(physical)
                      : body == Body::sun ? describeSun(physical, session.options.chart.activeChart)
                                          : describePlanet(files, body);
    // Set for all bodies alike, since none of the three descriptions above fills in a position or
    // a distance.
    data.position = bodies.geocentricPositionTable[body];
    data.distance = {"Entf. (AE)", formatPicture("##.#####", data.position.distance)};
    data.isInTheSky = body != Body::earth;
    return data;
}

// The catalogues keep magnitudes as whole tenths: 15 stands for 1.5, and -14 for -1.4.
DataRow magnitudeRow(int magnitudeTenths) {
    return {"Helligkeit", formatPicture("+##.#", magnitudeTenths / 10.0)};
}

// Each mark is two characters wide, as is the blank for a value outside the enumeration, so the
// row keeps its width.
std::string_view typeMark(StarType type) {
    switch (type) {
        case StarType::single: return " E";
        case StarType::variable: return " V";
        case StarType::binary:
        case StarType::multiple: return " M";
    }
    return "  ";
}

// The name code has two uses. Up to starNameCount it is a place in the names file, counted from 1,
// hence the - 1. Above that the rest is itself the designation: starNameCount + 61 gives "61".
ObjectData describeStar(const Files& files, const Catalogues& catalogues, int number) {
    const FixedStarRecord& star = catalogues.starRecord(number);
    const std::string designation = star.nameCode <= starNameCount
                                        ? decodeStarNames(files.read(starNamesFile))[star.nameCode - 1]
                                        : std::to_string(star.nameCode - starNameCount);
    // A stray star keeps UMa in its designation but is listed under the name of the constellation
    // Lynx. Its own constellation value is a marker, which must not be used to look up a name.
    const bool isStray = star.constellation == strayStarConstellation;
    const ConstellationNameRecord& names =
        catalogues.constellationName(isStray ? lynxConstellation : star.constellation);
    return {"",
            {{{"SAO/Art", concat(formatPicture("###### ", star.saoNumber), typeMark(star.starType))},
              {},
              {"ID", concat(designation, ' ', isStray ? "UMa" : names.abbreviation)},
              {"", star.properName},
              {"", names.displayName},
              {},
              {"Spektralklasse", padRight(star.spectralClass, 2)},
              magnitudeRow(star.magnitudeTenths)}},
            catalogues.star(number).position,
            {"Entf. (LJ)", numberText(star.distanceLy)}};
}

std::string typeName(DeepSkyType type) {
    switch (type) {
        case DeepSkyType::planetaryNebula: return "PLANETARISCHER NEBEL";
        case DeepSkyType::gasNebula: return "GASNEBEL";
        case DeepSkyType::openCluster: return "OFFENER STERNHAUFEN";
        case DeepSkyType::globularCluster: return "KUGELF. STERNHAUFEN";
        case DeepSkyType::galaxy: return "GALAXIE";
    }
    return "";
}

// A row with a single text has only a label, so the type, the names and the constellation stand at
// the left edge. A distance that cannot be read as a number is shown as 0.
ObjectData describeDeepSkyObject(const Catalogues& catalogues, const DeepSkyRecord& object) {
    return {object.name,
            {{{},
              {typeName(object.type)},
              {object.secondName},
              {"Sternbild"},
              {catalogues.constellationName(object.constellation).displayName},
              {},
              {"Sch. Durchm.", formatPicture("###.#", object.apparentDiameter)},
              magnitudeRow(object.magnitudeTenths)}},
            object.position(),
            {"Entf. (LJ)", formatPicture("########", parseRealField(object.distanceLy).value_or(0))}};
}

ObjectData describe(const Files& files, const Session& session, ObjectId object) {
    const Catalogues& catalogues = session.catalogues;
    switch (object.kind()) {
        case ObjectKind::body: return describeBody(files, session, object.body());
        case ObjectKind::star: return describeStar(files, catalogues, object.number());
        case ObjectKind::deepSky: break;
    }
    // at() throws if the index lies outside the list.
    return describeDeepSkyObject(catalogues, catalogues.deepSkyObjects().at(object.deepSkyIndex()));
}

// Adds seven rows to the eight of the description, 15 in all. An object that is not in the sky
// gets 0 for azimuth and altitude. The right ascension is kept in degrees, and 15 degrees make an
// hour: 90 degrees are shown as 6 hours.
std::vector<DataRow> rowsOf(const ObjectData& data, const HorizontalFrame& frame) {
    const double rightAscension = data.position.rightAscension;
    const double declination = data.position.declination;
    const double azimuth =
        data.isInTheSky ? wrapDegrees(frame.computeAzimuth(rightAscension, declination)) : 0;
    const double altitude = data.isInTheSky ? frame.computeAltitude(rightAscension, declination) : 0;

    std::vector<DataRow> rows(data.description.begin(), data.description.end());
    rows.insert(rows.end(), {{},
                             {"Azimut", formatPicture("###.##", azimuth)},
                             {std::string("Höhe"_cp), formatPicture("+##.##", altitude)},
                             {},
                             {"Rektaszension", formatHoursMinutes(rightAscension / 15)},
                             {"Deklination", formatPicture("+##.##", declination)},
                             data.distance});
    return rows;
}

}  // namespace

void showObjectData(GraphicsLevel& level, ObjectId object, ScreenSide side) {
    Canvas& canvas = level.canvas;
    const Colour labelColour = guardedColour(canvas, level.options.chartColours.normalText);
    const Colour valueColour = guardedColour(canvas, level.options.chartColours.highlightedText);
    const TextRect area = objectInfoTextArea(canvas.mode(), side);
    const ObjectData data = describe(level.machine.files, level.session, object);

    canvas.write(area.topLeft(), data.heading, valueColour);
    // Starts in the heading's own line and does not look at the area's last row, so the window
    // must have room for all the rows.
    int row = area.row1;
    for (const DataRow& texts :
         rowsOf(data, HorizontalFrame(level.session.timeScales(), level.options.observer))) {
        canvas.write({row, area.col1}, texts.label, labelColour);
        // The + 1 makes the last character fall on col2 itself: with col2 at 40, a value of four
        // characters begins at 37.
        canvas.write({row, area.col2 + 1 - lengthOf(texts.value)}, texts.value, valueColour);
        ++row;
    }
}

}  // namespace orvantis
