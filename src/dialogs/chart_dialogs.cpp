/*
 * Asks the user which chart to show and with what values, and enters the answer in the chart
 * state. Each function builds its controls as local objects, lets a dialog or a list edit them,
 * and then reads them back. Number fields are checked while the dialog is still open, so a wrong
 * entry leads back to its field. Options and list entries need no check and are read after the
 * dialog has closed.
 */
#include "dialogs/chart_dialogs.h"

#include <algorithm>

#include "dialogs/dialog.h"
#include "dialogs/sectioned_list.h"
#include "engine/field_parsers.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "ui/list_box.h"

namespace orvantis {
namespace {

constexpr std::string_view showLabel = "Darstellen";
// A full circle of 360 degrees is the same direction as 0, so it is not accepted as a number.
constexpr int maxDegrees = 359;

// The dialog edits the caller's group in place. The caller reads the selection from it afterwards,
// and only if this returns true.
bool askForOption(Desktop& desktop, std::string_view title, const std::vector<Caption>& captions,
                  OptionGroup& options) {
    Dialog dialog(desktop, {.title = title,
                            .interior = {8, 16, 18, 62},
                            .captions = captions,
                            .controls = {&options},
                            .accept = {showLabel, 4},
                            .escapeCol = 36});
    return dialog.run();
}

/// Hours and minutes, or else whole degrees.
std::optional<int> parseRightAscension(std::string_view text) {
    // A time is tried first and comes back as degrees, at four minutes to the degree: "06:20"
    // gives 95. Text that is no time must be a whole number from 0 to 359.
    if (const std::optional<double> degrees = parseHourMinuteField(text)) {
        return roundToInt(*degrees);
    }
    return parseIntegerField(text, 0, maxDegrees);
}

/// The second field of a horizontal chart's dialog.
struct ScaleField {
    std::string_view label;
    // Stands in the field at first, and again after an entry that was refused.
    std::string_view initialText;
    double minimum;
    double maximum;
};

constexpr ScaleField zoomField{"Zoomfaktor", "1.0", minZoom, maxHorizontalZoom};
constexpr ScaleField lowerEdgeField{"Ursprung (Höhe)"_cp, "0", minLowerEdge, maxLowerEdge};

Field horizonField(std::string_view label, int row, std::string_view text) {
    // The label's first letter is its hot key, so two such fields in one dialog need different
    // initials, as "Richtung" has beside "Zoomfaktor" or "Ursprung".
    return {.label = {label, label.front(), {row, 7}},
            .col = 38,
            .visibleLength = 4,
            .maxLength = 3,
            .hotArea = {7, 37},
            .text = std::string(text)};
}

bool chooseHorizontal(Desktop& desktop, ChartState& chart, ChartKind kind, std::string_view title,
                      const ScaleField& second) {
    // Azimuth is counted from the south here, so the dialog first offers the view to the south.
    constexpr std::string_view south = "0";
    Field azimuthField = horizonField("Richtung (Azimut)", 3, south);
    Field scaleField = horizonField(second.label, 6, second.initialText);
    Dialog dialog(desktop, {.title = title,
                            .interior = {8, 17, 17, 64},
                            .controls = {&azimuthField, &scaleField},
                            .accept = {showLabel, 5},
                            .escapeCol = 36});
    // Runs when the user accepts. It captures the fields by reference and so reads what they hold
    // at that moment, each time anew after a refused entry.
    return dialog.run([&] {
        const std::optional<int> azimuth = parseIntegerField(azimuthField.text, 0, maxDegrees);
        if (!azimuth) {
            return Verdict::backTo(azimuthField, south);
        }
        const std::optional<double> scale = parseRealField(scaleField.text, second.minimum, second.maximum);
        if (!scale) {
            return Verdict::backTo(scaleField, second.initialText);
        }
        // Reached only when both fields have passed, so a wrong scale does not leave a new azimuth
        // in the chart. Whether the scale is a zoom factor or a lower edge depends on the kind.
        chart.showHorizontal(kind, *azimuth, static_cast<float>(*scale));
        return Verdict::close();
    });
}

}  // namespace

bool chooseDayNightChart(Desktop& desktop, ChartState& chart, TwilightKind& twilightKind) {
    // The members must stand in the order of the TwilightKind values, because select and selection
    // convert between the value and the position.
    OptionGroup twilight{.members = {{"Bürgerlich              - 6°"_cp, 'B', {5, 5}},
                                     {"Nautisch                -12°"_cp, 'N', {6, 5}},
                                     {"Astronomisch            -18°"_cp, 's', {7, 5}}}};
    twilight.select(twilightKind);
    if (!askForOption(desktop, "T A G   U N D   N A C H T",
                      {{"Art der Dämmerung           Sonnenhöhe"_cp, {3, 5}}}, twilight)) {
        return false;
    }
    chart.activeChart = ChartKind::dayAndNight;
    // The caller's kind is overwritten only after acceptance, so a cancelled dialog will offer the
    // former one again.
    twilightKind = twilight.selection<TwilightKind>();
    return true;
}

bool chooseEquatorialChart(Desktop& desktop, ChartState& chart, ChartKind kind) {
    // The width comes from the chart kind, so this one dialog serves each equatorial kind without
    // a title of its own.
    const std::string title = concat("ÄQUATORIALSYSTEM "_cp, std::to_string(extentOf(kind).width), "°"_cp);
    // The spring equinox lies at right ascension zero, whence the name. A time in this form takes
    // up the field's full length of 5.
    const std::string equinox = "00:00";
    Field originField{.label = {"Ursprung (Rektaszension)", 'U', {3, 7}},
                      .col = 36,
                      .visibleLength = 6,
                      .maxLength = 5,
                      .hotArea = {7, 37},
                      .text = equinox};
    Dialog dialog(desktop, {.title = title,
                            .interior = {9, 17, 15, 64},
                            .controls = {&originField},
                            .accept = {showLabel, 5},
                            .escapeCol = 36});
    return dialog.run([&] {
        const std::optional<int> origin = parseRightAscension(originField.text);
        if (!origin) {
            return Verdict::backTo(originField, equinox);
        }
        chart.showEquatorial(kind, *origin);
        return Verdict::close();
    });
}

bool chooseHorizonChart(Desktop& desktop, ChartState& chart, ChartKind kind) {
    // Any kind but horizontal360 gets the title for 180 degrees. The 60 degree chart has its own
    // function, since its second field is the lower edge and not the zoom.
    const std::string_view title =
        kind == ChartKind::horizontal360 ? "HORIZONTALSYSTEM 360°"_cp : "HORIZONTALSYSTEM 180°"_cp;
    return chooseHorizontal(desktop, chart, kind, title, zoomField);
}

bool chooseHorizon60Chart(Desktop& desktop, ChartState& chart) {
    return chooseHorizontal(desktop, chart, ChartKind::horizontal60, "HORIZONTALSYSTEM 60°"_cp,
                            lowerEdgeField);
}

bool chooseConstellation(Desktop& desktop, ChartState& chart, const Catalogues& catalogues) {
    constexpr int lineLength = 34;
    std::vector<std::string> lines;
    for (const ConstellationNameRecord& name : catalogues.constellationNames()) {
        // The dots fill the gap between the names so that each line is 34 characters long and the
        // right-hand names end in one column. Names of 3 and 9 characters leave 22 dots.
        const int dots = lineLength - lengthOf(name.searchName) - lengthOf(name.displayName);
        lines.push_back(concat(name.searchName, repeated('.', dots), name.displayName));
    }
    const std::optional<std::size_t> index = pickFromList(
        desktop, {.title = "S T E R N B I L D", .okText = showLabel, .width = lineLength - 1}, lines);
    if (!index) {
        return false;
    }
    // Constellations are numbered from 1 and the list from 0, so the first line gives 1. The lines
    // must therefore stay in catalogue order, unsorted and with none left out.
    chart.showConstellation(static_cast<int>(*index) + 1);
    // An offset set for an earlier chart must not carry over to the new one.
    chart.chartCenturyOffset = 0;
    return true;
}

bool chooseSolarSystemView(Desktop& desktop, ChartState& chart, Body validPlanets) {
    // validPlanets names the last body that can be used, so Mars here means that Jupiter and those
    // beyond it are out.
    if (validPlanets == Body::mars) {
        chart.showSolarSystem(SolarSystemView::inner);
        return true;
    }
    const std::vector<Caption> captions{{"System              Himmelskörper"_cp, {3, 5}},
                                        {"SON und MER bis PLU", {5, 25}},
                                        {"SON und MER bis MAR", {6, 25}},
                                        {"SON und JUP bis PLU", {7, 25}}};
    // In the order of the SolarSystemView values, and in rows 5 to 7 like the captions that
    // describe them.
    OptionGroup view{
        .members = {{"Gesamtes", 'G', {5, 5}}, {"Inneres", 'I', {6, 5}}, {"Äußeres"_cp, 'u', {7, 5}}}};
    if (!askForOption(desktop, "S O N N E N S Y S T E M", captions, view)) {
        return false;
    }
    chart.showSolarSystem(view.selection<SolarSystemView>());
    return true;
}

bool chooseBody(Desktop& desktop, ChartState& chart, Body validPlanets) {
    struct BodyChart {
        ChartKind kind;
        Body body;
    };
    // Each entry carries its chart kind and body along. A body can thus stand in two sections, and
    // the choice does not depend on positions, which shift with the bodies left out.
    SectionedList<BodyChart> list;
    // Adds the bodies up to `last`, but neither `leftOut` nor the Earth, which has its entry with
    // the Moon at the top.
    const auto addSection = [&](ChartKind kind, Body leftOut, Body last, std::string_view suffix) {
        list.addDivider();
        for (const Body body : validBodies(last)) {
            if (body != leftOut && body != Body::earth) {
                list.add(concat(padRight(bodyName(body), 7), suffix), {kind, body});
            }
        }
    };
    list.add("Erde und Mond", {ChartKind::earthAndMoon, Body::moon});
    addSection(ChartKind::rotationAxis, Body::moon, validPlanets, " (RotA + Äqu)"_cp);
    // Phases are offered no further than Jupiter. If validPlanets is Mars, both sections end at
    // Mars; if it is Pluto, the first goes on to Pluto and this one still ends at Jupiter. The
    // minimum relies on the bodies' order in their enumeration.
    addSection(ChartKind::phase, Body::sun, std::min(validPlanets, Body::jupiter), " (BelW + Pha)");

    const std::optional<BodyChart> chosen =
        list.pick(desktop, {.title = "HIMMELSKÖRPER"_cp, .okText = showLabel, .width = 19});
    if (chosen) {
        chart.showBody(chosen->kind, chosen->body);
    }
    return chosen.has_value();
}

}  // namespace orvantis
