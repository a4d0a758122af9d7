// A script while it runs: the lines still to come, and the listing that will replace it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace orvantis {

/// The listing begins as a copy of the script, so that the lines which are never run stay as they are.
class ScriptListing {
public:
    ScriptListing(Files& files, std::string scriptPath);

    bool atEnd() const { return next_ == lines_.size(); }

    /// The reference holds as long as the listing; what is changed through it is changed in the listing.
    std::string& takeLine() { return lines_[next_++]; }

    /// Whatever fails, the script is whole.
    void replaceScript() const;

private:
    Files& files_;
    std::string scriptPath_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

/// A faulty command as a comment that says what is wrong with it.
std::string faultyLine(std::string_view command, std::string_view message);

}  // namespace orvantis
