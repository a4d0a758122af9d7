#include "subprograms/editor_launcher.h"

#include <algorithm>

#include "package/editor_handoff.h"
#include "package/text_file.h"
#include "platform/runtime_error.h"
#include "platform/shared_file.h"
#include "subprograms/subprogram.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view charactersReplaced = "Einige Zeichen wurden durch \"?\" ersetzt !";

/// How the editor ends is its own business.
void runEditor(Machine& machine, std::vector<std::string> arguments, const std::string& path) {
    // Editors take a word that begins with one of these for an option or a command.
    arguments.push_back(path.starts_with('-') || path.starts_with('+') ? "./" + path : path);
    machine.host.suspend();
    machine.system.run({.arguments = arguments});
    machine.host.resume();
}

/// Shows the notice until the user answers, and returns it as a line for stderr.
std::string notify(Machine& machine, std::string_view headline, const std::string& detail) {
    TextScreen& screen = machine.screen.text;
    screen.write({1, 1}, headline, {.fore = Colour::white});
    const std::string text = toCodePage(detail);
    int row = 3;
    for (std::size_t start = 0; start < text.size(); start += textColumns) {
        screen.write({row++, 1}, text.substr(start, textColumns), {});
    }
    screen.write({row + 1, 1}, "Weiter mit einer Taste...", {});
    try {
        machine.input.waitForKeyOrPress();
    } catch (const ShutdownRequest&) {
        // Then stderr is the only place left to say it. The request comes again at the next wait.
    }
    return concat(toUtf8(headline), ' ', detail);
}

std::string notifyOfKeptCopy(Machine& machine, std::string_view headline, const std::string& copyPath) {
    return notify(machine, headline, "Der bearbeitete Text bleibt erhalten in " + copyPath);
}

/// A copy that an earlier failure has left holds the user's work, and is not touched; nor is a link, which
/// would lead the copy elsewhere.
std::string unusedCopyPath(const Files& files, const std::string& path) {
    std::string copyPath = path + ".txt";
    for (int number = 2; files.isTaken(copyPath); ++number) {
        copyPath = concat(path, '.', std::to_string(number), ".txt");
    }
    return copyPath;
}

std::string toHostText(std::string_view bytes) {
    std::string text;
    for (const std::string& line : splitLines(bytes)) {
        text += toUtf8(line) + '\n';
    }
    return text;
}

std::string fromHostText(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    return joinLines(splitLines(toCodePage(text)));
}

/// The copy is removed only when the file holds all that the copy does. Only a file of the user's own is
/// taken back: in a directory that others may write, one of theirs, or a link to anything, may have been
/// put in the copy's place.
std::string takeCopyBack(Machine& machine, const std::string& path, const std::string& copyPath,
                         const std::string& textBefore) {
    try {
        const std::string text = machine.files.readEntry(copyPath, Owner::thisUser);
        if (text != textBefore) {
            const std::string bytes = fromHostText(text);
            SharedFile(machine, path).replace(bytes);
            if (std::ranges::count(bytes, '?') > std::ranges::count(text, '?')) {
                return notifyOfKeptCopy(machine, charactersReplaced, copyPath);
            }
        }
    } catch (const RuntimeError&) {
        if (!machine.files.exists(copyPath)) {
            throw;
        }
        return notifyOfKeptCopy(machine, accessDenied, copyPath);
    }
    machine.files.remove(copyPath);
    return {};
}

/// The copy is no more open to others than the file, even before it holds the text.
void writeCopy(Files& files, const std::string& path, const std::string& copyPath, const std::string& text) {
    if (files.exists(path)) {
        files.copy(path, copyPath);
    }
    try {
        files.write(copyPath, text);
    } catch (const RuntimeError&) {
        files.discard(copyPath);
        throw;
    }
}

std::string editConvertedCopy(Machine& machine, const EditorCommand& editor, const std::string& path) {
    const std::string copyPath = unusedCopyPath(machine.files, path);
    std::string text;
    try {
        text = machine.files.exists(path) ? toHostText(machine.files.read(path)) : "";
        writeCopy(machine.files, path, copyPath, text);
    } catch (const RuntimeError& error) {
        return notify(machine, accessDenied, error.what());
    }
    runEditor(machine, editor.arguments, copyPath);
    return takeCopyBack(machine, path, copyPath, text);
}

std::string launchEditor(Machine& machine, const std::vector<std::string>& arguments) {
    // A Ctrl+C that came with the hand-over asks this program to end as well, before it starts an editor.
    machine.input.pauseUntil(atOnce);
    EditorHandoffFile handoff = loadEditorHandoff(machine);
    if (!arguments.empty()) {
        handoff.filePath = arguments.front();
    }
    const std::optional<EditorCommand> editor = findEditor(machine, handoff.editorPath);
    if (!editor || handoff.filePath.empty()) {
        return {};
    }
    const std::string path = machine.files.hostPath(handoff.filePath);
    if (editor->speaksUtf8) {
        return editConvertedCopy(machine, *editor, path);
    }
    runEditor(machine, editor->arguments, path);
    return {};
}

}  // namespace

ProgramEnd runEditorLauncherProgram(Machine& machine, const std::vector<std::string>& arguments) {
    return runSubprogram(machine, [&](Machine& onIt) { return launchEditor(onIt, arguments); });
}

ProgramEnd runEditorLauncherProgram(Machine& machine) {
    return runEditorLauncherProgram(machine, {});
}

}  // namespace orvantis
