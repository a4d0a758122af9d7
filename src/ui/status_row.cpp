/*
 * Writes the bottom row of the screen in its several forms and keeps the help topic in step with
 * the line of help shown. The title line and the help mark change only the cells, not the topic.
 */
#include "ui/status_row.h"

#include "product/version.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::string_view helpMark = "  F1=Hilfe";
constexpr TextPos rowStart{statusRow, 1};
constexpr TextColours blackOnGrey{Colour::black, Colour::lightGrey};

TextColours rowColours(const Desktop& desktop, Colour fore, TextColours monochrome = blackOnGrey) {
    // On a monochrome screen the wanted foreground is dropped for a fixed pair.
    return hasColourText(desktop.screenMode) ? TextColours{fore, Colour::cyan} : monochrome;
}

std::string_view functionKeys(ScreenMode screenMode) {
    if (screenMode == ScreenMode::text) {
        // The dashes are as long as the names they replace, so the other keys keep their columns.
        return "F2=Editor  --------------  F4=Kalender  F5=Systemzeit  ----------  ";
    }
    // Relies on the order of the screen modes.
    if (screenMode < ScreenMode::vga) {
        return "F2=Editor  F3=Grafikebene  F4=Kalender  F5=Systemzeit  ----------  ";
    }
    return "F2=Editor  F3=Grafikebene  F4=Kalender  F5=Systemzeit  F6=Palette  ";
}

}  // namespace

void showStatusHelp(Desktop& desktop, StatusHelp help) {
    const TextPos next =
        desktop.text().write(rowStart, concat(helpMark, " │ "_cp), rowColours(desktop, Colour::black));
    // The mark and the divider take 13 cells, so the text is fitted from column 14 to the row's
    // end, which wipes a longer one before it.
    desktop.text().write(next, fitTo(help.text, textColumns - next.col + 1),
                         rowColours(desktop, Colour::white));
    desktop.helpTopic = help.helpTopic;
}

void showFunctionKeyLine(Desktop& desktop) {
    showStatusHelp(desktop, {functionKeys(desktop.screenMode), generalHelpTopic});
}

void drawTitleLine(Desktop& desktop, TextColours monochromeColours) {
    desktop.text().write(rowStart, padRight(concat(" ", productTitle), textColumns),
                         rowColours(desktop, Colour::darkGrey, monochromeColours));
}

void drawHelpMark(Desktop& desktop, bool available) {
    // Without colours a greyed mark would look like a working one, so it is blanked instead.
    const bool shown = available || hasColourText(desktop.screenMode);
    desktop.text().write(rowStart, fitTo(shown ? helpMark : "", lengthOf(helpMark)),
                         rowColours(desktop, available ? Colour::black : Colour::darkGrey));
}

}  // namespace orvantis
