/*
 * Splits UTF-8 text into lines in the code page and labels each with its file name and line
 * number, counted from 1, for later error messages.
 */
#include "packer/source_text.h"

#include <stdexcept>

#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {

void SourceLine::reject(std::string_view reason) const {
    // The reason may quote text in the code page and is converted back; the origin never was in
    // it.
    throw std::runtime_error(concat(origin, ": ", toUtf8(reason)));
}

SourceText parseSourceText(std::string_view fileName, std::string_view utf8) {
    std::vector<std::string_view> pieces = split(utf8, '\n');
    // A final line break leaves an empty piece, which is not a line: "a\nb\n" has two.
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    SourceText lines;
    for (std::string_view rest : pieces) {
        SourceLine line{.origin = concat(fileName, ':', std::to_string(lines.size() + 1))};
        if (rest.ends_with('\r')) {
            rest.remove_suffix(1);
        }
        while (!rest.empty()) {
            const std::optional<char> code = codeOf(takeUtf8Character(rest));
            // The text converted so far shows the reader where the character stands.
            if (!code) {
                line.reject(concat("code page 437 lacks the character after \"", line.text, '"'));
            }
            line.text += *code;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace orvantis
