// Rise, set and twilight against the rows of rise-set-random.csv, era by era.
#pragma once

#include <string>
#include <vector>

#include "accuracy_table.h"

namespace orvantis {

struct RiseSetCell {
    double minutes = 0;  ///< The largest difference where both give a time.
    std::string worst;   ///< Which event and where.
    int events = 0;
    std::vector<std::string> unmatched;  ///< A time on one side and a mark on the other: which and where.
};

/// At the reference's TDT - UT, or at the program's own.
PerEra<RiseSetCell> measureRiseSet(bool byReferenceDeltaT);

/// The sentences of README.md and HANDBUCH.TXT on the largest differences, in whole minutes, at the
/// program's own TDT - UT.
std::string riseSetSentence(const PerEra<RiseSetCell>& cells);
std::string riseSetSentenceInGerman(const PerEra<RiseSetCell>& cells);

}  // namespace orvantis
