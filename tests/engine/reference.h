// The figures in reference/, and the helpers that the engine's tests share.
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <string>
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
    std::string event;  ///< "civil", "astronomical" or a body.
    std::string rise;
    std::string set;

    RiseSetTimes computeWith(const ObserverDay& day) const {
        if (event == "civil" || event == "astronomical") {
            return computeRiseSetTimes(event == "civil" ? TwilightKind::civil : TwilightKind::astronomical,
                                       day);
        }
        return computeRiseSetTimes(referenceBody(event), day);
    }
};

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

/// Compares two event texts, "HH:MM" or one of the marks for no event.
inline void expectTimeWithin(const std::string& text, const std::string& reference, double minutes) {
    const std::optional<TimeOfDay> expected = parseTimeField(reference + ":00");
    const std::optional<TimeOfDay> found = parseTimeField(text + ":00");
    if (expected && found) {
        EXPECT_NEAR(found->inHours() * 60, expected->inHours() * 60, minutes + 0.001);
    } else {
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
