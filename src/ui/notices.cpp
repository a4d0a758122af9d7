/*
 * Tells the user something in a centred box with one button, or in a window that stays up without
 * input while work goes on. Notices are shortened and measured line by line, then handed to the
 * message box, which returns once they are dismissed.
 */
#include "ui/notices.h"

#include <algorithm>

#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

// A narrower box has no room for its button.
constexpr int minNoticeLength = 24;

/// The ends of a notice say what happened and to which file; a long directory in between matters least.
std::string shortenedInTheMiddle(std::string_view text) {
    if (lengthOf(text) <= maxNoticeLength) {
        return std::string(text);
    }
    constexpr std::string_view ellipsis = "...";
    constexpr int head = 24;
    constexpr int tail = maxNoticeLength - head - lengthOf(ellipsis);
    // The tail is 74 - 24 - 3 = 47 characters. A line of 100 keeps its first 24 and last 47 and
    // loses 29.
    return concat(cutTo(text, head), ellipsis, text.substr(text.size() - tail));
}

std::string_view textOf(WaitReason reason) {
    switch (reason) {
        case WaitReason::sorting: return "Datei wird sortiert, bitte warten Sie !";
        case WaitReason::updating: return "Datei wird aktualisiert, bitte warten Sie!";
        case WaitReason::transforming: return "Koordinatentransformation, bitte warten Sie!";
        // Leaves the switch for the text at the end, which also serves as the fallback.
        case WaitReason::computing: break;
    }
    return "Daten werden berechnet, bitte warten Sie !";
}

}  // namespace

void showMessageWindow(Desktop& desktop, std::string_view text) {
    desktop.machine.beep();
    // Lasts until the function returns, so the mark is greyed for as long as the box is up.
    const GreyedHelpMark greyed(desktop);
    std::string lines;
    int width = minNoticeLength;
    int height = 0;
    for (const std::string_view line : split(text, '|')) {
        const std::string shown = shortenedInTheMiddle(line);
        // The height is counted in the same step, so the first line gets no bar before it.
        lines += concat(height++ == 0 ? "" : "|", shown);
        width = std::max(width, lengthOf(shown));
    }
    // Below the lines, a separator and the button.
    const int top = 5;
    const int left = (windowLimits.width() - width) / 2;
    // One line gives rows 5 to 7, just the three that the message box needs at least.
    runMessageBox(desktop, {.text = lines,
                            .interior = {top, left, top + height + 1, textColumns - left},
                            .buttons = {closeWindowLabel}});
}

bool requireFile(Desktop& desktop, std::string_view name) {
    const bool exists = desktop.machine.files.exists(name);
    if (!exists) {
        showMessageWindow(desktop, concat("Die Datei ", name, " wurde nicht gefunden !"));
    }
    return exists;
}

WaitWindow::WaitWindow(Desktop& desktop, WaitReason reason) : window_(desktop, {.interior = {4, 4, 6, 52}}) {
    // The second of three rows, so the text stands in the middle.
    window_.moveTextCursor({2, 1});
    window_.writeWindowText(TextStyle::centre, textOf(reason));
}

void WaitWindow::linger() const {
    window_.desktop().machine.input.pauseTenths(5);
}

}  // namespace orvantis
