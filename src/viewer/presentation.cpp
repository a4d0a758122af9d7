/*
 * Plays a script line by line. playLine turns a line into a command, and std::visit picks the run
 * overload for it; whatever the parser or the command leaves in fault_ is then marked in the
 * listing, which play finally returns as a rewrite. A new date is at first only noted in
 * dateIsNew_, and the stars follow when a chart is next drawn, highlighted or animated. Pauses and
 * animations wait in holdUntil, which may set stopped_, and play looks at that before the next
 * line.
 */
#include "viewer/presentation.h"

#include <algorithm>

#include "charts/chart_builder.h"
#include "charts/graphics_screen.h"
#include "charts/title_picture.h"
#include "package/data_directory.h"
#include "package/delta_t_file.h"
#include "package/location_file.h"
#include "text/code_page.h"
#include "text/german.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "viewer/animation.h"
#include "viewer/constellation_highlight.h"
#include "viewer/graphics_level.h"
#include "viewer/navigation.h"
#include "viewer/script_command.h"
#include "viewer/script_listing.h"

namespace orvantis {
namespace {

constexpr std::string_view syntaxError = "Syntaxfehler !";
constexpr std::string_view placeNotFound = "Ort nicht gefunden !";
constexpr std::string_view chartNotAvailable = "Grafik nicht verfügbar !"_cp;
constexpr std::string_view functionNotAvailable = "Funktion nicht verfügbar !"_cp;

/// A name of this length just reaches the hint in the top row.
constexpr int maxShownNameLength = 17;

class Presentation {
public:
    Presentation(Machine& machine, Session& session, std::string_view name)
        : listing_(machine, dataPath(machine.system, name)),
          level_(machine, session),
          caption_(concat("Präsentation: "_cp, cutTo(toCodePage(name), maxShownNameLength))) {}

    ScriptRewrite play() {
        const HiddenMouseCursor hidden(level_.machine.screen);
        while (!listing_.atEnd() && !stopped_) {
            // Asked between the lines as well, so that a script without pauses can be stopped too.
            if (level_.machine.input.takeEscape()) {
                askWhetherToStop();
            } else {
                playLine(listing_.takeLine());
            }
        }
        return listing_.rewrite();
    }

private:
    void playLine(std::string& line) {
        if (isComment(line)) {
            return;
        }
        // The line is a reference into the listing, so the upper case is written back there.
        // Comments have returned before and keep their spelling.
        line = upperCaseGerman(line);
        // Cleared for each command, or the fault of an earlier line would be marked again here.
        fault_ = {};
        if (const std::optional<ScriptCommand> command = parseCommand(line, time().validPlanets)) {
            // Every kind of command needs its own run overload, or this does not compile.
            std::visit([this](const auto& parsed) { run(parsed); }, *command);
        } else {
            fault_ = syntaxError;
        }
        if (!fault_.empty()) {
            listing_.markFault(line, fault_);
        }
    }

    // Takes the lines of text out of the listing itself, until the window is full or the script
    // ends, so playLine never sees them as commands.
    void run(script::ShowText /*command*/) {
        Canvas& canvas = level_.canvas;
        const ChartColours& colours = level_.options.chartColours;
        showInfoTextWindow(canvas, level_.drawn.popupPanel, colours);
        const TextRect area = infoTextArea(canvas.mode());
        for (int row = area.row1; row <= area.row2 && !listing_.atEnd(); ++row) {
            // The first character is the mark that makes the line a comment.
            const std::string& line = listing_.takeLine();
            // substr(1) would throw on an empty line; on a line of one character it gives an empty
            // text.
            const std::string text = line.empty() ? "" : line.substr(1, area.width());
            // Centres the text: from column 21 with a width of 40, 30 characters leave 10 free,
            // and the text begins at 26.
            const int column = roundToInt(area.col1 + (area.width() - lengthOf(text)) / 2.0);
            canvas.write({row, column}, text, guardedColour(canvas, colours.normalText));
        }
    }

    void run(script::HideText /*command*/) { level_.drawn.popupPanel.close(level_.canvas); }

    void run(script::ShowTitlePicture /*command*/) {
        level_.options.chart.activeChart = ChartKind::titlePicture;
        clearChart(level_.canvas, level_.drawn);
        drawTitlePicture(level_.canvas, level_.options.chartColours);
        showCaption();
    }

    void run(const script::ShowChart& command) {
        command.choose(level_.options);
        if (!isAvailable(level_.options.chart, time().validPlanets)) {
            fault_ = chartNotAvailable;
            return;
        }
        // The result does not matter here, as the chart is drawn in any case, but the stars must
        // be up to date before that.
        bringStarsToDate();
        showChart();
    }

    void run(const script::SetOption& command) {
        // A copy, because the command may change any of the options. Only a switch that really
        // changed has its effect on the palette or the panel.
        const ChartElements before = level_.options.chartElements;
        command.change(level_.options);
        if (level_.options.chartElements.colour != before.colour) {
            applyChartPalette(level_.machine, level_.options);
        }
        if (level_.options.chartElements.graphicInfo != before.graphicInfo) {
            level_.refreshGraphicInfo();
        }
    }

    void run(const script::SetPlace& command) {
        const std::vector<LocationRecord> places = loadLocations(level_.machine);
        const auto place = std::ranges::find(places, command.name, &LocationRecord::name);
        if (place == places.end()) {
            fault_ = placeNotFound;
        } else {
            moveObserver(level_.options.observer, *place);
        }
    }

