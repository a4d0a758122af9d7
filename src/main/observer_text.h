// How the status screen and the result tables write the place and the instant.
#pragma once

#include <string>

#include "engine/observer.h"
#include "engine/time_scales.h"

namespace orvantis {

/// Right-aligned in 18 characters.
std::string placeNameText(const Observer& observer);

/// "+52.52 N" and " -13.41 O"; "Ä" stands for the equator and "M" for the prime meridian.
std::string latitudeText(const Observer& observer);
std::string longitudeText(const Observer& observer);

/// "Mo" to "So".
std::string_view shortWeekdayName(CalendarDate date);

/// "+2451545.00000".
std::string julianDateText(double julianDate);

}  // namespace orvantis
