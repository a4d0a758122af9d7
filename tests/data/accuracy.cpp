// accuracy: what the program's figures are worth, era by era, in the tables that README.md and HANDBUCH.TXT
// give (the manual's in its UTF-8 source; the packer brings it to the code page).
//
// - By dynamical time, the largest error of each body's place over the rows of DE431 in
//   positions-random.csv, 1000 random instants per body and era.
// - What TDT - UT leaves open by universal time: how far three published models part in the era, and how far
//   the Moon and the Sun move in that time.
// - Rise, set and twilight over rise-set-random.csv, each row at the TDT - UT that its reference used, and at
//   the program's own.
// - How far the errors of the places carry the planets' axes, the Earth's declination above their equators
// and
//   their central meridians, at the same rows.
// - How far the catalogues' precession (IAU 1976) parts from the long-term model of Vondrák et al. (2011), as
//   ERFA implements it.
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>

#include <erfa.h>

#include "accuracy_table.h"
#include "by_universal_time.h"
#include "delta_t_models.h"
#include "engine/physical_ephemeris.h"
#include "engine/precession.h"
#include "rise_set_accuracy.h"

namespace orvantis {
namespace {

constexpr double julianDateOfJ2000 = julianDateOfMjdZero + mjdOfJ2000;

constexpr std::array bodies{Body::sun,     Body::moon,   Body::mercury, Body::venus,   Body::mars,
                            Body::jupiter, Body::saturn, Body::uranus,  Body::neptune, Body::pluto};

/// Minutes, to a tenth below ten, rounded up.
std::string durationText(double seconds) {
    const double minutes = seconds / 60;
    return minutes < 9.95 ? fixedText(std::ceil(minutes * 10) / 10, 1) + " min"
                          : fixedText(std::ceil(minutes), 0) + " min";
}

/// The largest motion in an hour of dynamical time over the era's rows, in arcseconds.
PerEra<double> hourlyMotion(Body body) {
    PerEra<double> largest{};
    for (const auto& row : readReference("positions-random.csv")) {
        if (referenceBody(row[1]) != body) {
            continue;
        }
        const std::size_t era = eraOf(row[0]);
        const double centuries = (std::stod(row[2]) - julianDateOfJ2000) / daysPerCentury;
        const double motion =
            arcsecondsApart(computeBodyPosition(body, centuries),
                            computeBodyPosition(body, centuries + 1 / 24.0 / daysPerCentury));
        largest[era] = std::max(largest[era], motion);
    }
    return largest;
}

struct DeltaTRows {
    PerEra<DeltaTSpread> spread;
    PerEra<double> moon;  ///< Arcseconds moved in the spread.
    PerEra<double> sun;
};

DeltaTRows measureDeltaT() {
    DeltaTRows rows;
    const PerEra<double> moon = hourlyMotion(Body::moon);
    const PerEra<double> sun = hourlyMotion(Body::sun);
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        rows.spread[e] = spreadOfDeltaT(accuracyEras[e]);
        rows.moon[e] = moon[e] * rows.spread[e].seconds / 3600;
        rows.sun[e] = sun[e] * rows.spread[e].seconds / 3600;
    }
    return rows;
}

using Row = std::pair<std::string, PerEra<std::string>>;

std::vector<Row> tableRows(const ErrorBounds& errors, const DeltaTRows& deltaT, bool german) {
    std::vector<Row> rows;
    for (const Body body : bodies) {
        PerEra<std::string> cells;
        for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
            cells[e] = errors[body][e] ? angleText(*errors[body][e]) : "";
        }
        rows.emplace_back(german ? std::string(bodyName(body)) : std::string(englishBodyNames[body]), cells);
    }
    PerEra<std::string> spread;
    PerEra<std::string> moon;
    PerEra<std::string> sun;
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        spread[e] = durationText(deltaT.spread[e].seconds);
        moon[e] = angleText(deltaT.moon[e]);
        sun[e] = angleText(deltaT.sun[e]);
    }
    rows.emplace_back(german ? "TDT - UT" : "TDT - UT: the models part by", spread);
    rows.emplace_back(german ? "  Mond" : "that moves the Moon by", moon);
    rows.emplace_back(german ? "  Sonne" : "and the Sun by", sun);
    return rows;
}

void printReadmeTable(const std::vector<Row>& rows) {
    std::string heading = "| |";
    std::string rule = "|---|";
    for (const AccuracyEra& era : accuracyEras) {
        heading += concat(' ', std::to_string(era.first), " to ", std::to_string(era.last), " |");
        rule += "---|";
    }
    std::cout << heading << '\n' << rule << '\n';
    for (const auto& [label, cells] : rows) {
        std::string line = concat("| ", label, " |");
        for (const std::string& cell : cells) {
            line += cell.empty() ? " |" : concat(' ', cell, " |");
        }
        std::cout << line << '\n';
    }
}

