// The figures in reference/, and the helpers that the engine's tests share.
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/coordinates.h"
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

/// The angle between two directions.
template <typename Position>
double arcsecondsApart(Position a, Position b) {
    a.distance = b.distance = 1;
    const Vector3 chord = polarToCartesian(a) - polarToCartesian(b);
    return 2 * 3600 * asinDeg(std::sqrt(dot(chord, chord)) / 2);
}

}  // namespace orvantis
