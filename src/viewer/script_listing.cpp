#include "viewer/script_listing.h"

#include <utility>

#include "package/text_file.h"
#include "platform/shared_file.h"
#include "text/strings.h"

namespace orvantis {

ScriptListing::ScriptListing(Machine& machine, std::string scriptPath)
    : scriptPath_(std::move(scriptPath)),
      script_(machine.files.read(scriptPath_)),
      lines_(splitLines(script_)) {}

void ScriptListing::markFault(std::string& line, std::string_view message) {
    constexpr int commandWidth = 40;
    line = concat(':', padRight(line, commandWidth), message);
}

ScriptRewrite ScriptListing::rewrite() const {
    return {.scriptPath = scriptPath_, .scriptAsRead = script_, .listing = joinLines(lines_)};
}

void rewriteScript(Machine& machine, const ScriptRewrite& rewrite) {
    // A listing that changes nothing is not worth a question about a write-protected script.
    if (rewrite.listing != rewrite.scriptAsRead) {
        // The lock keeps out two shows of one script that end at once, which would both find it unchanged.
        SharedFile(machine, rewrite.scriptPath).replaceUnlessChanged(rewrite.scriptAsRead, rewrite.listing);
    }
}

}  // namespace orvantis
