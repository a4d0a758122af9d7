// libFuzzer's input takes the place of one file of the package, which is then read and put to use, since a
// value that a reader lets through may do its harm much later. The only failure allowed is a RuntimeError,
// which is what the fatal-error screen reports. scripts/fuzz runs this for every file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "charts/chart_builder.h"
#include "main/main_program.h"
#include "platform/runtime_error.h"
#include "subprograms/editor_launcher.h"
#include "subprograms/palette_editor.h"
#include "support/scripted_pc.h"
#include "viewer/object_data.h"
#include "viewer/presentation.h"

namespace orvantis {
namespace {

using Contents = std::map<std::string, std::string>;

constexpr const char* scriptFile = "SCRIPT.PRG";
constexpr const char* editedText = "EDITED.TXT";

/// The package, and a sound example of each file that it does not ship.
const Contents& soundFiles() {
    // Built once and copied out of the system, which ends with the lambda. Each trial then starts
    // from a copy of this map.
    static const Contents files = [] {
        ScriptedSystem system;
        system.installPackage();
        Contents& contents = system.disk.contents;
        contents["ORVANT_1.CFG"] = "12,\"VGA\",0\r\n";
        contents["ORVANT_2.CFG"] = "C:\\MSDOS\\EDIT.COM\r\nDEMO_1.PRG\r\n";
        contents[editedText] = "ÄSY-360 90\n";
        contents[scriptFile] = "";
        return contents;
    }();
    return files;
}

// A scripted PC that runs one program on the damaged disk and knows roughly where the damage lies,
// so that the keys and charts can head for the record it fell on.
struct Trial : ScriptedPc {
    void sitWith(ProgramEnd (*program)(Machine&), std::initializer_list<std::vector<Key>> steps) {
        start([this, program] {
            // The cause that follows the number may quote the file, which may hold anything.
            if (program(machine).diagnostic.starts_with("ORVANTIS: BC_1051")) {
                // Not a RuntimeError, so tryFile does not take it for a refusal.
                throw std::logic_error("an exception without an error number reached the fatal-error screen");
            }
        });
        // The grouping into steps serves only the reader: the keys are pressed as one sequence,
        // those with Alt through pressAlt, and the window closes after the last.
        for (const std::vector<Key>& step : steps) {
            for (const Key key : step) {
                const std::optional<char> letter = altKeyToLetter(key);
                letter ? pressAlt(*letter) : press(key);
            }
        }
        closeWindow();
    }

    /// Which of a file's `count` records holds the first damaged byte, from 0.
    int damagedRecord(std::size_t count) const { return static_cast<int>(damageAt * count); }

