// HILFE_1.TXT, the online help of the text level, and HILFE_2.TXT, the help page of the graphics level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

inline constexpr std::string_view helpTopicFile = "HILFE_1.TXT";
inline constexpr std::string_view graphicsHelpFile = "HILFE_2.TXT";

/// Each topic fills a block of lines; a shorter text ends at a line that holds only the end mark.
inline constexpr std::size_t linesPerHelpTopic = 16;
inline constexpr std::string_view endOfHelpTopic = "...";

/// The visible lines of a topic, counted from 0. A topic beyond the end of the file gives the last one.
std::vector<std::string> decodeHelpTopic(std::string_view bytes, int helpTopic);

/// At most 22 lines; the first is the title.
std::vector<std::string> decodeGraphicsHelpPage(std::string_view bytes);

}  // namespace orvantis
