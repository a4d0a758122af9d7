// accuracy: the largest error of the apparent place by universal time, per body and era, against the
// reference figures from DE431. It prints the tables that README.md and HANDBUCH.TXT give.
//
// The rows of positions.csv are in dynamical time; their UT is taken with the TDT - UT of the same model that
// positions-ut.csv uses, interpolated in delta-t.csv. The program then sets each instant as a user does: by
// UT, with the TDT - UT of its year from the shipped TDT_UT.DIF.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <utility>

#include "by_universal_time.h"

namespace orvantis {
namespace {

struct Era {
    int first;
    int last;
    int lastMeasured;  ///< The reference ends in 5400.

    /// Through all of the era, as the program computes a planet only in the years that its series serve.
    bool offers(Body body) const {
        const auto within = [body](int year) {
            return bodyIndex(body) <= bodyIndex(validPlanetsInYear(year));
        };
        return within(first) && within(last);
    }
};

constexpr std::array eras{Era{1850, 2150, 2150}, Era{1000, 3000, 3000}, Era{-500, 4499, 4499},
                          Era{-4712, -501, -501}, Era{4500, 9999, 5400}};

struct NamedBody {
    Body body;
    const char* name;
};

constexpr std::array bodies{NamedBody{Body::sun, "Sun"},         NamedBody{Body::moon, "Moon"},
                            NamedBody{Body::mercury, "Mercury"}, NamedBody{Body::venus, "Venus"},
                            NamedBody{Body::mars, "Mars"},       NamedBody{Body::jupiter, "Jupiter"},
                            NamedBody{Body::saturn, "Saturn"},   NamedBody{Body::uranus, "Uranus"},
                            NamedBody{Body::neptune, "Neptune"}, NamedBody{Body::pluto, "Pluto"}};

std::string formatFixed(double value, int decimals) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

/// TDT - UT of the reference's model at a moment given in years, between the years that delta-t.csv holds.
double referenceDeltaT(double year) {
    const auto rows = readReference("delta-t.csv");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double later = std::stod(rows[i][0]);
        if (year <= later || i + 1 == rows.size()) {
            const double earlier = std::stod(rows[i - 1][0]);
            const double share = (year - earlier) / (later - earlier);
            return std::stod(rows[i - 1][1]) + share * (std::stod(rows[i][1]) - std::stod(rows[i - 1][1]));
        }
    }
    return 0;
}

std::vector<PlaceByUniversalTime> placesOfDynamicalTime() {
    std::vector<PlaceByUniversalTime> places;
    for (const auto& row : readReference("positions.csv")) {
        const double centuries = std::stod(row[1]);
        const double deltaT = referenceDeltaT(2000 + 100 * centuries);
        const double julianDate =
            julianDateOfMjdZero + mjdOfJ2000 + centuries * daysPerCentury - deltaT / secondsPerDay;
        const CalendarDate date = computeCalendarDate(julianDate);
        const double midnight = julianDateOfZoneTime(date, 0, 0);
        places.push_back({referenceBody(row[0]),
                          date,
                          (julianDate - midnight) * 24,
                          deltaT,
                          {std::stod(row[5]), std::stod(row[6]), std::stod(row[7])}});
    }
    return places;
}

struct Cell {
    double largest = 0;  ///< Arcseconds.
    int instants = 0;
};

std::string angleText(double arcseconds) {
    constexpr auto rounded = formatFixed;
    if (arcseconds < 10) {
        return rounded(arcseconds, 1) + '"';
    }
    if (arcseconds < 60) {
        return rounded(arcseconds, 0) + '"';
    }
    const double minutes = arcseconds / 60;
    if (minutes < 60) {
        return rounded(minutes, minutes < 10 ? 1 : 0) + '\'';
    }
    const double degrees = minutes / 60;
    return rounded(degrees, degrees < 10 ? 1 : 0) + "°";
}

/// Per era.
template <typename T>
using PerEra = std::array<T, eras.size()>;

struct Measurement {
    PerBody<PerEra<Cell>> cells{};
    PerEra<double> deltaTDifference{};  ///< Seconds.
    PerEra<std::vector<double>> instants;
};

Measurement measure() {
    std::vector<PlaceByUniversalTime> places = placesOfDynamicalTime();
    std::ranges::copy(readPlacesByUniversalTime(), std::back_inserter(places));
    Measurement measured;
    for (const PlaceByUniversalTime& place : places) {
        const int year = place.date.calendarYear;
        const double error =
            arcsecondsApart(placeByUniversalTime(place.body, place.julianDate()), place.place);
        for (std::size_t e = 0; e < eras.size(); ++e) {
            if (year < eras[e].first || year > eras[e].last) {
                continue;
            }
            std::vector<double>& instants = measured.instants[e];
            if (std::ranges::find(instants, place.julianDate()) == instants.end()) {
                instants.push_back(place.julianDate());
            }
            const double deltaTDifference =
                std::abs(shippedDeltaT().secondsIn(year).value() - place.referenceDeltaT);
            measured.deltaTDifference[e] = std::max(measured.deltaTDifference[e], deltaTDifference);
            if (eras[e].offers(place.body)) {
                Cell& cell = measured.cells[place.body][e];
                cell.largest = std::max(cell.largest, error);
                ++cell.instants;
            }
        }
    }
    return measured;
}

/// A cell that rests on fewer instants than its era says how many.
std::string cellText(const Cell& cell, std::size_t eraInstants) {
    if (cell.instants == 0) {
        return " |";
    }
    const std::string count =
        std::cmp_equal(cell.instants, eraInstants) ? "" : concat(" (", std::to_string(cell.instants), ')');
    return concat(' ', angleText(cell.largest), count, " |");
}

void printTable(const Measurement& measured) {
    std::string heading = "| |";
    std::string rule = "|---|";
    for (const Era& era : eras) {
        heading += concat(' ', std::to_string(era.first), " to ", std::to_string(era.lastMeasured), " |");
        rule += "---|";
    }
    std::cout << heading << '\n' << rule << '\n';
    for (const auto& [body, name] : bodies) {
        std::string line = concat("| ", name, " |");
        for (std::size_t e = 0; e < eras.size(); ++e) {
            line += cellText(measured.cells[body][e], measured.instants[e].size());
        }
        std::cout << line << '\n';
    }
    std::string counts = "| instants |";
    std::string deltaT = "| TDT - UT, largest difference from the reference's |";
    for (std::size_t e = 0; e < eras.size(); ++e) {
        counts += concat(' ', std::to_string(measured.instants[e].size()), " |");
        deltaT += concat(' ', formatFixed(measured.deltaTDifference[e] / 60, 1), " min |");
    }
    std::cout << counts << '\n' << deltaT << '\n';
}

/// Right-aligned in a column of a width in characters; the text is UTF-8.
std::string rightAligned(const std::string& text, std::size_t width) {
    const auto characters =
        static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
    return std::string(width > characters ? width - characters : 0, ' ') + text;
}

/// The same in the layout of HANDBUCH.TXT, with the German names.
void printManualTable(const Measurement& measured) {
    constexpr std::array<std::size_t, eras.size()> widths{8, 10, 10, 11, 10};
    const auto line = [&](const std::string& label, const auto& cellOfEra) {
        std::string text = "  " + label;
        text.resize(14, ' ');
        for (std::size_t e = 0; e < eras.size(); ++e) {
            text += rightAligned(cellOfEra(e), widths[e]);
        }
        std::cout << std::string(trimRight(text)) << '\n';
    };
    std::cout << '\n';
    line("", [](std::size_t e) { return std::to_string(eras[e].first) + " bis"; });
    line("", [](std::size_t e) { return std::to_string(eras[e].lastMeasured); });
    for (const auto& named : bodies) {
        line(std::string(bodyName(named.body)), [&](std::size_t e) {
            const Cell& cell = measured.cells[named.body][e];
            return cell.instants == 0 ? std::string() : angleText(cell.largest);
        });
    }
    line("Zeitpunkte", [&](std::size_t e) { return std::to_string(measured.instants[e].size()); });
    line("TDT - UT",
         [&](std::size_t e) { return formatFixed(measured.deltaTDifference[e] / 60, 0) + " min"; });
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
                  << formatFixed(std::abs(kept - fresh.deltaTSeconds) / 60, 0) << " min off:";
        for (const auto& [body, name] : {bodies[0], bodies[1]}) {
            std::cout << ' ' << name << ' '
                      << angleText(arcsecondsApart(computeBodyPosition(body, stepped.centuriesJ2000),
                                                   computeBodyPosition(body, fresh.centuriesJ2000)));
        }
    }
    std::cout << '\n';
}

}  // namespace
}  // namespace orvantis

int main() {
    const orvantis::Measurement measured = orvantis::measure();
    orvantis::printTable(measured);
    orvantis::printManualTable(measured);
    orvantis::printCostOfAStep();
}
