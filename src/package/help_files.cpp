/*
 * Cuts the lines to be shown out of the help texts, by line position alone: topics have no
 * headings or index, so a line added within a block shifts all topics after it.
 */
#include "package/help_files.h"

#include <algorithm>

#include "package/text_file.h"

namespace orvantis {

std::vector<std::string> decodeHelpTopic(std::string_view bytes, int helpTopic) {
    const std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty()) {
        return {};
    }
    const std::size_t block =
        std::min(static_cast<std::size_t>(helpTopic), (lines.size() - 1) / linesPerHelpTopic);
    const std::size_t first = block * linesPerHelpTopic;
    const std::size_t end = std::min(first + linesPerHelpTopic, lines.size());

    std::vector<std::string> visible;
    for (std::size_t i = first; i < end && lines[i] != endOfHelpTopic; ++i) {
        visible.push_back(lines[i]);
    }
    return visible;
}

std::vector<std::string> decodeGraphicsHelpPage(std::string_view bytes) {
    constexpr std::size_t linesPerPage = 22;
    std::vector<std::string> lines = splitLines(bytes);
    // The minimum keeps resize from padding a short page with empty lines.
    lines.resize(std::min(lines.size(), linesPerPage));
    return lines;
}

}  // namespace orvantis
