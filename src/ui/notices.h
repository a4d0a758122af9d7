// The notice with one button, and the window that asks the user to wait.
#pragma once

#include <string_view>

#include "ui/window.h"

namespace orvantis {

/// The longest line of a notice that the screen shows whole.
inline constexpr int maxNoticeLength = 74;

/// Beeps and shows the lines, which "|" separates, until they are dismissed. A line too long for the screen
/// loses its middle.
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
