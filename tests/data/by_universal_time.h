// The engine as a user meets it: an instant in UT, and the shipped TDT - UT of its year. The tests of far
// centuries and the measurement of the accuracy share these.
#pragma once

#include <cmath>

#include "engine/ephemeris.h"
#include "os/posix_file_system.h"
#include "package/delta_t_file.h"
#include "reference.h"

namespace orvantis {

inline std::string shipped(std::string_view name) {
    return PosixFileSystem().read(concat(PACKAGE_DIR, '/', name));
}

inline const DeltaTTable& shippedDeltaT() {
    static const DeltaTTable table = decodeDeltaT(shipped(deltaTFile));
    return table;
}

/// Seconds by which the published models of TDT - UT may lie apart in a year, our own among them.
/// - Measured years: the timings of the 17th century leave some seconds open.
/// - The past: the models fit parabolas to ancient eclipses whose curvature spreads from about 31 to 32.5 s a
///   century squared (a half of that spread on each side), after offsets that lie some 300 s apart.
/// - The future: the forecasts share the tidal curvature but start from different present rates, so they part
///   by up to about 1.5 s a year, more than the past's curvature yields for some thousands of years.
inline double publishedSpreadOfDeltaT(int year) {
    if (year > 2025) {
        return 30 + 1.5 * (year - 2025);
    }
    if (year >= 1657) {
        return 10;
    }
    const double u = (year - 1820) / 100.0;
    return 150 + 0.75 * u * u;
}

/// A reference row: the body's apparent place at an instant of UT, the reference's own TDT - UT with it.
struct PlaceByUniversalTime {
    Body body;
    CalendarDate date;
    double universalTimeHours;
    double referenceDeltaT;
    EquatorialPosition place;

    double julianDate() const { return julianDateOfZoneTime(date, universalTimeHours, 0); }
};

inline std::vector<PlaceByUniversalTime> readPlacesByUniversalTime() {
    std::vector<PlaceByUniversalTime> places;
    for (const auto& row : readReference("positions-ut.csv")) {
        places.push_back({referenceBody(row[0]),
                          {std::stoi(row[3]), std::stoi(row[2]), std::stoi(row[1])},
                          std::stod(row[4]),
                          std::stod(row[5]),
                          {std::stod(row[6]), std::stod(row[7]), std::stod(row[8])}});
    }
    return places;
}

/// The time scales of an instant as the program sets them, with TDT - UT of the UT year from TDT_UT.DIF.
inline TimeScales shippedTimeScales(double julianDate, const Observer& observer = {}) {
    const int year = computeCalendarDate(julianDate).calendarYear;
    return computeTimeScales({julianDate, shippedDeltaT().secondsIn(year).value(), true}, observer);
}

inline EquatorialPosition placeByUniversalTime(Body body, double julianDate) {
    return computeBodyPosition(body, shippedTimeScales(julianDate).centuriesJ2000);
}

}  // namespace orvantis
