// The text of the rise/set and ephemeris tables. Every line ends in CR LF.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/coordinates.h"
#include "engine/time_scales.h"
#include "package/star_files.h"

namespace orvantis {

struct TableText {
    std::string fileName;
    std::string header;
    std::function<std::string(const TimeScales&)> line;
    std::string footer;

    /// The table ends in the first year for which this body's series does not hold.
    Body body = Body::sun;
};

/// A body, or a star at its place of date.
using RisingObject = std::variant<Body, EquatorialPosition>;

EquatorialPosition starPlaceOfDate(const FixedStarRecord& star, const TimeScales& time);

/// The object's times beside the Sun's: in zone time, on the calendar day that the line's UT date names.
TableText riseSetTableText(const RisingObject& object, std::string_view objectName, const Observer& observer);

enum class EphemerisFrame { geocentric = 1, heliocentric };

/// The Sun's heliocentric table is that of the Earth.
TableText ephemerisTableText(Body body, EphemerisFrame frame);

}  // namespace orvantis
