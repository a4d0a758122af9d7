/*
 * Keeps the two-line file that passes an editor and a file path between programs, and turns an
 * editor setting into a command that can be run. The default path is never searched for as such:
 * findEditor recognises it and asks the host's environment instead. Any other path is translated
 * by hostPath and looked up directly.
 */
#include "package/editor_handoff.h"

#include "package/data_directory.h"
#include "package/text_file.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// The variables may hold options after the program, as in "code --wait". No shell reads them.
std::optional<EditorCommand> hostEditorFrom(const System& system, const std::string& setting) {
    std::vector<std::string> words{setting};
    // The whole setting is tried as one program first, so that a path with spaces in it is not
    // torn apart. Only if that fails is it split: "code  --wait" gives "code" and "--wait", and
    // the empty word between the two spaces is dropped.
    if (!system.findProgram(setting)) {
        words.clear();
        for (const std::string_view word : split(setting, ' ')) {
            if (!word.empty()) {
                words.emplace_back(word);
            }
        }
    }
    // A setting that is empty or all spaces can leave no words, and front() must not be called
    // then.
    const std::optional<std::string> program =
        words.empty() ? std::nullopt : system.findProgram(words.front());
    if (!program) {
        return std::nullopt;
    }
    // Only the program's name gives way to the path that was found; the options after it keep
    // their order.
    words.front() = *program;
    return EditorCommand{.arguments = words, .speaksUtf8 = true};
}

std::optional<EditorCommand> findHostEditor(const System& system) {
    for (const std::string& setting :
         {system.environment("VISUAL"), system.environment("EDITOR"), std::string("editor")}) {
        // A variable that names a program which cannot be found does not end the search; the next
        // candidate gets its turn.
        if (auto command = hostEditorFrom(system, setting)) {
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace

EditorHandoffFile decodeEditorHandoff(std::string_view bytes) {
    // A file that the user has emptied names no editor, and then the user is asked to name one.
    ItemReader items(bytes, editorHandoffFile);
    const std::vector<std::string> lines = splitLines(bytes);
    // The second path is taken as a whole line and not as an item, because an item of text ends at
    // a comma and a file's path may contain one.
    return {.editorPath = items.atEnd() ? "" : items.text(), .filePath = lines.size() > 1 ? lines[1] : ""};
}

std::string encodeEditorHandoff(const EditorHandoffFile& handoff) {
    return joinLines({handoff.editorPath, handoff.filePath});
}

EditorHandoffFile loadEditorHandoff(const Machine& machine) {
    const std::string path = dataPath(machine.system, editorHandoffFile);
    if (!machine.files.exists(path)) {
        return {.editorPath = std::string(defaultEditorPath)};
    }
    return decodeEditorHandoff(machine.files.read(path));
}

void saveEditorHandoff(Machine& machine, const EditorHandoffFile& handoff) {
    machine.files.replace(dataPath(machine.system, editorHandoffFile), encodeEditorHandoff(handoff));
}

std::optional<EditorCommand> findEditor(const Machine& machine, std::string_view editorPath) {
    // Case does not matter here, so "c:\msdos\edit.com" is recognised too. The constant itself
    // must stay in capitals for the comparison to hold.
    if (upperCaseAscii(editorPath) == defaultEditorPath) {
        return findHostEditor(machine.system);
    }
    const std::optional<std::string> program = machine.system.findProgram(machine.files.hostPath(editorPath));
    if (!program) {
        return std::nullopt;
    }
    // The setting is not split into words on this branch, so the command starts with a single
    // argument, and speaksUtf8 keeps its default of false.
    return EditorCommand{.arguments = {*program}};
}

}  // namespace orvantis
