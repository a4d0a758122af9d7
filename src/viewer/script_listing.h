// A script while it runs: the lines still to come, and the listing that will replace it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace orvantis {

struct ScriptRewrite {
    std::string scriptPath;
    std::string scriptAsRead;
    std::string listing;
};

/// The listing begins as a copy of the script, so that the lines which are never run stay as they are.
class ScriptListing {
public:
    ScriptListing(Machine& machine, std::string scriptPath);

    bool atEnd() const { return next_ == lines_.size(); }

    /// The reference holds as long as the listing; what is changed through it is changed in the listing.
    std::string& takeLine() { return lines_[next_++]; }

    /// Turns a line taken into a comment that says what is wrong with the command.
    void markFault(std::string& line, std::string_view message);

    /// The script's path, the script as it was read, and the listing as it stands.
    ScriptRewrite rewrite() const;

private:
    std::string scriptPath_;
    std::string script_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

/// Puts the listing in the script's place, faults or none, unless the script is no longer what the show read:
/// a save made meanwhile, by the editor or another program, stands. Asks nothing, so that it can be repeated
/// after a failure; whatever fails, the script is whole.
void rewriteScript(Machine& machine, const ScriptRewrite& rewrite);

}  // namespace orvantis
