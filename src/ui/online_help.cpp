/*
 * Shows the help page for the desktop's current topic, or a short message if there is none, and
 * puts a title line over the status row meanwhile. It does not change the topic.
 */
#include "ui/online_help.h"

#include "package/help_files.h"
#include "text/strings.h"
#include "ui/message_box.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

MessageBox helpPage(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Addresses are compared, not texts, so a later line equal to the first still gets its
        // bar.
        text += concat(&line == &lines.front() ? "" : "|", line);
    }
    const int count = static_cast<int>(lines.size());
    const int top = (textRows - count) / 2;
    // 15 lines on 25 rows give rows 5 to 21: the text, the separator and the button.
    return {.style = TextStyle::clip,
            .text = text,
            .interior = {top, 5, top + count + 1, 76},
            .buttons = {closeWindowLabel}};
}

}  // namespace

void showOnlineHelp(Desktop& desktop) {
    // Read before anything is drawn, so a failure here leaves the screen as it was.
    const std::string file = desktop.machine.files.read(helpTopicFile);
    const SavedScreenRect savedRow(desktop.text(), {statusRow, 1, statusRow, textColumns});
    drawTitleLine(desktop, dialogColours);
    if (desktop.helpTopic == noHelpTopic) {
        desktop.machine.beep();
        runMessageBox(desktop, {.text = std::string("ONLINE-Hilfe nicht verfügbar !"_cp),
                                .interior = {12, 20, 14, 60},
                                .buttons = {closeWindowLabel}});
    } else {
        runMessageBox(desktop, helpPage(decodeHelpTopic(file, desktop.helpTopic)));
    }
}

}  // namespace orvantis
