// accuracy: the largest error of the apparent place by universal time, per body and era. It prints the tables
// that README.md and HANDBUCH.TXT give.
//
// The program sets each instant as a user does: by UT, with the TDT - UT of its year from the shipped
// TDT_UT.DIF. The reference takes the same UT plus the TDT - UT of the model that positions-ut.csv uses,
// interpolated in delta-t.csv. Its places are:
// - in 1850 to 2150 and 1000 to 3000 ERFA's, at thousands of random instants, for each body whose series in
//   ERFA is good enough there;
// - elsewhere the few rows of DE431 in positions.csv (in dynamical time) and positions-ut.csv.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <random>
#include <utility>

#include "by_universal_time.h"
#include "erfa_place.h"

namespace orvantis {
namespace {

struct Era {
    int first;
    int last;
    int lastMeasured;  ///< The reference ends in 5400.
    /// Random instants against ERFA; none where its series do not hold.
    int randomInstants;

    /// Through all of the era, as the program computes a planet only in the years that its series serve.
    bool offers(Body body) const {
        const auto within = [body](int year) {
            return bodyIndex(body) <= bodyIndex(validPlanetsInYear(year));
        };
        return within(first) && within(last);
    }

    bool holds(int year) const { return year >= first && year <= last; }
};

constexpr std::array eras{Era{1850, 2150, 2150, 4000}, Era{1000, 3000, 3000, 4000}, Era{-500, 4499, 4499, 0},
                          Era{-4712, -501, -501, 0}, Era{4500, 9999, 5400, 0}};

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

/// TDT - UT of the reference's model at a moment given in years, a cubic through the four rows of
/// delta-t.csv nearest to it (their figures are those of 1 July). Between rows that lie centuries apart a
/// straight line would be off by minutes, as the model curves; the cubic keeps to 21 s in 1000 to 3000 at the
/// instants of positions-ut.csv, which give the model's own figure.
double referenceDeltaT(double year) {
    static const auto rows = readReference("delta-t.csv");
    const double sinceJuly = year - 0.5;
    const auto later =
        std::ranges::find_if(rows, [sinceJuly](const auto& row) { return std::stod(row[0]) >= sinceJuly; });
    const auto first = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::distance(rows.begin(), later) - 2, 0, std::ssize(rows) - 4));
    double deltaT = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
        double term = std::stod(rows[i][1]);
        for (std::size_t j = first; j < first + 4; ++j) {
            if (j != i) {
                term *= (sinceJuly - std::stod(rows[j][0])) / (std::stod(rows[i][0]) - std::stod(rows[j][0]));
            }
        }
        deltaT += term;
    }
    return deltaT;
}

constexpr double julianDateOfJ2000 = julianDateOfMjdZero + mjdOfJ2000;

double yearOf(double julianDate) {
    return 2000 + (julianDate - julianDateOfJ2000) / (daysPerCentury / 100);
}

PlaceByUniversalTime placeOfDynamicalTime(Body body, double julianDateTT, const EquatorialPosition& place) {
    // TDT - UT hardly changes within itself.
    const double deltaT = referenceDeltaT(yearOf(julianDateTT));
    const double julianDate = julianDateTT - deltaT / secondsPerDay;
    const CalendarDate date = computeCalendarDate(julianDate);
    const double midnight = julianDateOfZoneTime(date, 0, 0);
    return {body, date, (julianDate - midnight) * 24, deltaT, place};
}

/// The rows of DE431, those of positions.csv set by UT.
std::vector<PlaceByUniversalTime> placesOfDe431() {
    std::vector<PlaceByUniversalTime> places;
    for (const auto& row : readReference("positions.csv")) {
        const double julianDateTT = julianDateOfJ2000 + std::stod(row[1]) * daysPerCentury;
        places.push_back(placeOfDynamicalTime(referenceBody(row[0]), julianDateTT,
                                              {std::stod(row[5]), std::stod(row[6]), std::stod(row[7])}));
    }
    std::ranges::copy(readPlacesByUniversalTime(), std::back_inserter(places));
    return places;
}

double centuriesOf(double julianDate) {
    return (julianDate - julianDateOfJ2000) / daysPerCentury;
}