/// Right-aligned in a column of a width in characters; the text is UTF-8.
std::string rightAligned(const std::string& text, std::size_t width) {
    const auto characters =
        static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
    return std::string(width > characters ? width - characters : 0, ' ') + text;
}

void printManualTable(const std::vector<Row>& rows) {
    const auto line = [](const std::string& label, const PerEra<std::string>& cells) {
        std::string text = "  " + label;
        text.resize(12, ' ');
        for (const std::string& cell : cells) {
            text += rightAligned(cell, 11);
        }
        std::cout << std::string(trimRight(text)) << '\n';
    };
    PerEra<std::string> firsts;
    PerEra<std::string> lasts;
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        firsts[e] = std::to_string(accuracyEras[e].first) + " bis";
        lasts[e] = std::to_string(accuracyEras[e].last);
    }
    std::cout << '\n';
    line("", firsts);
    line("", lasts);
    for (const auto& [label, cells] : rows) {
        line(label, cells);
    }
}

void printDeltaTDetails(const DeltaTRows& deltaT) {
    std::cout << "\nTDT - UT, the widest spread of the models in each era:";
    for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
        const int year = deltaT.spread[e].year;
        std::cout << "\n  " << accuracyEras[e].label << ": " << fixedText(deltaT.spread[e].seconds, 0)
                  << " s in " << year << " (Espenak and Meeus " << fixedText(deltaTOfEspenakAndMeeus(year), 0)
                  << " s, Stephenson, Morrison and Hohenkerk "
                  << fixedText(deltaTOfStephensonMorrisonAndHohenkerk(year), 0)
                  << " s, Morrison and Stephenson " << fixedText(deltaTOfMorrisonAndStephenson(year), 0)
                  << " s)";
    }
    std::cout << '\n';
}

void printRiseSet() {
    PerEra<RiseSetCell> byOwnDeltaT;
    for (const bool byReference : {true, false}) {
        std::cout << "\nRise, set and twilight over rise-set-random.csv, by "
                  << (byReference ? "the reference's" : "the program's own") << " TDT - UT:";
        const PerEra<RiseSetCell> cells = measureRiseSet(byReference);
        byOwnDeltaT = cells;
        for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
            const RiseSetCell& cell = cells[e];
            std::cout << "\n  " << accuracyEras[e].label << ": " << fixedText(cell.minutes, 0) << " min ("
                      << cell.worst << "), " << cell.events << " events, " << cell.unmatched.size()
                      << " a time against a mark";
            for (const std::string& unmatched : cell.unmatched) {
                std::cout << "\n    " << unmatched;
            }
        }
    }
    std::cout << "\n\n"
              << riseSetSentence(byOwnDeltaT) << '\n'
              << riseSetSentenceInGerman(byOwnDeltaT) << '\n';
}

/// The largest of each figure, in degrees.
struct RotationErrors {
    double axis = 0;
    double declination = 0;
    double meridian = 0;
    std::string worstMeridian;  ///< The row's Julian date (TDT).
};

double degreesApart(double a, double b) {
    return std::abs(wrapDegrees(a - b + 180) - 180);
}

/// The view of each planet from its own place and from DE431's at the same instant, at every row of
/// positions-random.csv where the program offers it; the rotation models are the same on both sides.
PerBody<PerEra<RotationErrors>> measureRotation() {
    PerBody<PerEra<RotationErrors>> found{};
    for (const auto& row : readReference("positions-random.csv")) {
        const Body body = referenceBody(row[1]);
        const std::size_t era = eraOf(row[0]);
        if (body == Body::sun || body == Body::moon || !offersThroughout(body, accuracyEras[era])) {
            continue;
        }
        TimeScales time;
        time.centuriesJ2000 = (std::stod(row[2]) - julianDateOfJ2000) / daysPerCentury;
        time.validPlanets = body;
        BodyTables tables = computeAllBodies(time.centuriesJ2000, std::max(body, Body::mars));
        const PhysicalEphemeris own = computePhysicalEphemeris(tables, time)[body];
        tables.geocentricPositionTable[body] = {std::stod(row[3]), std::stod(row[4]), std::stod(row[5])};
        const PhysicalEphemeris reference = computePhysicalEphemeris(tables, time)[body];
        RotationErrors& errors = found[body][era];
        errors.axis = std::max(errors.axis, degreesApart(own.axisAngle, reference.axisAngle));
        errors.declination =
            std::max(errors.declination, std::abs(own.earthDeclination - reference.earthDeclination));
        const double meridian = degreesApart(own.centralMeridian, reference.centralMeridian);
        if (meridian > errors.meridian) {
            errors.meridian = meridian;
            errors.worstMeridian = row[2];
        }
    }
    return found;
}

