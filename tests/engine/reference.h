// The figures in reference/, and the helpers that the engine's tests share.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/coordinates.h"
#include "engine/field_parsers.h"
#include "engine/rise_set.h"
#include "engine/time_scales.h"
#include "text/strings.h"

namespace orvantis {

/// The rows of a reference file, without its heading.
inline std::vector<std::vector<std::string>> readReference(const std::string& name) {
    std::ifstream file(ENGINE_REFERENCE_DIR "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    file >> line;
    while (file >> line) {
        const std::vector<std::string_view> cells = split(line, ',');
        rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
}

inline Body referenceBody(const std::string& name) {
    const std::map<std::string, Body> bodies{{"moon", Body::moon},       {"sun", Body::sun},
                                             {"mercury", Body::mercury}, {"venus", Body::venus},
                                             {"mars", Body::mars},       {"jupiter", Body::jupiter},
                                             {"saturn", Body::saturn},   {"uranus", Body::uranus},
                                             {"neptune", Body::neptune}, {"pluto", Body::pluto}};
    return bodies.at(name);
}

inline TimeScales timeAt(CalendarDate zoneDate, double zoneTimeHours, const Observer& observer = {}) {
    return computeTimeScales({julianDateOfZoneTime(zoneDate, zoneTimeHours, observer.zoneOffsetHours)},
                             observer);
}

/// A row of rise-set.csv or rise-set-far.csv.
struct RiseSetReference {
    Observer observer;
    CalendarDate zoneDate;
    std::string event;  ///< "civil", "nautical", "astronomical" or a body.
    std::string rise;
    std::string set;

    std::optional<TwilightKind> twilight() const {
        const std::map<std::string, TwilightKind> kinds{{"civil", TwilightKind::civil},
                                                        {"nautical", TwilightKind::nautical},
                                                        {"astronomical", TwilightKind::astronomical}};
        const auto kind = kinds.find(event);
        return kind == kinds.end() ? std::nullopt : std::optional(kind->second);
    }

    RiseSetTimes computeWith(const ObserverDay& day) const {
        if (const std::optional<TwilightKind> kind = twilight()) {
            return computeRiseSetTimes(*kind, day);
        }
        return computeRiseSetTimes(referenceBody(event), day);
    }
};

/// Of rise-set.csv, rise-set-far.csv or rise-set-random.csv, whose first column names the era in place of the
/// place.
inline std::vector<RiseSetReference> readRiseSetReference(const std::string& name) {
    std::vector<RiseSetReference> rows;
    for (const auto& row : readReference(name)) {
        const std::string& date = row[4];  // The year may have a sign.
        const std::size_t day = date.rfind('-');
        rows.push_back({{row[0], std::stof(row[1]), std::stof(row[2]), std::stoi(row[3])},
                        {std::stoi(date.substr(day + 1)), std::stoi(date.substr(day - 2)),
                         std::stoi(date.substr(0, day - 3))},
                        row[5],
                        row[6],
                        row[7]});
    }
    return rows;
}

/// TDT - UT of the model of delta-t.csv in a year (2000.0 at J2000): a cubic through the four rows nearest to
/// it, since the model curves between rows that lie centuries apart; only rows up to the last year given take
/// part. The rows are for 1 July; those after 2016 are not Stephenson, Morrison and Hohenkerk's but another
/// extrapolation, with which the rows of rise-set-random.csv were computed.
inline double deltaTOfTheReference(double year, double lastYear = 9999) {
    static const auto allRows = readReference("delta-t.csv");
    std::vector<std::pair<double, double>> rows;
    for (const auto& row : allRows) {
        if (std::stod(row[0]) <= lastYear) {
            rows.emplace_back(std::stod(row[0]), std::stod(row[1]));
        }
    }
    const double sinceJuly = year - 0.5;
    const auto later =
        std::ranges::find_if(rows, [sinceJuly](const auto& row) { return row.first >= sinceJuly; });
    const auto first = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::distance(rows.begin(), later) - 2, 0, std::ssize(rows) - 4));
    double deltaT = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
        double term = rows[i].second;
        for (std::size_t j = first; j < first + 4; ++j) {
            if (j != i) {
                term *= (sinceJuly - rows[j].first) / (rows[i].first - rows[j].first);
            }
        }
        deltaT += term;
    }
    return deltaT;
}

/// Compares two event texts, "HH:MM" or one of the marks for no event. An event within the tolerance of
/// midnight may fall on the day before or after on the other side, and "--:--" stands against it there.
inline void expectTimeWithin(const std::string& text, const std::string& reference, double minutes) {
    const std::optional<TimeOfDay> expected = parseTimeField(reference + ":00");
    const std::optional<TimeOfDay> found = parseTimeField(text + ":00");
    if (expected && found) {
        EXPECT_NEAR(found->inHours() * 60, expected->inHours() * 60, minutes + 0.001);
        return;
    }
    const std::optional<TimeOfDay> one = expected ? expected : found;
    const std::string& mark = expected ? text : reference;
    const double fromMidnight = one ? std::min(one->inHours(), 24 - one->inHours()) * 60 : minutes + 1;
    if (mark != "--:--" || fromMidnight > minutes + 0.001) {
        EXPECT_EQ(text, reference);
    }
}

/// The angle between two directions.
template <typename Position>
double arcsecondsApart(Position a, Position b) {
    a.distance = b.distance = 1;
    const Vector3 chord = polarToCartesian(a) - polarToCartesian(b);
    return 2 * 3600 * asinDeg(std::sqrt(dot(chord, chord)) / 2);
}

}  // namespace orvantis
