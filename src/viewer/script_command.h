// The language of the presentation scripts: from a line to the command that it stands for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/calendar.h"
#include "package/options.h"

namespace orvantis {

using OptionChange = std::function<void(Options&)>;

namespace script {

/// Opens the text window with the script's next lines.
struct ShowText {};
struct HideText {};
struct ShowTitlePicture {};
struct UseSystemTime {};

struct ShowChart {
    OptionChange choose;
};
struct SetOption {
    OptionChange change;
};
struct SetPlace {
    std::string name;
};
struct SetDate {
    CalendarDate zoneDate;
};
struct SetTime {
    double zoneTimeHours;
};
struct SetZone {
    int zoneOffsetHours;
};
struct Pause {
    int seconds;
};
struct Highlight {
    int constellation;
};
struct Animate {
    int frames;
};

}  // namespace script

using ScriptCommand =
    std::variant<script::ShowText, script::HideText, script::ShowTitlePicture, script::UseSystemTime,
                 script::ShowChart, script::SetOption, script::SetPlace, script::SetDate, script::SetTime,
                 script::SetZone, script::Pause, script::Highlight, script::Animate>;

/// An empty line, or one that begins with a blank, "-" or ":".
bool isComment(std::string_view line);

/// The line must be in capitals. Nothing for a syntax error, which includes the trail of a planet beyond
/// `validPlanets`.
std::optional<ScriptCommand> parseCommand(std::string_view line, Body validPlanets);

/// The long form of every command's keyword.
std::vector<std::string_view> scriptKeywords();

}  // namespace orvantis
