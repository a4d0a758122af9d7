// The dialog that sets the date, the zone time and the time zone.
#pragma once

#include "package/session.h"
#include "ui/desktop.h"

namespace orvantis {

/// What the user has come to change. Those fields start empty, the first of them with the focus.
enum class TimeEntry { date, zoneTime, zone, dateAndTime };

void editDateAndTime(Desktop& desktop, Session& session, TimeEntry entry);

}  // namespace orvantis
