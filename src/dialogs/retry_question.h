// The question after a failed step with a file or a printer: try again, or give up.
#pragma once

#include <functional>
#include <string>

#include "platform/lock_wait.h"
#include "ui/desktop.h"

namespace orvantis {

/// Runs the step until it succeeds, as long as the user asks for another try after each failure: an error of
/// the disk or the printer, or a `FileInUse`, said in the words that the user knows. Returns false if the
/// user has given up.
bool retrying(Desktop& desktop, const std::function<void()>& step);

}  // namespace orvantis
