// A script while it runs: the lines still to come, and the listing that will replace it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace orvantis {

/// The listing begins as a copy of the script, so that the lines which are never run stay as they are.
class ScriptListing {
public:
    ScriptListing(Machine& machine, std::string scriptPath);

    bool atEnd() const { return next_ == lines_.size(); }

    /// The reference holds as long as the listing; what is changed through it is changed in the listing.
    std::string& takeLine() { return lines_[next_++]; }

    /// Turns a line taken into a comment that says what is wrong with the command.
    void markFault(std::string& line, std::string_view message);

    /// Only a listing with faults marked is worth writing, and only over the script as it was read: one that
    /// has been saved meanwhile, by the editor or another program, is left as it is. Whatever fails, the
    /// script is whole.
    void replaceScript() const;

private:
    Machine& machine_;
    std::string scriptPath_;
    std::string script_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool faultMarked_ = false;
};

}  // namespace orvantis
