// The month calendar for the years 0 to 9999, Julian up to the reform of 1582 and Gregorian after it.
#pragma once

#include "engine/calendar.h"
#include "ui/desktop.h"

namespace orvantis {

/// Opens at the month of the active date, which it marks.
void showCalendar(Desktop& desktop, CalendarDate activeDate);

}  // namespace orvantis