    double damageAt = 0;  ///< As a fraction of the file's length.
};

// The file under test is not known here, so the place of the damage is applied in turn to the
// stars, constellations, star names and deep-sky objects. The kind that was damaged then gets its
// likely record shown, and the others get some sound one. All chart elements and the full star
// count are switched on first, so that no data stay unread because an option hides them.
void showChartsAndData(Trial& trial, Session& session) {
    for (const auto layer : chartElementSwitches) {
        session.options.chartElements.*layer = true;
    }
    session.options.chartElements.starCount = catalogueStarCount;
    GraphicsLevel level(trial.machine, session);
    ChartState& chart = session.options.chart;
    // Stars, constellations and name codes are numbered from 1, while damagedRecord counts from 0.
    const int star = 1 + trial.damagedRecord(catalogueStarCount);

    // The first constellation follows damage in the constellation files, the second damage in the
    // star's own record, whose number is capped at constellationCount.
    for (const int constellation :
         {1 + trial.damagedRecord(constellationCount),
          std::min(session.catalogues.star(star).constellation, constellationCount)}) {
        chart.showConstellation(constellation);
        buildChart(level.canvas, session, level.drawn);
    }
    chart.showHorizontal(ChartKind::horizontal360, 0, 1);
    buildChart(level.canvas, session, level.drawn);
    chart.showEquatorial(ChartKind::equatorial360, 0);
    buildChart(level.canvas, session, level.drawn);

    const auto& stars = session.catalogues.starTable();
    const auto named =
        std::ranges::find(stars, 1 + trial.damagedRecord(starNameCount), &StarTableRecord::nameCode);
    // A damaged table may have no star with this name code; star 1 then stands in.
    for (const int number : {star, named == stars.end() ? 1 : named->starNumber}) {
        showObjectData(level, ObjectId(number), ScreenSide::left);
    }
    for (int body = ObjectId::first; body < 0; ++body) {
        showObjectData(level, ObjectId(body), ScreenSide::left);
    }
    // An empty list has no record 0 to index, and damage may leave the list empty.
    if (const auto& objects = session.catalogues.deepSkyObjects(); !objects.empty()) {
        showObjectData(level, ObjectId(objects[trial.damagedRecord(objects.size())].objectId),
                       ScreenSide::left);
    }
}

// Loads the data directly, without the main program, so a RuntimeError from a reader goes straight
// to the catch in tryFile.
void showSkyOfDate(Trial& trial) {
    Session session = loadStartData(trial.machine, ScreenMode::vga);
    session.catalogues.precessCatalogues(session.timeScales());
    showChartsAndData(trial, session);
}

using enum Key;

// Damaged options may do their harm in the viewer or only when a dialog shows them, so one run
// visits the viewer and then the dialogs one after another.
void useOptions(Trial& trial) {
    const std::vector viewer{f3, keyOf('+'), right, keyOf('*'), tab, f7, escape, down, escape, enter};
    const auto optionDialog = [](char entry) { return std::vector{altKey('T'), right, keyOf(entry), enter}; };
    const auto chartDialog = [](char entry) { return std::vector{altKey('G'), keyOf(entry), escape}; };
    trial.patience = std::chrono::milliseconds(100);
    trial.sitWith(runMainProgram,
                  {viewer, optionDialog('M'), optionDialog('G'), optionDialog('n'), optionDialog('F'),
                   chartDialog('q'), chartDialog('r'), chartDialog('S'), chartDialog('i')});
}

void usePlaces(Trial& trial) {
    trial.sitWith(runMainProgram, {{altKey('S'), keyOf('S'), enter},
                                   {altKey('S'), keyOf('D'), enter},
                                   {altKey('S'), keyOf('a'), end, enter, enter}});
}

void useDeltaT(Trial& trial) {
    trial.sitWith(runMainProgram, {{altKey('T'), keyOf('G'), escape}, {f3}});
}

void makeRiseSetTable(Trial& trial) {
    std::vector keys{altKey('T'), keyOf('U')};
    // The selection moves down with the place of the damage, by 0 to 44 entries: damage halfway
    // through the file gives int(0.5 * 45) = 22.
    keys.insert(keys.end(), trial.damagedRecord(45), down);
    trial.sitWith(runMainProgram, {keys, {enter, keyOf('1'), tab, keyOf('2'), enter}});
}

void askForHelp(Trial& trial) {
    std::vector keys{altKey('O')};
    // From 0 to 6 steps to the right, so that damage further into the help file is met by asking
    // from a menu further along.
    keys.insert(keys.end(), trial.damagedRecord(7), right);
    trial.sitWith(runMainProgram, {keys, {f1, escape, down, f1, escape}});
}

void showViewerHelp(Trial& trial) {
    trial.sitWith(runMainProgram, {{f3, f1, escape}});
}

void editPalette(Trial& trial) {
    trial.sitWith(runPaletteEditorProgram, {{f7, keyOf('+'), escape, keyOf('j')}});
}

void runEditor(Trial& trial) {
    MemoryFileSystem& disk = trial.system.disk;
    // Stands in for the external editor: it overwrites the file named by the last argument with
    // the contents of EDITED.TXT. When that file is under test, the launcher therefore finds the
    // fuzzer's bytes as the result of the editing.
    trial.system.programs["editor"] = [&disk](const ChildProcess& child) {
        disk.contents[child.arguments.back()] = disk.read(editedText);
        return true;
    };
    trial.sitWith(runEditorLauncherProgram, {{enter}});
}

void playScript(Trial& trial) {
    constexpr int mostPauses = 40;
    Session session = loadStartData(trial.machine, ScreenMode::vga);
    trial.patience = std::chrono::milliseconds(100);
    // The script's outcome is handed to rewriteScript, so writing it back is tried as well. The
    // lambda holds session by reference, so the program must not run on after this function
    // returns.
    trial.start([&] { rewriteScript(trial.machine, runPresentation(trial.machine, session, scriptFile)); });
    // A script may pause again and again, so the presses of Enter are bounded, and closing the
    // window ends the run. A script that finishes earlier ends the loop.
    for (int pause = 0; pause < mostPauses && trial.running(); ++pause) {
        trial.press(Key::enter);
    }
    trial.closeWindow();
}

// The use that brings each file to be read. A file listed here also needs an entry in
// soundFiles(), since seedsOf and tryFile look it up with at(), which throws for an unknown name.
// Its use must really reach the file, or tryFile fails.
const std::map<std::string, void (*)(Trial&)> uses{
    {"FIXSTERN.BEZ", showSkyOfDate},  {"FIXSTERN.DAT", showSkyOfDate}, {"FIXSTERN.LST", makeRiseSetTable},
    {"HILFE_1.TXT", askForHelp},      {"HILFE_2.TXT", showViewerHelp}, {"NEBEL.DAT", showSkyOfDate},
    {"OPTIONEN.MEM", useOptions},     {"ORTE.DAT", usePlaces},         {"ORVANT.FON", showSkyOfDate},
    {"ORVANT_1.CFG", showViewerHelp}, {"ORVANT_2.CFG", runEditor},     {"PLANETEN.DAT", showSkyOfDate},
    {"STANDARD.PAL", editPalette},    {"STERNBLD.BEZ", showSkyOfDate}, {"STERNBLD.SKL", showSkyOfDate},
    {"TDT_UT.DIF", useDeltaT},        {editedText, runEditor},         {scriptFile, playScript},
};

/// A whole demo takes too long for one run, so the script starts from short pieces of them.
std::vector<std::string> seedsOf(const std::string& file) {
    if (file != scriptFile) {
        return {soundFiles().at(file)};
    }
    constexpr std::size_t pieceLength = 160;
    std::vector<std::string> pieces;
    for (const auto& [name, bytes] : soundFiles()) {
        // The cut goes by bytes and may split a line. A demo of 400 bytes gives pieces from 0, 160
        // and 320, the last of them 80 long; the empty script gives none.
        for (std::size_t at = 0; name.ends_with(".PRG") && at < bytes.size(); at += pieceLength) {
            pieces.push_back(bytes.substr(at, pieceLength));
        }
    }
    return pieces;
}

void writeCorpora() {
    for (const auto& [file, use] : uses) {
        std::filesystem::create_directory(file);
        int number = 0;
        for (const std::string& seed : seedsOf(file)) {
            // Binary mode keeps the line ends and other bytes as the package has them.
            std::ofstream(file + "/seed" + std::to_string(++number), std::ios::binary) << seed;
        }
    }
}

void tryFile(const std::string& file, const std::string& bytes) {
    const std::string& sound = soundFiles().at(file);
    // The length of the common beginning, which ends at the first changed byte or at the end of
    // the shorter text.
    const auto soundLength = std::ranges::mismatch(sound, bytes).in1 - sound.begin();
    Trial trial;
    // The added 1 keeps the fraction below 1, so damagedRecord stays below its count, and avoids a
    // division by zero for the empty script. With 99 sound bytes and the first change at offset 50
    // it is 0.5; an unchanged file gives 0.99.
    trial.damageAt = static_cast<double>(soundLength) / static_cast<double>(sound.size() + 1);
    trial.system.disk.contents = soundFiles();
    trial.system.disk.contents[file] = bytes;
    bool wasRead = false;
    trial.system.disk.beforeOperation = [&](MemoryFileSystem::Operation operation, const std::string& path) {
        wasRead |= operation == MemoryFileSystem::Operation::read && path == file;
    };
    try {
        uses.at(file)(trial);
    } catch (const RuntimeError&) {
        // A refusal, which the main program would put on the fatal-error screen.
    }
    // Checked after a refusal too. If a changed menu or key kept the program from opening the
    // file, the fuzzer would otherwise run on without testing anything.
    if (!wasRead) {
        throw std::logic_error("the trial no longer reaches " + file);
    }
}

}  // namespace
}  // namespace orvantis

/// ORV_FUZZ names the file. Without it, the program only makes a corpus folder for each file.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Exiting here comes before any input is tried, so LLVMFuzzerTestOneInput can count on
    // ORV_FUZZ being set.
    if (std::getenv("ORV_FUZZ") == nullptr) {
        orvantis::writeCorpora();
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The string is built from the range, so zero bytes stay in it. An exception that leaves
    // tryFile is caught nowhere here and ends the run as a finding.
    orvantis::tryFile(std::getenv("ORV_FUZZ"), std::string(data, data + size));
    return 0;
}