double julianDateTT(const PlaceByUniversalTime& place) {
    return place.julianDate() + place.referenceDeltaT / secondsPerDay;
}

struct Cell {
    double largest = 0;  ///< Arcseconds.
    int instants = 0;

    void add(double arcseconds) {
        largest = std::max(largest, arcseconds);
        ++instants;
    }
};

/// Per era.
template <typename T>
using PerEra = std::array<T, eras.size()>;

struct Measurement {
    PerBody<PerEra<Cell>> againstDe431{};
    PerBody<PerEra<Cell>> againstErfa{};
    /// The series alone: the program at the reference's TDT - UT.
    PerBody<PerEra<Cell>> de431ByDynamicalTime{};
    PerBody<PerEra<Cell>> erfaByDynamicalTime{};
    PerBody<PerEra<Cell>> erfaAgainstDe431{};
    PerEra<double> deltaTDifference{};  ///< Seconds.
    PerEra<std::vector<double>> de431Instants;

    void addDeltaT(std::size_t era, int year, double referenceDeltaT) {
        const double difference = std::abs(shippedDeltaT().secondsIn(year).value() - referenceDeltaT);
        deltaTDifference[era] = std::max(deltaTDifference[era], difference);
    }

    /// ERFA's own error, as far as the rows of DE431 in the era show it.
    double erfasOwnError(Body body, std::size_t era) const { return erfaAgainstDe431[body][era].largest; }

    /// ERFA is the reference where its own error is at most a third of what is measured against it.
    bool erfaServes(Body body, std::size_t era) const {
        const Cell& cell = againstErfa[body][era];
        return cell.instants > 0 && erfasOwnError(body, era) <= cell.largest / 3;
    }

    const Cell& cell(Body body, std::size_t era) const {
        return erfaServes(body, era) ? againstErfa[body][era] : againstDe431[body][era];
    }

    const Cell& cellByDynamicalTime(Body body, std::size_t era) const {
        return erfaServes(body, era) ? erfaByDynamicalTime[body][era] : de431ByDynamicalTime[body][era];
    }

    /// Instants of the era: the random ones where there are, else those of DE431.
    std::size_t instants(std::size_t era) const {
        return eras[era].randomInstants > 0 ? static_cast<std::size_t>(eras[era].randomInstants)
                                            : de431Instants[era].size();
    }
};

void measureAgainstDe431(Measurement& measured) {
    for (const PlaceByUniversalTime& place : placesOfDe431()) {
        const int year = place.date.calendarYear;
        const double error =
            arcsecondsApart(placeByUniversalTime(place.body, place.julianDate()), place.place);
        for (std::size_t e = 0; e < eras.size(); ++e) {
            if (!eras[e].holds(year)) {
                continue;
            }
            std::vector<double>& instants = measured.de431Instants[e];
            if (std::ranges::find(instants, place.julianDate()) == instants.end()) {
                instants.push_back(place.julianDate());
            }
            measured.addDeltaT(e, year, place.referenceDeltaT);
            if (erfaHasSeries(place.body)) {
                measured.erfaAgainstDe431[place.body][e].add(
                    arcsecondsApart(computeErfaPlace(place.body, julianDateTT(place)), place.place));
            }
            if (eras[e].offers(place.body)) {
                measured.againstDe431[place.body][e].add(error);
                measured.de431ByDynamicalTime[place.body][e].add(arcsecondsApart(
                    computeBodyPosition(place.body, centuriesOf(julianDateTT(place))), place.place));
            }
        }
    }
}

/// Uniform in [0, 1), the same on every system for the same seed.
double uniform(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1p-53;
}

void measureAgainstErfa(Measurement& measured) {
    std::mt19937_64 random(20260512);
    for (std::size_t e = 0; e < eras.size(); ++e) {
        const double first = julianDateOfZoneTime({1, 1, eras[e].first}, 0, 0);
        const double end = julianDateOfZoneTime({1, 1, eras[e].last + 1}, 0, 0);
        for (int i = 0; i < eras[e].randomInstants; ++i) {
            const double julianDate = first + uniform(random) * (end - first);
            const double deltaT = referenceDeltaT(yearOf(julianDate));
            measured.addDeltaT(e, computeCalendarDate(julianDate).calendarYear, deltaT);
            for (const NamedBody& named : bodies) {
                if (erfaHasSeries(named.body) && eras[e].offers(named.body)) {
                    const EquatorialPosition reference =
                        computeErfaPlace(named.body, julianDate + deltaT / secondsPerDay);
                    measured.againstErfa[named.body][e].add(
                        arcsecondsApart(placeByUniversalTime(named.body, julianDate), reference));
                    measured.erfaByDynamicalTime[named.body][e].add(arcsecondsApart(
                        computeBodyPosition(named.body, centuriesOf(julianDate + deltaT / secondsPerDay)),
                        reference));
                }
            }
        }
    }
}