    void run(script::UseSystemTime /*command*/) {
        level_.session.instant = readClockAndDeltaT(level_.machine, level_.options.observer.zoneOffsetHours);
        dateIsNew_ = true;
    }

    void run(script::SetDate command) {
        // Keeps the time of day, as SetTime keeps the date.
        setClock(command.zoneDate, time().zoneTimeHours);
        dateIsNew_ = true;
    }

    void run(script::SetTime command) { setClock(time().zoneDate, command.zoneTimeHours); }

    void run(script::SetZone command) {
        // Read before the offset changes, so that date and time on the clock stay and the instant
        // moves: 12:00 in zone 1 becomes 12:00 in zone 2, which is another instant.
        const TimeScales before = time();
        level_.options.observer.zoneOffsetHours = command.zoneOffsetHours;
        setClock(before.zoneDate, before.zoneTimeHours);
    }

    void run(script::Pause command) {
        holdUntil(level_.machine.host.now() + std::chrono::seconds(command.seconds));
    }

    void run(script::Highlight command) {
        const ChartKind kind = level_.options.chart.activeChart;
        if (!isEquatorial(kind) && !isHorizontal(kind)) {
            fault_ = functionNotAvailable;
            return;
        }
        // Comes first, so that the figure and the blinking stars fall on a chart drawn for the
        // current date.
        catchUpWithDate();
        highlightConstellation(level_, command.constellation);
        showCaption();
    }

    // The inner block ends the animation's life before the caption and the panel are renewed, as
    // the caption depends on whether an animation is running. Each frame is held until the time
    // that showNextFrame returns, and a skip or a stop ends the loop early. The panel comes back
    // only if it was open before.
    void run(script::Animate command) {
        catchUpWithDate();
        const bool hadPanel = level_.drawn.infoPanel.isOpen();
        {
            Animation animation(level_, OldHorizon::kept);
            showCaption();
            for (int frame = 0; frame < command.frames && holdUntil(animation.showNextFrame()); ++frame) {
            }
        }
        showCaption();
        if (hadPanel) {
            level_.refreshGraphicInfo();
        }
    }

    TimeScales time() const { return level_.session.timeScales(); }

    void setClock(CalendarDate zoneDate, double zoneTimeHours) {
        level_.session.instant = instantOfZoneTime(level_.machine, zoneDate, zoneTimeHours,
                                                   level_.options.observer.zoneOffsetHours);
    }

    /// Returns whether the active chart's stars have moved, so that a drawing of it is out of date.
    bool bringStarsToDate() {
        // Cleared even if the active chart has no stars. Nothing is lost, since the command that
        // shows a chart calls this again for the new one.
        dateIsNew_ = false;
        return showsStars(level_.options.chart.activeChart) && bringCataloguesToYear(level_.session);
    }

    /// Only for a date that was set: an animation that has run into another year keeps its trails.
    void catchUpWithDate() {
        if (dateIsNew_ && bringStarsToDate()) {
            showChart();
        }
    }

    void showChart() {
        buildChart(level_.canvas, level_.session, level_.drawn);
        showCaption();
    }

    void showCaption() {
        // An animation's line with the date and the time needs the middle of the row.
        if (level_.drawn.animationRunning && level_.options.chartElements.graphicInfo) {
            level_.showPrompt("A N I M A T I O N", PromptHint::end);
        } else {
            level_.showPrompt(caption_, PromptHint::proceedOrEnd);
        }
    }

    void askWhetherToStop() {
        stopped_ = level_.askYesOrNo("Präsentation beenden ?"_cp);
        showCaption();
    }

    /// Returns false if the user wants to skip the rest of the command, or to stop.
    bool holdUntil(TimePoint deadline) {
        const auto isAnswer = [](const InputEvent& event) { return event.isConfirm() || event.isEscape(); };
        while (const std::optional<InputEvent> answer = waitFor(level_.machine.input, deadline, isAnswer)) {
            if (answer->isEscape()) {
                askWhetherToStop();
            }
            if (answer->isConfirm() || stopped_) {
                level_.machine.input.waitForRelease(MouseButton::left);
                return false;
            }
        }
        return true;
    }

    // Built before the level, so an exception from the listing's constructor comes before the
    // switch to the graphics mode.
    ScriptListing listing_;
    GraphicsLevel level_;
    std::string caption_;
    // Only a view, so it may refer to nothing shorter-lived than the constants above.
    std::string_view fault_;  ///< What is wrong with the current line.
    bool dateIsNew_ = true;   ///< No chart has been drawn for it yet.
    bool stopped_ = false;
};

}  // namespace

ScriptRewrite runPresentation(Machine& machine, Session& session, std::string_view name) {
    // The script gets a copy, so that none of its changes can last, however the run ends.
    Session borrowed = session;
    ScriptRewrite rewrite = Presentation(machine, borrowed, name).play();

    // The clock comes first, because the catalogues below are brought to the year of this instant.
    session.instant = readClockAndDeltaT(machine, session.options.observer.zoneOffsetHours);
    // Compared before the next call, which can change the session's own equinox. If that call
    // finds the year already right, it does nothing, although the script has transformed its copy
    // to another date; the transformation is then repeated for the session's instant.
    const bool deepSkyFileChanged = borrowed.catalogues.equinoxDate() != session.catalogues.equinoxDate();
    if (!bringCataloguesToYear(session) && deepSkyFileChanged) {
        session.catalogues.precessCatalogues(session.timeScales());
    }
    return rewrite;
}

}  // namespace orvantis
