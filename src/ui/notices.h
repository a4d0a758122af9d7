// The notice with one button, and the window that asks the user to wait.
#pragma once

#include <string_view>

#include "ui/window.h"

namespace orvantis {

/// Beeps and shows one line until it is dismissed. A line too long for the screen loses its middle.
void showMessageWindow(Desktop& desktop, std::string_view text);

/// Returns whether a file of the current directory exists, and tells the user if it does not.
bool requireFile(Desktop& desktop, std::string_view name);

enum class WaitReason { computing, sorting, updating, transforming };

/// Shown for a scope.
class WaitWindow {
public:
    WaitWindow(Desktop& desktop, WaitReason reason);

    /// Waits long enough for the user to see that something has happened.
    void linger() const;

private:
    Window window_;
};

}  // namespace orvantis
