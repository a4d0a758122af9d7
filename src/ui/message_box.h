// A few lines of text with up to three buttons.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/code_page.h"
#include "ui/window.h"

namespace orvantis {

inline constexpr std::string_view closeWindowLabel = "Fenster schließen"_cp;

struct MessageBox {
    TextStyle style = TextStyle::centre;
    std::string text;  ///< "|" separates the lines.
    TextRect interior;
    std::array<std::string_view, 3> buttons;  ///< Up to the first empty one; none at all means "OK".
};

/// The button chosen, from 1. Esc gives that of a button "Cancel" or else 0, as does a box that does not fit.
int runMessageBox(Desktop& desktop, const MessageBox& box);

}  // namespace orvantis
