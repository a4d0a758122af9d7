/*
 * Asks for the object, step, line count and output of a table and then has it written. The
 * rise/set table first takes its object from a list, while the ephemeris dialog offers bodies and
 * frame as option groups of its own. Both share the lower controls from seriesControls() and end
 * in acceptTable(), which checks the fields, builds a TableJob and calls writeTable(). This
 * happens inside the callback of run(), so a bad field or a table that was not begun keeps the
 * dialog open.
 */
#include "dialogs/table_dialogs.h"

#include "dialogs/dialog.h"
#include "dialogs/sectioned_list.h"
#include "dialogs/table_writer.h"
#include "engine/field_parsers.h"
#include "package/object_list_file.h"
#include "text/strings.h"

namespace orvantis {
namespace {

// An upper limit for both dialogs, but the rise/set table takes whole days from 1, while the
// ephemeris table also takes fractions such as half a day.
constexpr int maxStepDays = 365;
constexpr int maxLines = 10000;
constexpr Command computeCommand{"Berechnen und ausgeben", 4};
constexpr int escapeCol = 54;

/// The lower part of both dialogs.
struct SeriesControls {
    Field step;
    Field lines;
    Caption outputCaption;
    // The position matters to acceptTable(): index 0 is the file, and 1 to 3 stand for LPT1 to
    // LPT3.
    OptionGroup output;
};

SeriesControls seriesControls(int fieldRow, int outputRow) {
    return {.step = {.label = {"δ-T IN TAGEN"_cp, 'A', {fieldRow, 4}},
                     .col = 23,
                     .visibleLength = 9,
                     .maxLength = 8,
                     .hotArea = {4, 32}},
            .lines = {.label = {"ZYKLEN", 'Y', {fieldRow, 40}},
                      .col = 53,
                      .visibleLength = 9,
                      .maxLength = 8,
                      .hotArea = {40, 62}},
            .outputCaption = {"AUSGABE", {outputRow, 4}},
            .output = {.members = {{"Datei", 'i', {outputRow, 21}},
                                   {"LPT1", '1', {outputRow, 33}},
                                   {"LPT2", '2', {outputRow, 44}},
                                   {"LPT3", '3', {outputRow, 55}}}}};
}

/// The two dialogs take different steps, so each has read that field itself.
Verdict acceptTable(Desktop& desktop, const Session& session, Dialog& dialog, SeriesControls& series,
                    std::optional<double> stepDays, const TableFile& file) {
    // Checked before the line count, so with two bad fields the user is sent to the step first.
    if (!stepDays) {
        return Verdict::backTo(series.step);
    }
    const std::optional<int> lineCount = parseIntegerField(series.lines.text, 1, maxLines);
    if (!lineCount) {
        return Verdict::backTo(series.lines);
    }
    TableJob job{.file = file,
                 .start = session.instant,
                 .observer = session.options.observer,
                 .stepDays = *stepDays,
                 .lineCount = *lineCount};
    // For "Datei" the job's printer stays unset. "LPT2" has index 2, which is cast directly to the
    // port, so the members must keep the order of PrinterPort.
    if (series.output.selected > 0) {
        job.printer = static_cast<PrinterPort>(series.output.selected);
    }
    const bool begun =
        writeTable(desktop, job, [&](std::string_view progress) { dialog.showProgress(progress); });
    // On false the dialog stays open with its entries, and the user can choose another output or
    // give up.
    return begun ? Verdict::close() : Verdict::stay();
}

struct ListedObject {
    std::string name;
    RisingObject object;
};

std::optional<ListedObject> pickRisingObject(Desktop& desktop, const Session& session) {
    const std::vector<ObjectListRecord> records =
        decodeObjectList(desktop.machine.files.read(objectListFile));
    const TimeScales time = session.timeScales();

    SectionedList<ListedObject> list;
    const auto add = [&](const std::string& name, const ObjectListRecord& record) {
        // A star's place is computed once, for the session's instant, and then serves for each
        // line of the table. A record without a star number is taken to name a body, so a dividing
        // line must not be passed to add().
        if (const std::optional<int> star = record.starNumber()) {
            list.add(name, {name, starPlaceOfDate(session.catalogues.starRecord(*star), time)});
        } else {
            list.add(name, {name, *record.body()});
        }
    };
    // The file has a dividing line where the list of the bodies has the Earth, so the two are of one length.
    for (std::size_t i = 0; i < validBodies(time.validPlanets).size(); ++i) {
        // The loop ends with the bodies valid at the session's instant, so the records of later
        // bodies are left out of the list. The index counts records and bodies alike, which is why
        // the divider must keep its place in the file.
        if (i == objectListDivider) {
            list.addDivider(records[i].name);
        } else {
            add(records[i].name, records[i]);
        }
    }
    list.addDivider();
    for (std::size_t i = firstListedStar; i < records.size(); ++i) {
        // The prefix becomes part of the object's name, so it also appears in the dialog and in
        // the table's header.
        add("Fixstern " + records[i].name, records[i]);
    }
    return list.pick(desktop, {.title = "A U Z - T A B E L L E", .okText = "Auswählen"_cp, .width = 32});
}

struct EphemerisBody {
    Body body;
    std::string_view name;
    char hotKey;
    TextPos at;
};

// The entries must stay in ascending order of Body, because the chosen option's index is used
// directly on this array. If Neptune is the last valid body, only Pluto drops out at the end, and
// indices 0 to 8 still mean Moon to Neptune. A gap in the middle would shift the later ones.
constexpr std::array<EphemerisBody, 10> ephemerisBodies{{
    {Body::moon, "Mond", 'd', {2, 20}},
    {Body::sun, "Sonne/Erde", 'o', {3, 20}},
    {Body::mercury, "Merkur", 'k', {4, 20}},
    {Body::venus, "Venus", 'V', {5, 20}},
    {Body::mars, "Mars", 'M', {6, 20}},
    {Body::jupiter, "Jupiter", 'J', {2, 45}},
    {Body::saturn, "Saturn", 't', {3, 45}},
    {Body::uranus, "Uranus", 'U', {4, 45}},
    {Body::neptune, "Neptun", 'N', {5, 45}},
    {Body::pluto, "Pluto", 'P', {6, 45}},
}};

}  // namespace

void makeRiseSetTable(Desktop& desktop, const Session& session) {
    const std::optional<ListedObject> chosen = pickRisingObject(desktop, session);
    if (!chosen) {
        return;
    }
    SeriesControls series = seriesControls(6, 9);
    // The name is set flush right at column 62, with a blank before it to part it from the dots. A
    // name of 15 characters has its blank at column 47 and fills 48 to 62.
    Dialog dialog(desktop, {.title = "A U Z - T A B E L L E",
                            .interior = {7, 8, 18, 72},
                            .separatorRow = 4,
                            .captions = {{"O B J E K T " + repeated('.', 40), {2, 4}},
                                         {" " + chosen->name, {2, 62 - lengthOf(chosen->name)}},
                                         series.outputCaption},
                            .controls = {&series.step, &series.lines, &series.output},
                            .accept = computeCommand,
                            .escapeCol = escapeCol});
    dialog.run([&] {
        return acceptTable(desktop, session, dialog, series,
                           parseIntegerField(series.step.text, 1, maxStepDays),
                           RiseSetTableFile(chosen->object, chosen->name, session.options.observer));
    });
}

void makeEphemerisTable(Desktop& desktop, const Session& session) {
    SeriesControls series = seriesControls(11, 14);
    OptionGroup frame{.members = {{"geozentrisch", 'g', {8, 20}}, {"heliozentrisch", 'h', {8, 45}}}};
    OptionGroup bodies;
    std::vector<Caption> captions{{"O B J E K T", {2, 4}}, {"KOORDINATEN", {8, 4}}, series.outputCaption};
    const Body validPlanets = session.timeScales().validPlanets;
    for (const EphemerisBody& entry : ephemerisBodies) {
        // A body outside its valid range becomes a greyed caption that imitates an option. As it
        // is no member of the group, it cannot be selected.
        if (entry.body <= validPlanets) {
            bodies.members.emplace_back(entry.name, entry.hotKey, entry.at);
        } else {
            captions.emplace_back(concat("( ) ", entry.name), entry.at, Caption::Look::greyed);
        }
    }
    // The group of bodies is complete at this point, and the dialog refers to it by pointer. The
    // focus starts on the step field, although the bodies come first among the controls.
    Dialog dialog(desktop, {.title = "E P H E M E R I D E N T A B E L L E",
                            .interior = {5, 8, 20, 72},
                            .separatorRow = 9,
                            .captions = captions,
                            .controls = {&bodies, &frame, &series.step, &series.lines, &series.output},
                            .firstFocus = &series.step,
                            .accept = computeCommand,
                            .escapeCol = escapeCol});
    dialog.run([&] {
        // The table is built anew from the current choice at each acceptance. The temporary lives
        // until acceptTable() returns, and so through the whole of writeTable().
        return acceptTable(
            desktop, session, dialog, series, parseRealField(series.step.text, 0, maxStepDays),
            EphemerisTableFile(ephemerisBodies[bodies.selected].body, frame.selection<EphemerisFrame>()));
    });
}

}  // namespace orvantis
