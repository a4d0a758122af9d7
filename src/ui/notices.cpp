#include "ui/notices.h"

#include <algorithm>

#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

// A longer line would push the frame off the screen, and a narrower box has no room for its button.
constexpr int maxNoticeLength = 74;
constexpr int minNoticeLength = 24;

/// The ends of a notice say what happened and to which file; a long directory in between matters least.
std::string shortenedInTheMiddle(std::string_view text) {
    if (lengthOf(text) <= maxNoticeLength) {
        return std::string(text);
    }
    constexpr std::string_view ellipsis = "...";
    constexpr int head = 24;
    constexpr int tail = maxNoticeLength - head - lengthOf(ellipsis);
    return concat(cutTo(text, head), ellipsis, text.substr(text.size() - tail));
}

std::string_view textOf(WaitReason reason) {
    switch (reason) {
        case WaitReason::sorting: return "Datei wird sortiert, bitte warten Sie !";
        case WaitReason::updating: return "Datei wird aktualisiert, bitte warten Sie!";
        case WaitReason::transforming: return "Koordinatentransformation, bitte warten Sie!";
        case WaitReason::computing: break;
    }
    return "Daten werden berechnet, bitte warten Sie !";
}

}  // namespace

void showMessageWindow(Desktop& desktop, std::string_view text) {
    desktop.machine.beep();
    const GreyedHelpMark greyed(desktop);
    const std::string line = shortenedInTheMiddle(text);
    const int left = (windowLimits.width() - std::max(lengthOf(line), minNoticeLength)) / 2;
    runMessageBox(
        desktop, {.text = line, .interior = {5, left, 7, textColumns - left}, .buttons = {closeWindowLabel}});
}

bool requireFile(Desktop& desktop, std::string_view name) {
    const bool exists = desktop.machine.files.exists(name);
    if (!exists) {
        showMessageWindow(desktop, concat("Die Datei ", name, " wurde nicht gefunden !"));
    }
    return exists;
}

WaitWindow::WaitWindow(Desktop& desktop, WaitReason reason) : window_(desktop, {.interior = {4, 4, 6, 52}}) {
    window_.moveTextCursor({2, 1});
    window_.writeWindowText(TextStyle::centre, textOf(reason));
}

void WaitWindow::linger() const {
    window_.desktop().machine.input.pauseTenths(5);
}

}  // namespace orvantis
