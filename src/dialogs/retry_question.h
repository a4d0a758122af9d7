// The question after a failed step with a file or a printer: try again, or give up.
#pragma once

#include <string>

#include "platform/runtime_error.h"
#include "ui/desktop.h"

namespace orvantis {

/// Returns whether the user wants another try.
bool askToRetry(Desktop& desktop, const std::string& message);

/// Says what has failed in the words that the user knows from the printer and the disk.
bool askToRetry(Desktop& desktop, const RuntimeError& error);

}  // namespace orvantis
