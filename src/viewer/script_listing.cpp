#include "viewer/script_listing.h"

#include <utility>

#include "package/text_file.h"
#include "platform/lock_wait.h"
#include "text/strings.h"

namespace orvantis {

ScriptListing::ScriptListing(Machine& machine, std::string scriptPath)
    : machine_(machine),
      scriptPath_(std::move(scriptPath)),
      script_(machine.files.read(scriptPath_)),
      lines_(splitLines(script_)) {}

void ScriptListing::markFault(std::string& line, std::string_view message) {
    constexpr int commandWidth = 40;
    line = concat(':', padRight(line, commandWidth), message);
    faultMarked_ = true;
}

void ScriptListing::replaceScript() const {
    if (!faultMarked_) {
        return;
    }
    // Two shows of one script at the same time must not both find it unchanged.
    const std::unique_ptr<FileLock> lock = waitForLock(machine_, scriptPath_);
    Files& files = machine_.files;
    if (lock && files.exists(scriptPath_) && files.read(scriptPath_) == script_) {
        files.replace(scriptPath_, joinLines(lines_));
    }
}

}  // namespace orvantis
