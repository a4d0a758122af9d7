/*
 * Finds files in the data directory by mask, lets the user choose one from a sorted list, and
 * first settles what would make a choice pointless, such as no files or too many. Names stay in
 * the host's encoding while they are used to reach files; code page forms are made for sorting,
 * display and the palette setting. Preparing the editor is a separate step, which takes the chosen
 * name and returns the data to hand over without starting anything.
 */
#include "dialogs/file_lists.h"

#include <functional>

#include "package/data_directory.h"
#include "text/german.h"
#include "text/strings.h"
#include "ui/list_box.h"
#include "ui/notices.h"

namespace orvantis {
namespace {

constexpr std::size_t maxListedFiles = 500;

std::vector<std::string> findDataFiles(const Machine& machine, std::string_view mask) {
    return machine.files.find(dataPath(machine.system, mask));
}

/// The names are the host's. The list shows as much of each as fits, and a choice is returned whole.
std::optional<std::string> pickFile(Desktop& desktop, std::string_view title, std::string_view okText,
                                    const std::vector<std::string>& names) {
    std::vector<NameListEntry> fileNameList;
    for (const std::string& name : names) {
        // The entry's number is the index in names, and the sort carries it along: if entry 1
        // comes first, row 0 of the list returns names[1]. The text shown could not serve for
        // that, as the conversion may have changed it.
        fileNameList.push_back({fileNameList.size(), upperCaseGerman(toCodePage(name))});
    }
    sortNameList(fileNameList);

    std::vector<std::string> lines;
    for (const NameListEntry& entry : fileNameList) {
        lines.push_back(padLeft(toCodePage(names[entry.number]), 14));
    }
    const std::optional<std::size_t> index =
        pickFromList(desktop, {.title = title, .okText = okText, .width = 15}, lines);
    return index ? std::optional(names[fileNameList[*index].number]) : std::nullopt;
}

std::optional<std::string> withoutAnyFile(Desktop& desktop, FilePurpose purpose) {
    switch (purpose) {
        case FilePurpose::editScript: return "KEINNAME.PRG";
        case FilePurpose::editTable:
            showMessageWindow(desktop, "Tabellen (*.EPH) wurden nicht gefunden !");
            break;
        case FilePurpose::startScript: desktop.machine.beep(); break;
    }
    return std::nullopt;
}

/// Whether the name comes back unchanged from the options file, which keeps it between double quotes.
bool fitsOptionsFile(const std::string& name) {
    // A character that the code page lacks does not survive the way there and back, so the
    // comparison fails. A quote or a line break would end the quoted value early.
    return toUtf8(toCodePage(name)) == name && name.find_first_of("\"\r\n") == std::string::npos;
}

/// A path that the user can type: whole, or from "~" where the whole would not fit in the room.
std::string pathToType(const System& system, std::string path, int room) {
    const std::string home = system.environment("HOME");
    // The slash keeps a HOME of /home/ab from matching /home/abc/x, while /home/ab/x becomes ~/x.
    // An empty HOME is excluded, for then the slash alone would match an absolute path.
    if (lengthOf(toCodePage(path)) > room && !home.empty() && path.starts_with(home + '/')) {
        path.replace(0, home.size(), "~");
    }
    return toCodePage(path);
}

/// Names where the editor is chosen: VISUAL, unless the user has named one in the file, and the file.
std::string editorNotFound(const Machine& machine, std::string_view editorPath) {
    constexpr std::string_view lineStart = " ";
    constexpr std::string_view lineEnd = " ändern ! "_cp;
    // The room is what the part after the bar has left beside its fixed text of 1 + 10 characters.
    const std::string setting =
        pathToType(machine.system, machine.files.hostPath(dataPath(machine.system, editorHandoffFile)),
                   maxNoticeLength - lengthOf(lineStart) - lengthOf(lineEnd));
    // VISUAL is named just when the file holds the default editor, compared without regard to
    // ASCII case.
    const bool hostEditor = upperCaseAscii(editorPath) == defaultEditorPath;
    return concat(" Editor nicht gefunden; bitte ", hostEditor ? "VISUAL oder " : "", "|", lineStart, setting,
                  lineEnd);
}

}  // namespace

std::optional<std::string> chooseFileToEditOrStart(Desktop& desktop, FilePurpose purpose) {
    const Machine& machine = desktop.machine;
    if (!requireFile(desktop, programFileName(machine.system, Program::editorLauncher))) {
        return std::nullopt;
    }

    const bool tables = purpose == FilePurpose::editTable;
    const std::vector<std::string> names = findDataFiles(machine, tables ? "*.EPH" : "*.PRG");
    if (names.empty()) {
        return withoutAnyFile(desktop, purpose);
    }
    if (names.size() == 1) {
        return names.front();
    }
    // Exactly 500 names are still listed; more are refused as a whole instead of being cut off.
    if (names.size() > maxListedFiles) {
        showMessageWindow(desktop, " Die zulässige Anzahl editierbarer Dateien wurde überschritten !"_cp);
        return std::nullopt;
    }
    return pickFile(desktop, tables ? "T A B E L L E" : "P R Ä S E N T A T I O N"_cp,
                    purpose == FilePurpose::startScript ? "Starten" : "Bearbeiten", names);
}

std::optional<EditorHandoffFile> prepareEditorHandoff(Desktop& desktop, std::string_view fileName) {
    const Machine& machine = desktop.machine;
    const std::string editorPath = loadEditorHandoff(machine).editorPath;
    if (!findEditor(machine, editorPath)) {
        showMessageWindow(desktop, editorNotFound(machine, editorPath));
        return std::nullopt;
    }
    // The editor path goes on as it was loaded; the search above merely tests that the editor can
    // be found.
    return EditorHandoffFile{.editorPath = editorPath, .filePath = dataPath(machine.system, fileName)};
}

void choosePaletteFile(Desktop& desktop, std::string& paletteFile) {
    std::vector<std::string> names = findDataFiles(desktop.machine, "*.PAL");
    // Filtering comes first, so the empty list and the limit concern the names that can be
    // offered. The setting changes only if one of them is picked.
    std::erase_if(names, std::not_fn(fitsOptionsFile));
    if (names.empty()) {
        desktop.machine.beep();
    } else if (names.size() > maxListedFiles) {
        showMessageWindow(desktop, " Die zulässige Anzahl aktivierbarer Dateien wurde überschritten !"_cp);
    } else if (const auto name = pickFile(desktop, "F A R B P A L E T T E", "Aktivieren", names)) {
        paletteFile = toCodePage(*name);
    }
}

}  // namespace orvantis
