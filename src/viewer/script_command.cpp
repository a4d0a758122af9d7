/*
 * Turns one script line into a ScriptCommand: the line is split at blanks, the first word is
 * looked up in a table of keywords, and the function found there reads the words that follow.
 * Those functions return an empty optional when a word they need is missing or out of range, so
 * the caller gets a complete command or none. Nothing is carried out here; chart and option
 * commands hold closures that change an Options object once someone calls them. OPTION is passed
 * on to parseOptionChange, which has a table of its own.
 */
#include "viewer/script_command.h"

#include "engine/field_parsers.h"
#include "text/code_page.h"
#include "text/strings.h"
#include "viewer/script_options.h"
#include "viewer/script_words.h"

namespace orvantis {
namespace {

using Parsed = std::optional<ScriptCommand>;

// Upper ends of ranges that start at 1, so both PAUSE 0 and PAUSE 121 are syntax errors.
constexpr int maxPauseSeconds = 120;
constexpr int maxFrames = 10000;
constexpr int maxCentreStar = 30;

constexpr Vocabulary<TwilightKind, 3> twilights{{
    {"BÜRGERLICHE"_cp, "BD", TwilightKind::civil},
    {"NAUTISCHE", "ND", TwilightKind::nautical},
    {"ASTRONOMISCHE", "AD", TwilightKind::astronomical},
}};

constexpr Vocabulary<SolarSystemView, 3> solarSystemViews{{
    {"GESAMTES", "G", SolarSystemView::whole},
    {"INNERES", "I", SolarSystemView::inner},
    {"ÄUSSERES"_cp, "Ä"_cp, SolarSystemView::outer},
}};

// The braces refuse a narrowing conversion at compile time, so the parser must deliver a type that
// fits the command's field without loss.
template <typename Command, typename Value>
Parsed commandWith(std::optional<Value> value) {
    return value ? Parsed(Command{*value}) : std::nullopt;
}

/// The command that calls one of ChartState's `show` functions, if none of the values is missing.
template <typename Show, typename... Values>
Parsed chartCommand(Show show, std::optional<Values>... values) {
    // The fold asks each optional whether it holds something, not what it holds, so a direction of
    // 0 passes.
    if (!(values && ...)) {
        return std::nullopt;
    }
    // Captures by copy, because the closure runs after this function has returned. The
    // dereferences rely on the test above.
    return script::ShowChart{[=](Options& options) { (options.chart.*show)(*values...); }};
}

std::optional<int> parseDirection(std::string_view word) {
    return parseIntegerField(word, 0, 359);
}

std::optional<int> parseConstellation(std::string_view word) {
    return parseIntegerField(word, 1, constellationCount);
}

// The lower bound is common to the charts, while the largest zoom depends on the chart and comes
// from the caller.
std::optional<float> parseZoom(std::string_view word, float largest) {
    return parseRealField(word, minZoom, largest);
}

// Gives commands without arguments the signature that the keyword table needs. Words after the
// keyword are ignored, not treated as a fault.
template <typename Command>
Parsed withoutArguments(const ScriptArguments& /*arguments*/) {
    return Command{};
}

// The switch selects one of two command types instead of filling a field: INF 1 gives ShowText,
// INF 0 gives HideText.
Parsed information(const ScriptArguments& arguments) {
    const std::optional<bool> on = parseSwitch(arguments.first);
    if (!on) {
        return std::nullopt;
    }
    return *on ? Parsed(script::ShowText{}) : Parsed(script::HideText{});
}

// Checks only that a name is there, not that such a place exists. The name is copied because the
// argument is merely a view.
Parsed place(const ScriptArguments& arguments) {
    return arguments.first.empty() ? std::nullopt : Parsed(script::SetPlace{std::string(arguments.first)});
}

Parsed pause(const ScriptArguments& arguments) {
    return commandWith<script::Pause>(parseIntegerField(arguments.first, 1, maxPauseSeconds));
}

// The noun is compulsory and the number comes second: MRK STB 60 is accepted, MRK 60 is not.
Parsed highlight(const ScriptArguments& arguments) {
    if (arguments.first != "STERNBILD" && arguments.first != "STB") {
        return std::nullopt;
    }
    return commandWith<script::Highlight>(parseConstellation(arguments.second));
}

// An empty std::function converts to false, which is how parseOptionChange reports an unknown key
// or a bad value.
Parsed option(const ScriptArguments& arguments) {
    const OptionChange change = parseOptionChange(arguments);
    return change ? Parsed(script::SetOption{change}) : std::nullopt;
}

/// The long forms are adjectives and need their noun; the short ones stand alone.
Parsed dayAndNight(const ScriptArguments& arguments) {
    // lookUp will not do here, because what the second word must be depends on which form matched.
    // BD alone is accepted, but NAUTISCHE alone or BD with the noun falls through to the syntax
    // error.
    for (const Term<TwilightKind>& twilight : twilights) {
        if ((arguments.first == twilight.longForm && arguments.second == "DÄMMERUNG"_cp) ||
            (arguments.first == twilight.shortForm && arguments.second.empty())) {
            return script::ShowChart{[kind = twilight.meaning](Options& options) {
                options.chart.activeChart = ChartKind::dayAndNight;
                options.twilightKind = kind;
            }};
        }
    }
    return std::nullopt;
}

// The kind is wrapped in an optional only to suit chartCommand; it is always present, so the
// direction alone decides.
template <ChartKind Kind>
Parsed equatorial(const ScriptArguments& arguments) {
    return chartCommand(&ChartState::showEquatorial, std::optional(Kind), parseDirection(arguments.first));
}

template <ChartKind Kind>
Parsed horizontal(const ScriptArguments& arguments) {
    // The second word is a whole-number lower edge for the 60-degree chart and a zoom for the
    // others. Converting optional<int> to optional<float> keeps an empty one empty, so a bad edge
    // remains a fault and does not become 0.
    const std::optional<float> scale =
        Kind == ChartKind::horizontal60
            ? std::optional<float>(parseIntegerField(arguments.second, minLowerEdge, maxLowerEdge))
            : parseZoom(arguments.second, maxHorizontalZoom);
    return chartCommand(&ChartState::showHorizontal, std::optional(Kind), parseDirection(arguments.first),
                        scale);
}

// Default arguments do not apply through a pointer to member, so the script has to give all three
// values.
Parsed constellation(const ScriptArguments& arguments) {
    return chartCommand(&ChartState::showConstellation, parseConstellation(arguments.first),
                        parseZoom(arguments.second, maxConstellationZoom),
                        parseIntegerField(arguments.third, 1, maxCentreStar));
}

Parsed solarSystem(const ScriptArguments& arguments) {
    return chartCommand(&ChartState::showSolarSystem, lookUp(solarSystemViews, arguments.first));
}

Parsed earthAndMoon(const ScriptArguments& /*arguments*/) {
    return script::ShowChart{
        [](Options& options) { options.chart.showBody(ChartKind::earthAndMoon, Body::moon); }};
}

// Turns down a body that is spelled correctly but has no chart of this kind. With the predicate as
// a template parameter, each instantiation is a plain function that fits the table.
template <ChartKind Kind, bool (*IsShown)(Body)>
Parsed bodyChart(const ScriptArguments& arguments) {
    const std::optional<Body> body = parseBody(arguments.first);
    return body && IsShown(*body) ? chartCommand(&ChartState::showBody, std::optional(Kind), body)
                                  : std::nullopt;
}

Parsed animation(const ScriptArguments& arguments) {
    return commandWith<script::Animate>(parseIntegerField(arguments.first, 1, maxFrames));
}

Parsed date(const ScriptArguments& arguments) {
    return commandWith<script::SetDate>(parseDateField(arguments.first));
}

Parsed time(const ScriptArguments& arguments) {
    const std::optional<TimeOfDay> zoneTime = parseTimeField(arguments.first);
    return zoneTime ? Parsed(script::SetTime{zoneTime->inHours()}) : std::nullopt;
}

Parsed zone(const ScriptArguments& arguments) {
    return commandWith<script::SetZone>(
        parseIntegerField(arguments.first, minZoneOffsetHours, maxZoneOffsetHours));
}

// The array takes its size from the rows, so a new command needs only a row. Words are compared
// exactly and the first match wins, so a new spelling must differ from those above it.
constexpr auto keywords = std::to_array<Term<Parsed (*)(const ScriptArguments&)>>({
    {"INFORMATION", "INF", information},
    {"ORT", "ORT", place},
    {"PAUSE", "PAU", pause},
    {"MARKIERE", "MRK", highlight},
    {"TITELBILD", "TTB", withoutArguments<script::ShowTitlePicture>},
    {"OPTION", "OPT", option},
    {"TAG+NACHT", "T+N", dayAndNight},
    {"ÄQUATORIALSYSTEM-360"_cp, "ÄSY-360"_cp, equatorial<ChartKind::equatorial360>},
    {"ÄQUATORIALSYSTEM-180"_cp, "ÄSY-180"_cp, equatorial<ChartKind::equatorial180>},
    {"ÄQUATORIALSYSTEM-090"_cp, "ÄSY-090"_cp, equatorial<ChartKind::equatorial90>},
    {"HORIZONTALSYSTEM-360", "HSY-360", horizontal<ChartKind::horizontal360>},
    {"HORIZONTALSYSTEM-180", "HSY-180", horizontal<ChartKind::horizontal180>},
    {"HORIZONTALSYSTEM-060", "HSY-060", horizontal<ChartKind::horizontal60>},
    {"STERNBILD", "STB", constellation},
    {"SONNENSYSTEM", "SSY", solarSystem},
    {"ERDE+MOND", "E+M", earthAndMoon},
    {"ROTATIONSACHSE", "RTA", bodyChart<ChartKind::rotationAxis, hasAxisChart>},
    {"BELEUCHTUNGSWINKEL", "BLW", bodyChart<ChartKind::phase, hasPhaseChart>},
    {"ANIMATION", "ANI", animation},
    {"DATUM", "DAT", date},
    {"SYSTEMZEIT", "SYZ", withoutArguments<script::UseSystemTime>},
    {"ZEIT", "ZEI", time},
    {"ZEITZONE", "ZON", zone},
});

}  // namespace

// The test for an empty line must come first, since front() needs a character. Faults marked by
// ScriptListing begin with ":" and so count as comments on the next run.
bool isComment(std::string_view line) {
    return line.empty() || line.front() == ' ' || line.front() == '-' || line.front() == ':';
}

// PAU 5 becomes the words PAU, 5 and two empty ones, and pause() makes Pause{5} of them. Comments
// are not recognised here: an empty line matches no keyword and looks like a syntax error, so
// isComment has to be asked first.
std::optional<ScriptCommand> parseCommand(std::string_view line, Body validPlanets) {
    std::vector<std::string_view> words = split(line, ' ');
    // Pads a short line with empty views, which makes the indexing below valid; a fifth word and
    // later ones are dropped.
    words.resize(4);
    const auto parse = lookUp(keywords, words[0]);
    return parse ? (*parse)({words[1], words[2], words[3], validPlanets}) : std::nullopt;
}

std::vector<std::string_view> scriptKeywords() {
    std::vector<std::string_view> longForms;
    for (const auto& keyword : keywords) {
        longForms.push_back(keyword.longForm);
    }
    return longForms;
}

}  // namespace orvantis
