// The four full-screen tables of the Sun, the Moon and the planets at the current instant.
#pragma once

#include "package/session.h"
#include "ui/desktop.h"

namespace orvantis {

enum class ResultTable { riseAndSet, geocentric, heliocentric, physical };

void showResultTables(Desktop& desktop, Session& session, ResultTable kind);

}  // namespace orvantis
