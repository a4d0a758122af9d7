// The keys and values of the script command OPTION.
#pragma once

#include "viewer/script_command.h"
#include "viewer/script_words.h"

namespace orvantis {

/// The first argument is the key. An empty function for a syntax error.
OptionChange parseOptionChange(const ScriptArguments& arguments);

}  // namespace orvantis