Measurement measure() {
    Measurement measured;
    measureAgainstDe431(measured);
    measureAgainstErfa(measured);
    return measured;
}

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

/// A cell that rests on other instants than its era's row says how many.
std::string cellText(const Cell& cell, std::size_t eraInstants) {
    if (cell.instants == 0) {
        return {};
    }
    const std::string count =
        std::cmp_equal(cell.instants, eraInstants) ? "" : concat(" (", std::to_string(cell.instants), ')');
    return angleText(cell.largest) + count;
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
            const std::string text = cellText(measured.cell(body, e), measured.instants(e));
            line += text.empty() ? " |" : concat(' ', text, " |");
        }
        std::cout << line << '\n';
    }
    std::string counts = "| instants |";
    std::string deltaT = "| TDT - UT, largest difference from the reference's |";
    for (std::size_t e = 0; e < eras.size(); ++e) {
        counts += concat(' ', std::to_string(measured.instants(e)), " |");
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
    constexpr std::array<std::size_t, eras.size()> widths{10, 11, 10, 11, 10};
    const auto line = [&](const std::string& label, const auto& cellOfEra) {
        std::string text = "  " + label;
        text.resize(12, ' ');
        for (std::size_t e = 0; e < eras.size(); ++e) {
            text += rightAligned(cellOfEra(e), widths[e]);
        }
        std::cout << std::string(trimRight(text)) << '\n';
    };
    std::cout << '\n';
    line("", [](std::size_t e) { return std::to_string(eras[e].first) + " bis"; });
    line("", [](std::size_t e) { return std::to_string(eras[e].lastMeasured); });
    for (const auto& named : bodies) {
        line(std::string(bodyName(named.body)),
             [&](std::size_t e) { return cellText(measured.cell(named.body, e), measured.instants(e)); });
    }
    line("Zeitpunkte", [&](std::size_t e) { return std::to_string(measured.instants(e)); });
    line("TDT - UT",
         [&](std::size_t e) { return formatFixed(measured.deltaTDifference[e] / 60, 0) + " min"; });
}

/// How far the reference itself is off, where the table rests on ERFA: against the rows of DE431 in the era.
void printErfasOwnError(const Measurement& measured) {
    for (std::size_t e = 0; e < eras.size(); ++e) {
        if (eras[e].randomInstants == 0) {
            continue;
        }
        std::cout << "\nERFA's own error in " << eras[e].first << " to " << eras[e].last
                  << ", against DE431 at " << measured.de431Instants[e].size() << " instants:";
        for (const auto& [body, name] : bodies) {
            const Cell& cell = measured.erfaAgainstDe431[body][e];
            if (cell.instants > 0) {
                std::cout << ' ' << name << ' ' << angleText(cell.largest)
                          << (measured.erfaServes(body, e) ? "*" : "");
            }
        }
    }
    std::cout << "\n(* the reference of the table: at most a third of what is measured against it)\n";
}

/// What the series alone miss, without the difference in TDT - UT.
void printByDynamicalTime(const Measurement& measured) {
    for (std::size_t e = 0; e < eras.size(); ++e) {
        std::cout << "\nBy dynamical time in " << eras[e].first << " to " << eras[e].lastMeasured << ':';
        for (const auto& [body, name] : bodies) {
            const Cell& cell = measured.cellByDynamicalTime(body, e);
            if (cell.instants > 0) {
                std::cout << ' ' << name << ' ' << angleText(cell.largest);
            }
        }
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
    orvantis::printErfasOwnError(measured);
    orvantis::printByDynamicalTime(measured);
    orvantis::printCostOfAStep();
}
