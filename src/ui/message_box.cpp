/*
 * Shows a text above a row of buttons and waits until one is chosen. The labels and the gap
 * between them are settled before a window is opened, so a box that is too small leaves the screen
 * untouched. Buttons are numbered from 1 in label order, which leaves 0 for no choice.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <vector>

#include "text/strings.h"
#include "ui/dialog_event.h"

namespace orvantis {
namespace {

using Labels = std::vector<std::string_view>;

// One row each for text, separator and buttons.
constexpr int minHeight = 3;
constexpr int minGap = 3;

Labels labelsOf(const MessageBox& box) {
    const Labels labels(box.buttons.begin(), std::ranges::find(box.buttons, std::string_view()));
    return labels.empty() ? Labels{"OK"} : labels;
}

int buttonWidth(std::string_view label) {
    return lengthOf("<  >") + lengthOf(label);
}

/// The space before, between and after the buttons.
int gapBetween(const Labels& labels, int width) {
    for (const std::string_view label : labels) {
        width -= buttonWidth(label);
    }
    // In 40 columns, OK and Cancel take 6 and 10, leaving 24 for three gaps of 8. Labels that are
    // too wide give a gap below the minimum, and the box is refused.
    return width / (static_cast<int>(labels.size()) + 1);
}

int cancelButton(const Labels& labels) {
    const auto found = std::find_if(labels.rbegin(), labels.rend(),
                                    [](std::string_view label) { return upperCaseAscii(label) == "CANCEL"; });
    // Counting back from the reversed end gives a number from 1: Cancel as the second of two
    // yields 2. With no match the difference is 0.
    return static_cast<int>(labels.rend() - found);
}

int awaitButton(Window& window, const Labels& labels) {
    using Kind = DialogEvent::Kind;
    const int count = static_cast<int>(labels.size());
    int current = 1;
    while (true) {
        window.changeButtonState(current, true);
        const DialogEvent event = waitForDialogEvent(window, {.button = current});
        // The mark is taken off before the event can move to another button.
        window.changeButtonState(current, false);
        switch (event.kind) {
            case Kind::button: return event.number;
            case Kind::enter:
            case Kind::space: return current;
            case Kind::escape: return cancelButton(labels);
            case Kind::tab: current = current == count ? 1 : current + 1; break;
            case Kind::shiftTab: current = current == 1 ? count : current - 1; break;
            default: break;
        }
    }
}

}  // namespace

int runMessageBox(Desktop& desktop, const MessageBox& box) {
    const Labels labels = labelsOf(box);
    const int gap = gapBetween(labels, box.interior.width());
    if (gap < minGap || box.interior.height() < minHeight) {
        return 0;
    }
    Window window(desktop, {.interior = box.interior});
    if (!window.isOpen()) {
        return 0;
    }
    window.drawSeparatorLine(window.getWindowHeight() - 1);
    for (const std::string_view line : split(box.text, '|')) {
        window.writeWindowText(box.style, line);
    }
    int number = 0;
    int col = gap + 1;
    for (const std::string_view label : labels) {
        window.addButton(++number, {.text = std::string(label), .at = {window.getWindowHeight(), col}});
        // With the gap of 8 from above, the buttons begin at columns 9 and 23.
        col += buttonWidth(label) + gap;
    }
    return awaitButton(window, labels);
}

}  // namespace orvantis
