/*
 * Carries out one menu command and tells the caller, as an Outcome, what is left to do. dispatch
 * shows the command's status help, then a switch picks the helper, dialog or table; cases that end
 * in break fall through to Stay, while the others return an Outcome of their own. Chart commands
 * run their dialog first and pass its answer to showChartIfChosen, which brings the stars to the
 * date before it asks for the chart. The session is the shared state: helpers read its time,
 * options and catalogues and change them in place. Screen mode and needed files are checked here,
 * since a click can ask for a command whose menu entry is disabled.
 */
#include "main/dispatch.h"

#include "dialogs/chart_dialogs.h"
#include "dialogs/colour_dialogs.h"
#include "dialogs/date_dialog.h"
#include "dialogs/file_lists.h"
#include "dialogs/location_dialogs.h"
#include "dialogs/option_dialogs.h"
#include "dialogs/table_dialogs.h"
#include "main/julian_date_calculator.h"
#include "main/main_menu.h"
#include "main/month_calendar.h"
#include "main/result_tables.h"
#include "package/delta_t_file.h"
#include "package/object_list_file.h"
#include "product/version.h"
#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/notices.h"
#include "ui/online_help.h"
#include "ui/status_row.h"
#include "viewer/navigation.h"

namespace orvantis {
namespace {

// Any mode other than text counts as graphics, CGA as much as VGA.
bool hasGraphics(const Session& session) {
    return session.screenMode != ScreenMode::text;
}

// The beep is the only answer. Stay sends the main loop back to waiting for the next command.
Outcome refuse(Desktop& desktop) {
    desktop.machine.beep();
    return Stay{};
}

// The help mark stays grey until the box has been answered, because greyed lives to the end of the
// function, even if runMessageBox throws.
int ask(Desktop& desktop, const MessageBox& box) {
    const GreyedHelpMark greyed(desktop);
    return runMessageBox(desktop, box);
}

Outcome askWhetherToQuit(Desktop& desktop) {
    // Answers count the buttons from 1, so 1 is "Ja" here. Every other answer keeps the program
    // running.
    constexpr int yes = 1;
    const int answer = ask(desktop, {.text = std::string("Programmausführung beenden ?"_cp),
                                     .interior = {12, 22, 14, 58},
                                     .buttons = {"Ja", "Nein"}});
    return answer == yes ? Outcome(Quit{}) : Stay{};
}

void showVersionWindow(Desktop& desktop) {
    ask(desktop, {.text = concat("|", productTitle, "|Version ", productVersion, "||",
                                 "Der Sternenhimmel für jeden Ort und jede Zeit"_cp),
                  .interior = {9, 15, 16, 66},
                  .buttons = {closeWindowLabel}});
}

// Either step can come back empty: no file name was chosen, or the handoff could not be prepared.
// Both give Stay. Nothing is started here; the main level saves the handoff carried in HandOver
// before it leaves.
Outcome editFile(Desktop& desktop, FilePurpose purpose) {
    const std::optional<std::string> name = chooseFileToEditOrStart(desktop, purpose);
    // The name is dereferenced only when there is one.
    const std::optional<EditorHandoffFile> handoff =
        name ? prepareEditorHandoff(desktop, *name) : std::nullopt;
    return handoff ? Outcome(HandOver{Program::editorLauncher, handoff}) : Stay{};
}

Outcome askWhatToEdit(Desktop& desktop) {
    constexpr int scripts = 1;
    constexpr int tables = 2;
    switch (ask(desktop,
                {.text = std::string("Bitte wählen Sie eine Dateiart oder brechen Sie mit <ESC> ab !"_cp),
                 .interior = {5, 5, 7, 75},
                 .buttons = {"Präsentationen"_cp, "Tabellen", "ESC"}})) {
        case scripts: return editFile(desktop, FilePurpose::editScript);
        case tables: return editFile(desktop, FilePurpose::editTable);
        // Takes the third button, "ESC", and any answer other than the first two.
        default: return Stay{};
    }
}

Outcome choosePresentation(Desktop& desktop) {
    const std::optional<std::string> name = chooseFileToEditOrStart(desktop, FilePurpose::startScript);
    return name ? Outcome(Present{*name}) : Stay{};
}

Outcome startPaletteEditorOnVga(Desktop& desktop, const Session& session) {
    // The mode is tested before the file, so without VGA the user hears a beep and requireFile is
    // not reached.
    if (session.screenMode != ScreenMode::vga) {
        return refuse(desktop);
    }
    const std::string program = programFileName(desktop.machine.system, Program::paletteEditor);
    // editorHandoff stays empty here, so the main level has only the options to save before it
    // hands over.
    return requireFile(desktop, program) ? Outcome(HandOver{Program::paletteEditor}) : Stay{};
}

// Serves both the menu command and the charts that show stars. In text mode, or when the
// catalogues already stand at the date, it returns without showing anything, so calling it before
// every such chart is cheap.
void transformToEquinoxOfDate(Desktop& desktop, Session& session) {
    const TimeScales time = session.timeScales();
    // equinoxDate is consulted only once a transformation has taken place. Of the time scales only
    // the date is compared.
    const bool upToDate =
        session.catalogues.wasTransformed() && session.catalogues.equinoxDate() == time.date;
    if (hasGraphics(session) && !upToDate) {
        // When a chart command led here, the status row still holds that command's help; this
        // replaces it with the text about the transformation.
        showStatusHelp(desktop, statusHelpOf(MenuCommand::equinox, session.screenMode));
        const GreyedHelpMark greyed(desktop);
        // Declared after the mark, so the window is destroyed first and the mark last.
        const WaitWindow wait(desktop, WaitReason::transforming);
        session.catalogues.precessCatalogues(time);
    }
}

void showWaitWindowBriefly(Desktop& desktop) {
    const GreyedHelpMark greyed(desktop);
    // The window is a temporary: it is gone at the end of this statement, before greyed is
    // destroyed.
    WaitWindow(desktop, WaitReason::computing).linger();
}

void takeSystemTime(Desktop& desktop, Session& session) {
    // Replaces the whole instant. The observer's zone offset goes in, so the location's zone must
    // be set before the clock is read.
    session.instant = readClockAndDeltaT(desktop.machine, session.options.observer.zoneOffsetHours);
    showWaitWindowBriefly(desktop);
}

void takeNextTwilightKind(Desktop& desktop, TwilightKind& kind) {
    // kind refers to the session's options, so the new value remains in force after the return.
    kind = cycled(kind, Direction::forward, TwilightKind::civil, TwilightKind::astronomical);
    showWaitWindowBriefly(desktop);
}

void makeRiseSetTableIfListed(Desktop& desktop, const Session& session) {
    if (requireFile(desktop, objectListFile)) {
        makeRiseSetTable(desktop, session);
    }
}

void choosePaletteOnVga(Desktop& desktop, Session& session) {
    // In other modes this does nothing and does not beep, unlike the palette editor.
    if (session.screenMode == ScreenMode::vga) {
        choosePaletteFile(desktop, session.options.paletteFile);
    }
}

bool chooseListedConstellation(Desktop& desktop, Session& session) {
    // Without the names file the dialog is not opened, and the false result ends as Stay.
    return requireFile(desktop, constellationNamesFile) &&
           chooseConstellation(desktop, session.options.chart, session.catalogues);
}

/// After "Darstellen" the stars are brought to the date, and then the chart is shown.
Outcome showChartIfChosen(Desktop& desktop, Session& session, bool chosen) {
    // A cancelled dialog leaves here, before any time is spent on the transformation.
    if (!chosen) {
        return Stay{};
    }
    // Read only now, after the dialog has run, so that the chart just chosen decides.
    if (showsStars(session.options.chart.activeChart)) {
        transformToEquinoxOfDate(desktop, session);
    }
    return ShowChartNow{};
}

}  // namespace

// One switch without a default, so that the compiler names a command that nothing carries out.
Outcome dispatch(Desktop& desktop, Session& session, MenuCommand command) {
    using enum MenuCommand;
    // For a command the screen mode cannot serve, statusHelpOf gives the text that names the
    // graphics card its entry needs.
    showStatusHelp(desktop, statusHelpOf(command, session.screenMode));
    const bool graphics = hasGraphics(session);
    // References, not copies: what the dialogs change through them must land in the session.
    Options& options = session.options;
    ChartState& chart = options.chart;
    // The dialog is the argument of show, so it has finished before showChartIfChosen begins.
    const auto show = [&](bool chosen) { return showChartIfChosen(desktop, session, chosen); };
    switch (command) {
        // In text mode the question is skipped and only tables can be edited, which is also what
        // the menu's help says in that mode.
        case editor: return graphics ? askWhatToEdit(desktop) : editFile(desktop, FilePurpose::editTable);
        // Does not go through show, so the catalogues keep the equinox they have.
        case graphicsLevel: return graphics ? ShowChartNow{} : refuse(desktop);
        case calendar: showCalendar(desktop, session.timeScales().date); break;
        case julianDateCalculator: showJulianDateCalculator(desktop); break;
        case equinox: transformToEquinoxOfDate(desktop, session); break;
        case quit: return askWhetherToQuit(desktop);
        case date: editDateAndTime(desktop, session, TimeEntry::date); break;
        case zoneTime: editDateAndTime(desktop, session, TimeEntry::zoneTime); break;
        case timeZone: editDateAndTime(desktop, session, TimeEntry::zone); break;
        case dateAndTime: editDateAndTime(desktop, session, TimeEntry::dateAndTime); break;
        case systemTime: takeSystemTime(desktop, session); break;
        // The qualifier is needed: using enum brings in an enumerator of the same name, which
        // hides the function.
        case chooseLocation: orvantis::chooseLocation(desktop, options.observer); break;
        case enterLocation: enterNewLocation(desktop); break;
        case deleteLocation: chooseLocationToDelete(desktop); break;
        case sortLocations: sortLocationFile(desktop); break;
        case dayAndNight: return show(chooseDayNightChart(desktop, chart, options.twilightKind));
        case equatorial360: return show(chooseEquatorialChart(desktop, chart, ChartKind::equatorial360));
        case equatorial180: return show(chooseEquatorialChart(desktop, chart, ChartKind::equatorial180));
        case equatorial90: return show(chooseEquatorialChart(desktop, chart, ChartKind::equatorial90));
        case horizontal360: return show(chooseHorizonChart(desktop, chart, ChartKind::horizontal360));
        case horizontal180: return show(chooseHorizonChart(desktop, chart, ChartKind::horizontal180));
        case horizontal60: return show(chooseHorizon60Chart(desktop, chart));
        case constellation: return show(chooseListedConstellation(desktop, session));
        case solarSystem:
            return show(chooseSolarSystemView(desktop, chart, session.timeScales().validPlanets));
        case body: return show(chooseBody(desktop, chart, session.timeScales().validPlanets));
        // In text mode a click on the presentation field is passed over without a beep.
        case presentation: return graphics ? choosePresentation(desktop) : Stay{};
        case riseSetResults: showResultTables(desktop, session, ResultTable::riseAndSet); break;
        case geocentricResults: showResultTables(desktop, session, ResultTable::geocentric); break;
        case heliocentricResults: showResultTables(desktop, session, ResultTable::heliocentric); break;
        case physicalResults: showResultTables(desktop, session, ResultTable::physical); break;
        case riseSetTable: makeRiseSetTableIfListed(desktop, session); break;
        case ephemerisTable: makeEphemerisTable(desktop, session); break;
        case mouseOptions: editMouseOptions(desktop, options.mouseOptions); break;
        case twilight: takeNextTwilightKind(desktop, options.twilightKind); break;
        case chartElements: editChartElements(desktop, options.chartElements); break;
        case trailOptions: editTrailOptions(desktop, options.trailOptions); break;
        case animationSteps: editAnimationSteps(desktop, options.animationSteps); break;
        case chartColours: editChartColours(desktop, options.chartColours); break;
        case starColours: editStarColours(desktop, options.starColours); break;
        case bodyColours: editBodyColours(desktop, options.bodyColours); break;
        case palette: choosePaletteOnVga(desktop, session); break;
        case paletteEditor: return startPaletteEditorOnVga(desktop, session);
        case version: showVersionWindow(desktop); break;
        // These four make the same call, which names no topic. They differ only in the StatusHelp
        // shown at the top, with topics 40 to 43.
        case aboutDeltaT:
        case aboutWesternZones:
        case aboutEasternZones:
        case aboutColours: showOnlineHelp(desktop); break;
    }
    // Reached by the cases that end in break.
    return Stay{};
}

}  // namespace orvantis
