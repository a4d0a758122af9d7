/*
 * Reads the arguments of OPTION: the first word selects a parser from a table, and the parser
 * turns the remaining words into a function that stores the value in an Options object when
 * called. An empty function is the sign of failure and travels unchanged to the caller. Pointers
 * to members name the group and field to be set, which lets many keys share one parser.
 */
#include "viewer/script_options.h"

#include "engine/field_parsers.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

// What is stored is a number of stars, not a magnitude: both +3.0 and 3 give
// starCountsByMagnitude[1]. Values between the rows, such as 3.5, are syntax errors.
constexpr Vocabulary<int, 4> limitingMagnitudes{{
    {"+2.0", "2", starCountsByMagnitude[0]},
    {"+3.0", "3", starCountsByMagnitude[1]},
    {"+4.0", "4", starCountsByMagnitude[2]},
    {"+5.0", "5", starCountsByMagnitude[3]},
}};

// These are fixed words, not numbers to be parsed, so -45 is refused.
constexpr Vocabulary<int, 2> lowestAltitudes{{{"0", "+", 0}, {"-90", "-", wholeSkyAltitude}}};

constexpr Vocabulary<bool, 2> directions{{{"ZUKUNFT", "ZKT", true}, {"VERGANGENHEIT", "VGT", false}}};

// The script's number is stored without conversion, in the unit of the field: after ZSW, HSY 5
// puts 5 into horizontalMinutes, while STB 5 puts 5 into constellationCenturies.
constexpr Vocabulary<float AnimationSteps::*, 6> stepGroups{{
    {"TAG+NACHT", "T+N", &AnimationSteps::dayAndNightDays},
    {"ÄQUSYS"_cp, "ÄSY"_cp, &AnimationSteps::equatorialDays},
    {"HORSYS", "HSY", &AnimationSteps::horizontalMinutes},
    {"STERNBILD", "STB", &AnimationSteps::constellationCenturies},
    {"SONSYS", "SSY", &AnimationSteps::solarSystemDays},
    {"HIMMELSKÖRPER"_cp, "HKÖ"_cp, &AnimationSteps::bodyDays},
}};

/// The change that stores a value in one field of a group of options, if there is a value.
template <typename Group, typename Field, typename Value>
OptionChange storing(Group Options::*group, Field Group::*field, std::optional<Value> value) {
    // Tests for presence only; a value of false or 0, as in FARBE AUS, is stored like any other.
    if (!value) {
        return {};
    }
    // The cast would narrow silently, so the range must have been checked by whoever supplied the
    // value.
    return [=](Options& options) { options.*group.*field = static_cast<Field>(*value); };
}

template <bool ChartElements::*Element>
OptionChange element(const ScriptArguments& arguments) {
    return storing(&Options::chartElements, Element, parseSwitch(arguments.second));
}

OptionChange limitingMagnitude(const ScriptArguments& arguments) {
    return storing(&Options::chartElements, &ChartElements::starCount,
                   lookUp(limitingMagnitudes, arguments.second));
}

OptionChange lowestAltitude(const ScriptArguments& arguments) {
    return storing(&Options::chartElements, &ChartElements::lowestAltitude,
                   lookUp(lowestAltitudes, arguments.second));
}

// Takes two forms: a switch alone sets the trails of all bodies, a body followed by a switch sets
// one.
OptionChange trails(const ScriptArguments& arguments) {
    // The condition is true for AUS as well, since it asks whether a switch was read, not which.
    if (const std::optional<bool> all = parseSwitch(arguments.second)) {
        return [=](Options& options) { options.trailOptions.trails.values.fill(*all); };
    }
    const std::optional<Body> body = parseBody(arguments.second);
    const std::optional<bool> on = parseSwitch(arguments.third);
    // The comparison relies on the order of the Body enumerators: whatever comes after
    // validPlanets is refused. Testing for a missing body first keeps the dereference valid.
    if (!body || *body > arguments.validPlanets || !on) {
        return {};
    }
    return [=](Options& options) { options.trailOptions.trails[*body] = *on; };
}

OptionChange eraseFrames(const ScriptArguments& arguments) {
    return storing(&Options::trailOptions, &TrailOptions::eraseFrames, parseSwitch(arguments.second));
}

// The field must be known before storing() can be called, so an unknown group ends here, whatever
// the number.
OptionChange stepSize(const ScriptArguments& arguments) {
    const auto group = lookUp(stepGroups, arguments.second);
    if (!group) {
        return {};
    }
    return storing(&Options::animationSteps, *group, parseRealField(arguments.third, 0, maxAnimationStep));
}

OptionChange direction(const ScriptArguments& arguments) {
    return storing(&Options::animationSteps, &AnimationSteps::towardsFuture,
                   lookUp(directions, arguments.second));
}

OptionChange framePause(const ScriptArguments& arguments) {
    return storing(&Options::animationSteps, &AnimationSteps::pauseSeconds,
                   parseRealField(arguments.second, 0, maxAnimationPause));
}

// The two rows with SBG set the same element, so it does not matter that the first one answers for
// the short form.
constexpr auto optionKeys = std::to_array<Term<OptionChange (*)(const ScriptArguments&)>>({
    {"FARBE", "FAR", element<&ChartElements::colour>},
    {"ÄQUATOR"_cp, "ÄQU"_cp, element<&ChartElements::equator>},
    {"EKLIPTIK", "EKL", element<&ChartElements::ecliptic>},
    {"HORIZONT", "HOR", element<&ChartElements::horizon>},
    {"KOORDINATENNETZ", "KON", element<&ChartElements::grid>},
    {"GRAFIKINFO", "GRI", element<&ChartElements::graphicInfo>},
    {"STERNBILDGRAFIK", "SBG", element<&ChartElements::figures>},
    {"STERBILDGRAFIK", "SBG", element<&ChartElements::figures>},  // Scripts may rely on this misspelling.
    {"STERNBILDNAMEN", "SBN", element<&ChartElements::constellationNames>},
    {"STERNNAMEN", "SNN", element<&ChartElements::starNames>},
    {"SYMBOLE", "SYM", element<&ChartElements::symbols>},
    {"GRENZGRÖSSE"_cp, "GRG", limitingMagnitude},
    {"GRENZHÖHE"_cp, "GRH", lowestAltitude},
    {"BAHNSPUR", "BSP", trails},
    {"CLS", "CLS", eraseFrames},
    {"ZEITSPRUNGWEITE", "ZSW", stepSize},
    {"RICHTUNG", "RTG", direction},
    {"PAUSE", "PAU", framePause},
});

}  // namespace

// The parsers receive the arguments whole, key included, and therefore read their values from the
// second word on.
OptionChange parseOptionChange(const ScriptArguments& arguments) {
    const auto parse = lookUp(optionKeys, arguments.first);
    return parse ? (*parse)(arguments) : OptionChange();
}

}  // namespace orvantis
