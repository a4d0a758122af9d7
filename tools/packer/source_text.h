// The lines of a source file in the code page, each knowing where it came from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

struct SourceLine {
    std::string origin;  ///< "stars.txt:12".
    std::string text;

    /// Throws a std::runtime_error that reads like a compiler's message.
    [[noreturn]] void reject(std::string_view reason) const;
};

using SourceText = std::vector<SourceLine>;

/// Rejects a character that the code page lacks.
SourceText parseSourceText(std::string_view fileName, std::string_view utf8);

}  // namespace orvantis
