// ORVANT_2.CFG, by which the main program tells the editor launcher what to run on which file.
// Its two lines are paths, in the host's encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace orvantis {

inline constexpr std::string_view editorHandoffFile = "ORVANT_2.CFG";

/// Stands for the host's editor: $VISUAL, else $EDITOR, else `editor` on the PATH.
inline constexpr std::string_view defaultEditorPath = "C:\\MSDOS\\EDIT.COM";

struct EditorHandoffFile {
    std::string editorPath;  ///< The user's setting. It ends at a comma.
    std::string filePath;    ///< Empty in a file that the user has written, with one line only.
};

EditorHandoffFile decodeEditorHandoff(std::string_view bytes);
std::string encodeEditorHandoff(const EditorHandoffFile& handoff);

/// Without the file: the default editor, and nothing to edit.
EditorHandoffFile loadEditorHandoff(const Machine& machine);
void saveEditorHandoff(Machine& machine, const EditorHandoffFile& handoff);

struct EditorCommand {
    std::vector<std::string> arguments;  ///< The file's path is still to be added.
    bool speaksUtf8 = false;  ///< The host's editor does; one that the user names gets the file as it is.
};

/// Nothing if the editor is not found.
std::optional<EditorCommand> findEditor(const Machine& machine, std::string_view editorPath);

}  // namespace orvantis
