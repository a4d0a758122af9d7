/*
 * Reads the tables of constellations, designations, stars, figures, deep-sky objects and listed
 * objects, and replaces the names in them by numbers counted from 1. The designations and
 * constellations must be read first, since the stars refer to them, and the stars before the
 * figures and the object list. Each reader takes the cells in column order, and an unknown name or
 * a malformed cell ends the run with an exception.
 */
#include "packer/star_tables.h"

#include <array>

#include "engine/angles.h"
#include "text/numbers.h"

namespace orvantis {
namespace {

constexpr double degreesPerHour = 15;

int constellationNumber(const Row& row, std::string_view abbreviation, const SkyNames& names) {
    return row.numberIn(names.constellations, abbreviation, &ConstellationNameRecord::abbreviation);
}

int nameCode(const Row& row, std::string_view designation, const SkyNames& names) {
    // A designation made only of digits gets a code above those of the named ones: "61" becomes
    // starNameCount + 61, while a name becomes its place in the list.
    const bool isFlamsteedNumber = designation.find_first_not_of("0123456789") == std::string_view::npos;
    return isFlamsteedNumber ? starNameCount + row.toInteger(designation)
                             : row.numberIn(names.designations, designation);
}

StarType readStarType(Row& row) {
    // The two arrays run in parallel, so a letter and its type must keep the same index.
    constexpr std::array<std::string_view, 3> letters{"E", "V", "M"};
    constexpr std::array types{StarType::single, StarType::variable, StarType::multiple};
    return types[row.numberIn(letters, row.text()) - 1];
}

int colourClass(const Row& row, std::string_view spectralClass) {
    // The class is the letter's place, so the order matters: a K star gets 6, and a Wolf-Rayet
    // star, entered under W, gets 1.
    constexpr std::array<std::string_view, colourClassCount> letters{"O", "B", "A", "F", "G", "K", "M", "C"};
    // Wolf-Rayet stars are as hot as those of class O.
    return row.numberIn(letters, spectralClass.starts_with('W') ? "O" : cutTo(spectralClass, 1));
}

/// Hipparcos measures both components as arcs on the sky; the record wants the change of each coordinate.
ProperMotion readProperMotion(Row& row, double declination) {
    // The table gives thousandths of an arcsecond. Eastward motion is divided by 15 to turn arc
    // into time, and by the cosine of the declination because the circles of declination shrink
    // towards the poles: 600 at 60 degrees gives 0.6 / 15 / 0.5 = 0.08 seconds of time.
    const double eastwardArcseconds = row.real() / 1000;
    const double northwardArcseconds = row.real() / 1000;
    return {static_cast<float>(eastwardArcseconds / degreesPerHour / cosDeg(declination)),
            static_cast<float>(northwardArcseconds)};
}

// The statements follow the table's columns, because each read moves the row on by one cell.
// Reordering them would put values into the wrong fields.
FixedStarRecord readStar(Row& row, int number, const SkyNames& names) {
    FixedStarRecord star{.starNumber = number};
    row.expectNumber(number);
    star.nameCode = nameCode(row, row.text(), names);
    star.constellation = constellationNumber(row, row.text(), names);
    // The cell is still read and checked, then its value is replaced for this one star. figureStar
    // makes up for that when it compares constellations.
    if (number == strayStarNumber) {
        star.constellation = strayStarConstellation;
    }
    star.properName = row.text(16);
    row.integer();  // The Hipparcos number is there only to trace the row to its sources.
    star.saoNumber = row.integer();
    // Right ascension is given in hours and stored in degrees: 6 30 00 becomes 6.5 * 15 = 97.5.
    star.rightAscension = static_cast<float>(degreesPerHour * row.sexagesimal());
    star.declination = static_cast<float>(row.sexagesimal());
    // Must come after the declination, which the conversion needs.
    star.properMotion = readProperMotion(row, star.declination);
    star.magnitudeTenths = roundToInt(10 * row.real());
    star.spectralClass = row.text(2);
    star.colourClass = colourClass(row, star.spectralClass);
    star.starType = readStarType(row);
    star.distanceLy = static_cast<float>(row.real());
    return star;
}

/// "Alpha" is a star of the figure's own constellation, "Alpha/And" a neighbour's.
int figureStar(const Row& row, std::string_view word, int figure, const SkyNames& names,
               const std::vector<FixedStarRecord>& stars) {
    const std::vector<std::string_view> parts = split(word, '/');
    const int code = nameCode(row, parts.front(), names);
    const int constellation = parts.size() > 1 ? constellationNumber(row, parts[1], names) : figure;
    for (const FixedStarRecord& star : stars) {
        // The stray star's record doesn't hold the constellation under which figures name it, so
        // it is matched as a star of Lynx.
        const int home = star.starNumber == strayStarNumber ? lynxConstellation : star.constellation;
        if (star.nameCode == code && home == constellation) {
            return star.starNumber;
        }
    }
    row.reject(concat("there is no star ", word));
}

}  // namespace

std::vector<ConstellationNameRecord> readConstellations(Table table) {
    std::vector<ConstellationNameRecord> constellations;
    for (int number = 1; Row & row : table) {
        row.expectNumber(number++);
        ConstellationNameRecord& names = constellations.emplace_back();
        names.abbreviation = row.text(3);
        names.searchName = row.text(20);
        names.displayName = row.text(20);
    }
    return constellations;
}

std::vector<std::string> readDesignations(Table table) {
    std::vector<std::string> designations;
    for (int code = 1; Row & row : table) {
        row.expectNumber(code++);
        designations.push_back(row.text(10));
    }
    return designations;
}

std::vector<FixedStarRecord> readStars(Table table, const SkyNames& names) {
    std::vector<FixedStarRecord> stars;
    for (int number = 1; Row & row : table) {
        stars.push_back(readStar(row, number++, names));
    }
    return stars;
}

std::vector<ConstellationFigure> readFigures(Table table, const SkyNames& names,
                                             const std::vector<FixedStarRecord>& stars) {
    // One figure for each constellation, in the same order. A constellation without a row keeps an
    // empty figure.
    std::vector<ConstellationFigure> figures(names.constellations.size());
    for (Row& row : table) {
        const int number = constellationNumber(row, row.text(), names);
        ConstellationFigure& figure = figures[number - 1];
        const std::vector<std::string> line = row.words();
        // A row is one unbroken line through its stars: three stars give two segments that share
        // the middle one. Further rows for the same constellation add to its figure, so the limit
        // below counts them together.
        for (std::size_t i = 1; i < line.size(); ++i) {
            figure.push_back({figureStar(row, line[i - 1], number, names, stars),
                              figureStar(row, line[i], number, names, stars)});
        }
        if (figure.size() > maxFigureSegments) {
            row.reject("the figure has too many segments");
        }
    }
    return figures;
}

std::vector<DeepSkyRecord> readDeepSkyObjects(Table table, const SkyNames& names) {
    // In the order of DeepSkyType.
    constexpr std::array<std::string_view, 5> types{"planetary", "nebula", "open", "globular", "galaxy"};
    std::vector<DeepSkyRecord> objects;
    // The numbers carry on from the star catalogue, so an object and a star never share one.
    for (int objectId = catalogueStarCount + 1; Row & row : table) {
        objects.push_back({.objectId = objectId++});
        DeepSkyRecord& object = objects.back();
        object.name = row.text(20);
        object.secondName = row.text(20);
        object.constellation = constellationNumber(row, row.text(), names);
        // The cast relies on the enumeration's values starting at 1, since numberIn gives
        // "planetary" 1 and "galaxy" 5.
        object.type = static_cast<DeepSkyType>(row.numberIn(types, row.text()));
        object.rightAscension = static_cast<float>(degreesPerHour * row.sexagesimal());
        object.declination = static_cast<float>(row.sexagesimal());
        object.apparentDiameter = static_cast<float>(row.real());
        object.magnitudeTenths = roundToInt(10 * row.real());
        object.distanceLy = std::to_string(row.integer());
    }
    return objects;
}

std::vector<ObjectListRecord> readObjectList(Table table, const std::vector<FixedStarRecord>& stars) {
    std::vector<ObjectListRecord> objects;
    for (const Body body : allBodies) {
        if (body != Body::earth) {
            objects.push_back({bodyNumber(body), std::string(bodyName(body))});
        }
    }
    // Both dividing lines are blank, like the one that the program puts before the stars.
    objects.emplace(objects.begin() + objectListDivider);
    objects.resize(firstListedStar);
    for (Row& row : table) {
        const std::string name = row.text();
        // Stars get negative numbers, one further from zero than their place in the catalogue: the
        // first star is -2, the ninth -10.
        objects.push_back({-1 - row.numberIn(stars, name, &FixedStarRecord::properName), name});
    }
    return objects;
}

}  // namespace orvantis
