// Picking a script, a table or a palette from the data directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "package/editor_handoff.h"
#include "ui/desktop.h"

namespace orvantis {

enum class FilePurpose { editScript, editTable, startScript };

/// The file's bare name in the host's encoding. An only file is taken without asking, and with no script to
/// edit the name is that of a new one. The user has been told of whatever stood in the way.
std::optional<std::string> chooseFileToEditOrStart(Desktop& desktop, FilePurpose purpose);

/// What the editor launcher needs for that file; nothing, after a notice, if the editor is not found.
std::optional<EditorHandoffFile> prepareEditorHandoff(Desktop& desktop, std::string_view fileName);

/// `paletteFile` is in the code page, so only files whose names can be written in it are offered.
void choosePaletteFile(Desktop& desktop, std::string& paletteFile);

}  // namespace orvantis
