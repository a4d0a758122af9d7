#include "viewer/script_listing.h"

#include <utility>

#include "package/text_file.h"
#include "text/strings.h"

namespace orvantis {

ScriptListing::ScriptListing(Files& files, std::string scriptPath)
    : files_(files), scriptPath_(std::move(scriptPath)), lines_(splitLines(files.read(scriptPath_))) {}

void ScriptListing::replaceScript() const {
    files_.replace(scriptPath_, joinLines(lines_));
}

std::string faultyLine(std::string_view command, std::string_view message) {
    constexpr int commandWidth = 40;
    return concat(':', padRight(command, commandWidth), message);
}

}  // namespace orvantis
