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
#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/notices.h"
#include "ui/online_help.h"
#include "ui/status_row.h"
#include "viewer/navigation.h"

namespace orvantis {
namespace {

bool hasGraphics(const Session& session) {
    return session.screenMode != ScreenMode::text;
}

Outcome refuse(Desktop& desktop) {
    desktop.machine.beep();
    return Stay{};
}

int ask(Desktop& desktop, const MessageBox& box) {
    const GreyedHelpMark greyed(desktop);
    return runMessageBox(desktop, box);
}

Outcome askWhetherToQuit(Desktop& desktop) {
    constexpr int yes = 1;
    const int answer = ask(desktop, {.text = std::string("Programmausführung beenden ?"_cp),
                                     .interior = {12, 22, 14, 58},
                                     .buttons = {"Ja", "Nein"}});
    return answer == yes ? Outcome(Quit{}) : Stay{};
}

void showVersionWindow(Desktop& desktop) {
    ask(desktop, {.text = concat("|", productName, "|Version 4.50.20_AT||",
                                 "Der Sternenhimmel für jeden Ort und jede Zeit"_cp),
                  .interior = {9, 15, 16, 66},
                  .buttons = {closeWindowLabel}});
}

Outcome editFile(Desktop& desktop, FilePurpose purpose) {
    const std::optional<std::string> name = chooseFileToEditOrStart(desktop, purpose);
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
        default: return Stay{};
    }
}

Outcome choosePresentation(Desktop& desktop) {
    const std::optional<std::string> name = chooseFileToEditOrStart(desktop, FilePurpose::startScript);
    return name ? Outcome(Present{*name}) : Stay{};
}

Outcome startPaletteEditor(Desktop& desktop) {
    const std::string program = programFileName(desktop.machine.system, Program::paletteEditor);
    return requireFile(desktop, program) ? Outcome(HandOver{Program::paletteEditor}) : Stay{};
}

void transformToEquinoxOfDate(Desktop& desktop, Session& session) {
    const TimeScales time = session.timeScales();
    const bool upToDate =
        session.catalogues.wasTransformed() && session.catalogues.equinoxDate() == time.date;
    if (hasGraphics(session) && !upToDate) {
        showStatusHelp(desktop, statusHelpOf(MenuCommand::equinox, session.screenMode));
        const GreyedHelpMark greyed(desktop);
        const WaitWindow wait(desktop, WaitReason::transforming);
        session.catalogues.precessCatalogues(time);
    }
}

void showWaitWindowBriefly(Desktop& desktop) {
    const GreyedHelpMark greyed(desktop);
    WaitWindow(desktop, WaitReason::computing).linger();
}

void takeSystemTime(Desktop& desktop, Session& session) {
    session.instant = readClockAndDeltaT(desktop.machine, session.options.observer.zoneOffsetHours);
    showWaitWindowBriefly(desktop);
}

void takeNextTwilightKind(Desktop& desktop, TwilightKind& kind) {
    kind = cycled(kind, Direction::forward, TwilightKind::civil, TwilightKind::astronomical);
    showWaitWindowBriefly(desktop);
}

void makeRiseSetTableIfListed(Desktop& desktop, const Session& session) {
    if (requireFile(desktop, objectListFile)) {
        makeRiseSetTable(desktop, session);
    }
}

void choosePaletteOnVga(Desktop& desktop, Session& session) {
    if (session.screenMode == ScreenMode::vga) {
        choosePaletteFile(desktop, session.options.paletteFile);
    }
}

/// Returns whether a chart was requested; never for a command that is not one of the chart dialogs.
bool runChartDialog(Desktop& desktop, Session& session, MenuCommand command) {
    ChartState& chart = session.options.chart;
    const Body validPlanets = session.timeScales().validPlanets;
    switch (command) {
        case MenuCommand::dayAndNight:
            return chooseDayNightChart(desktop, chart, session.options.twilightKind);
        case MenuCommand::equatorial360:
            return chooseEquatorialChart(desktop, chart, ChartKind::equatorial360);
        case MenuCommand::equatorial180:
            return chooseEquatorialChart(desktop, chart, ChartKind::equatorial180);
        case MenuCommand::equatorial90: return chooseEquatorialChart(desktop, chart, ChartKind::equatorial90);
        case MenuCommand::horizontal360: return chooseHorizonChart(desktop, chart, ChartKind::horizontal360);
        case MenuCommand::horizontal180: return chooseHorizonChart(desktop, chart, ChartKind::horizontal180);
        case MenuCommand::horizontal60: return chooseHorizon60Chart(desktop, chart);
        case MenuCommand::constellation:
            return requireFile(desktop, constellationNamesFile) &&
                   chooseConstellation(desktop, chart, session.catalogues);
        case MenuCommand::solarSystem: return chooseSolarSystemView(desktop, chart, validPlanets);
        case MenuCommand::body: return chooseBody(desktop, chart, validPlanets);
        default: return false;
    }
}

/// The commands after which the main screen simply comes back.
void runOnTextLevel(Desktop& desktop, Session& session, MenuCommand command) {
    Options& options = session.options;
    switch (command) {
        case MenuCommand::calendar: return showCalendar(desktop, session.timeScales().date);
        case MenuCommand::julianDateCalculator: return showJulianDateCalculator(desktop);
        case MenuCommand::equinox: return transformToEquinoxOfDate(desktop, session);
        case MenuCommand::date: return editDateAndTime(desktop, session, TimeEntry::date);
        case MenuCommand::zoneTime: return editDateAndTime(desktop, session, TimeEntry::zoneTime);
        case MenuCommand::timeZone: return editDateAndTime(desktop, session, TimeEntry::zone);
        case MenuCommand::dateAndTime: return editDateAndTime(desktop, session, TimeEntry::dateAndTime);
        case MenuCommand::systemTime: return takeSystemTime(desktop, session);
        case MenuCommand::chooseLocation: return chooseLocation(desktop, options.observer);
        case MenuCommand::enterLocation: return enterNewLocation(desktop);
        case MenuCommand::deleteLocation: return chooseLocationToDelete(desktop);
        case MenuCommand::sortLocations: return sortLocationFile(desktop);
        case MenuCommand::riseSetResults: return showResultTables(desktop, session, ResultTable::riseAndSet);
        case MenuCommand::geocentricResults:
            return showResultTables(desktop, session, ResultTable::geocentric);
        case MenuCommand::heliocentricResults:
            return showResultTables(desktop, session, ResultTable::heliocentric);
        case MenuCommand::physicalResults: return showResultTables(desktop, session, ResultTable::physical);
        case MenuCommand::riseSetTable: return makeRiseSetTableIfListed(desktop, session);
        case MenuCommand::ephemerisTable: return makeEphemerisTable(desktop, session);
        case MenuCommand::mouseOptions: return editMouseOptions(desktop, options.mouseOptions);
        case MenuCommand::twilight: return takeNextTwilightKind(desktop, options.twilightKind);
        case MenuCommand::chartElements: return editChartElements(desktop, options.chartElements);
        case MenuCommand::trailOptions: return editTrailOptions(desktop, options.trailOptions);
        case MenuCommand::animationSteps: return editAnimationSteps(desktop, options.animationSteps);
        case MenuCommand::chartColours: return editChartColours(desktop, options.chartColours);
        case MenuCommand::starColours: return editStarColours(desktop, options.starColours);
        case MenuCommand::bodyColours: return editBodyColours(desktop, options.bodyColours);
        case MenuCommand::palette: return choosePaletteOnVga(desktop, session);
        case MenuCommand::version: return showVersionWindow(desktop);
        case MenuCommand::aboutDeltaT:
        case MenuCommand::aboutWesternZones:
        case MenuCommand::aboutEasternZones:
        case MenuCommand::aboutColours: return showOnlineHelp(desktop);
        default: return;
    }
}

}  // namespace

Outcome dispatch(Desktop& desktop, Session& session, MenuCommand command) {
    showStatusHelp(desktop, statusHelpOf(command, session.screenMode));
    const bool graphics = hasGraphics(session);
    switch (command) {
        case MenuCommand::editor:
            return graphics ? askWhatToEdit(desktop) : editFile(desktop, FilePurpose::editTable);
        case MenuCommand::graphicsLevel: return graphics ? ShowChartNow{} : refuse(desktop);
        case MenuCommand::presentation: return graphics ? choosePresentation(desktop) : Stay{};
        case MenuCommand::paletteEditor:
            return session.screenMode == ScreenMode::vga ? startPaletteEditor(desktop) : refuse(desktop);
        case MenuCommand::quit: return askWhetherToQuit(desktop);
        default: break;
    }
    if (runChartDialog(desktop, session, command)) {
        if (showsStars(session.options.chart.activeChart)) {
            transformToEquinoxOfDate(desktop, session);
        }
        return ShowChartNow{};
    }
    runOnTextLevel(desktop, session, command);
    return Stay{};
}

}  // namespace orvantis
