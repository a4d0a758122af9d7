// Carrying out the commands of the main level.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "main/menu_command.h"
#include "package/data_directory.h"
#include "package/editor_handoff.h"
#include "package/session.h"
#include "ui/desktop.h"

namespace orvantis {

struct Stay {};
struct ShowChartNow {};
struct Quit {};

struct Present {
    std::string scriptName;
};

struct HandOver {
    Program program;
    std::optional<EditorHandoffFile> editorHandoff;
};

/// What is left for the main loop to do after a command.
using Outcome = std::variant<Stay, ShowChartNow, Present, HandOver, Quit>;

/// A hot spot can ask for what the machine cannot serve; that does nothing, or beeps.
Outcome dispatch(Desktop& desktop, Session& session, MenuCommand command);

}  // namespace orvantis