void printRotation() {
    std::cout
        << "\nThe axis, the Earth's declination and the central meridian (system I) as the places' errors"
           " carry them, in degrees:";
    const PerBody<PerEra<RotationErrors>> found = measureRotation();
    for (const Body body :
         {Body::mars, Body::jupiter, Body::saturn, Body::uranus, Body::neptune, Body::pluto}) {
        for (std::size_t e = 0; e < accuracyEras.size(); ++e) {
            if (!offersThroughout(body, accuracyEras[e])) {
                continue;
            }
            const RotationErrors& errors = found[body][e];
            std::cout << "\n  " << englishBodyNames[body] << ' ' << accuracyEras[e].label << ": "
                      << fixedText(errors.axis, 2) << ", " << fixedText(errors.declination, 2) << ", "
                      << fixedText(errors.meridian, 2) << " (JD " << errors.worstMeridian << ')';
        }
    }
    std::cout << '\n';
}

/// The turn between the two precessions from J2000 to the year, and between their poles, in arcseconds.
std::pair<double, double> precessionApart(int year) {
    const Matrix3 iau1976 = computePrecessionMatrix(0, (year - 2000) / 100.0);
    double vondrak[3][3];
    eraLtp(year, vondrak);
    double trace = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 other{vondrak[i][0], vondrak[i][1], vondrak[i][2]};
        trace += dot(iau1976[i], other);
    }
    const double turn = std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0)) * 180 / std::numbers::pi * 3600;
    const Vector3 otherPole{vondrak[2][0], vondrak[2][1], vondrak[2][2]};
    const double pole =
        std::acos(std::clamp(dot(iau1976[2], otherPole), -1.0, 1.0)) * 180 / std::numbers::pi * 3600;
    return {turn, pole};
}

/// The largest over the era's years, every tenth year and its last, and some far years alone.
void printPrecession() {
    std::cout << "\nIAU 1976 against Vondrák et al. (2011), from J2000 (a star at most; the pole):";
    const auto print = [](const std::string& years, std::pair<double, double> apart) {
        std::cout << "\n  " << years << ": " << angleText(apart.first) << "; " << angleText(apart.second);
    };
    for (const AccuracyEra& era : accuracyEras) {
        std::pair<double, double> largest{};
        for (int year = era.first;; year = std::min(year + 10, era.last)) {
            const auto [star, pole] = precessionApart(year);
            largest = {std::max(largest.first, star), std::max(largest.second, pole)};
            if (year == era.last) {
                break;
            }
        }
        print(std::string(era.label), largest);
    }
    for (const int year : {-4712, 7000, 9999}) {
        print(std::to_string(year), precessionApart(year));
    }
    std::cout << '\n';
}

/// A time step keeps TDT - UT of the year in which it began: what that costs a century later.
void printCostOfAStep() {
    for (const int first : {-3000, 4000}) {
        const int last = first + 100;
        const double julianDate = julianDateOfZoneTime({1, 1, last}, 0, 0);
        const double kept = shippedDeltaT().secondsIn(first).value();
        const TimeScales stepped = computeTimeScales({julianDate, static_cast<float>(kept), true}, {});
        const TimeScales fresh = shippedTimeScales(julianDate);
        std::cout << "\nA time step from " << first << " to " << last << " keeps TDT - UT "
                  << fixedText(std::abs(kept - fresh.deltaTSeconds) / 60, 0) << " min off:";
        for (const Body body : {Body::sun, Body::moon}) {
            std::cout << ' ' << std::string(englishBodyNames[body]) << ' '
                      << angleText(arcsecondsApart(computeBodyPosition(body, stepped.centuriesJ2000),
                                                   computeBodyPosition(body, fresh.centuriesJ2000)));
        }
    }
    std::cout << '\n';
}

}  // namespace
}  // namespace orvantis

int main() {
    using namespace orvantis;
    const DeltaTRows deltaT = measureDeltaT();
    const ErrorBounds errors = measureErrorBounds();
    printReadmeTable(tableRows(errors, deltaT, false));
    printManualTable(tableRows(errors, deltaT, true));
    printDeltaTDetails(deltaT);
    printRiseSet();
    printRotation();
    printPrecession();
    printCostOfAStep();
}
