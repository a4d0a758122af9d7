// The files of the data directory that are the user's to change, and how the starter provides them.
#pragma once

#include <string>

#include "platform/files.h"

namespace orvantis {

/// Copies each that the data directory lacks from the package's folder, which is the current directory. What
/// is there is kept, and so is a link even while it leads nowhere; only a copy that is still exactly what an
/// earlier package shipped is brought up to date. NEBEL.TRA, the deep-sky objects of the last transformation,
/// begins as a copy of NEBEL.DAT, at J2000.
void copyMissingStandardFiles(Files& files, const std::string& dataDirectory);

}  // namespace orvantis
