// The dialogs that write a table for a series of dates to a file or a printer, starting at the session's
// instant. They deal with the errors of their output themselves.
#pragma once

#include "package/session.h"
#include "ui/desktop.h"

namespace orvantis {

void makeRiseSetTable(Desktop& desktop, const Session& session);
void makeEphemerisTable(Desktop& desktop, const Session& session);

}  // namespace orvantis
