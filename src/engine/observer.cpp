/*
 * Names a time zone by its offset, with a numeric form for the rest.
 */
#include "engine/observer.h"

#include "text/strings.h"

namespace orvantis {

std::string zoneName(int zoneOffsetHours) {
    switch (zoneOffsetHours) {
        case -8: return "PStT";
        case -7: return "MStT";
        case -6: return "CStT";
        case -5: return "EStT";
        case -4: return "AStT";
        case 0: return "UT";
        case 1: return "MEZ";
        case 2: return "MESZ";
        // Negative numbers bring their own sign: -3 gives "UT-3".
        default: return concat(zoneOffsetHours > 0 ? "UT+" : "UT", std::to_string(zoneOffsetHours));
    }
}

}  // namespace orvantis
