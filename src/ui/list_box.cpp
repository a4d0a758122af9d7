/*
 * Shows a list in a window and lets the user pick one entry or cancel. ListDialog repeats draw,
 * waitForDialogEvent and handle until the outcome is decided; moves change the current and the
 * first shown item, and the next draw puts them on the screen. The focus is on the OK or the
 * escape button, and only the former lets keys move through the list. A window that could not be
 * opened delivers escape, so the pick counts as cancelled.
 */
#include "ui/list_box.h"

#include <algorithm>
#include <utility>

#include "text/numbers.h"
#include "text/strings.h"
#include "ui/dialog_event.h"
#include "ui/online_help.h"

namespace orvantis {
namespace {

using Kind = DialogEvent::Kind;

constexpr int minWidth = 14;
constexpr int maxWidth = 55;
constexpr int pageLines = 12;
// Equals the span of the scroll bar added below, rows 2 to 13 without the two arrows.
constexpr int thumbPositions = 10;
constexpr std::chrono::milliseconds doubleClickTime{500};
constexpr TextColours cursorColours{dialogColours.back, dialogColours.fore};

/// The numbers of the buttons.
enum Element { scrollBar, okButton, escapeButton, topEdge, lines, bottomEdge };

enum class Outcome { undecided, chosen, cancelled };

WindowLayout layoutOf(std::string_view title, int width) {
    // Centres the box on column 40: width 20 gives 40 - 17 = 23 on the left and 57 on the right.
    const int left = roundToInt(40 - (width + 14) / 2.0);
    return {.interior = {5, left, 21, left + width + 14}, .title = std::string(title)};
}

class ListDialog {
public:
    ListDialog(Desktop& desktop, const ListBox& box, std::span<const std::string> items)
        : desktop_(desktop),
          items_(items),
          count_(static_cast<int>(items.size())),
          width_(std::clamp(box.width, minWidth, maxWidth)),
          okHotKey_(hotKeyOf(box.okText, box.okHotKeyPos)),
          window_(desktop, layoutOf(box.title, width_)) {
        constexpr ButtonType area = ButtonType::area;
        window_.drawInnerBox({1, 6, 14, width_ + 10});
        window_.drawSeparatorLine(16);
        window_.addButton(
            scrollBar,
            {.type = ButtonType::verticalScrollBar, .at = {2, width_ + 10}, .to = {13, width_ + 10}});
        window_.addButton(okButton,
                          {.text = std::string(box.okText), .hotKeyPos = box.okHotKeyPos, .at = {17, 3}});
        window_.addButton(escapeButton, {.text = "E S C", .hotKeyPos = 1, .at = {17, width_ + 5}});
        window_.addButton(topEdge, {.type = area, .at = {1, 8}, .to = {1, width_ + 8}, .repeats = true});
        window_.addButton(lines, {.type = area, .at = {2, 7}, .to = {13, width_ + 9}});
        window_.addButton(bottomEdge, {.type = area, .at = {14, 8}, .to = {14, width_ + 8}, .repeats = true});
    }

    std::optional<std::size_t> run() {
        Outcome outcome = Outcome::undecided;
        while (outcome == Outcome::undecided) {
            draw();
            outcome = handle(waitForDialogEvent(window_, {.button = focus_}));
        }
        return outcome == Outcome::chosen ? std::optional<std::size_t>(current_) : std::nullopt;
    }

private:
    struct Click {
        int item;
        TimePoint time;
    };

    void draw() {
        // A list longer than a page fills all the lines, since first_ goes no further than count_
        // - pageLines, so no old line has to be blanked.
        for (int item = first_; item < std::min(first_ + pageLines, count_); ++item) {
            window_.setTextColours(item == current_ && focus_ == okButton ? cursorColours : dialogColours);
            window_.writeAt({item - first_ + 2, 8}, fitTo(items_[item], width_ + 1));
        }
        window_.setTextColours(dialogColours);
        // The first item is set to the top; of 40 items the twentieth gives 20 * 10 / 40 = 5 and
        // the last one 10.
        window_.moveThumb(scrollBar,
                          current_ == 0 ? 1 : roundToInt((current_ + 1.0) * thumbPositions / count_));
        window_.changeButtonState(okButton, focus_ == okButton);
        window_.changeButtonState(escapeButton, focus_ == escapeButton);
    }

    Outcome handle(const DialogEvent& event) {
        switch (event.kind) {
            case Kind::button: return handleButton(event);
            case Kind::hotKey: return handleHotKey(event.letter);
            case Kind::enter:
            case Kind::space: return focus_ == okButton ? Outcome::chosen : Outcome::cancelled;
            case Kind::escape: return Outcome::cancelled;
            case Kind::tab:
            case Kind::shiftTab: focus_ = focus_ == okButton ? escapeButton : okButton; break;
            case Kind::help: showOnlineHelp(desktop_); break;
            default:
                if (focus_ == okButton) {
                    navigate(event.kind);
                }
        }
        return Outcome::undecided;
    }

    Outcome handleHotKey(char letter) {
        // E belongs to the button "E S C". If the OK label uses E as well, OK wins.
        if (letter != okHotKey_ && letter != 'E') {
            return Outcome::undecided;
        }
        desktop_.machine.input.waitForAltRelease();
        return letter == okHotKey_ ? Outcome::chosen : Outcome::cancelled;
    }

    Outcome handleButton(const DialogEvent& event) {
        focus_ = okButton;
        switch (static_cast<Element>(event.number)) {
            case okButton: return Outcome::chosen;
            case escapeButton: return Outcome::cancelled;
            case lines: return clickItem(first_ + event.inArea.row - 1);
            case scrollBar: moveTo(itemAtScrollPosition(event.scrollPosition)); break;
            case topEdge: moveTo(current_ - 1); break;
            case bottomEdge: moveTo(current_ + 1); break;
        }
        return Outcome::undecided;
    }

    Outcome clickItem(int item) {
        const TimePoint now = desktop_.machine.host.now();
        const std::optional<Click> former = std::exchange(lastClick_, Click{item, now});
        moveTo(item);
        // Drawn now, because the wait below would otherwise delay the new position until the
        // button is let go.
        draw();
        desktop_.machine.input.waitForRelease(MouseButton::left);
        // Both clicks must hit the same item less than 500 ms apart, counted from press to press.
        // Clicks below the end of a short list move to the last item but do not choose it.
        const bool isDouble =
            item < count_ && former && former->item == item && now - former->time < doubleClickTime;
        return isDouble ? Outcome::chosen : Outcome::undecided;
    }

    // Reverses the calculation in draw: position 5 of 40 items gives 20 - 1 = 19. The arrows may
    // give -1 or count_, which moveTo clamps.
    int itemAtScrollPosition(int position) const {
        switch (position) {
            case DialogEvent::firstArrow: return current_ - 1;
            case DialogEvent::lastArrow: return current_ + 1;
            case 1: return 0;
            default: return roundToInt(static_cast<double>(count_) * position / thumbPositions) - 1;
        }
    }

    void navigate(Kind key) {
        switch (key) {
            case Kind::up:
            case Kind::left: moveTo(current_ - 1); break;
            case Kind::down:
            case Kind::right: moveTo(current_ + 1); break;
            case Kind::home: moveTo(0); break;
            case Kind::end: moveTo(count_ - 1); break;
            case Kind::pageUp:
                // The page moves first, so that the cursor keeps its line: first 12 and current 15
                // become 0 and 3. moveTo alone would put item 3 on the top line.
                first_ = std::max(first_ - pageLines, 0);
                moveTo(current_ - pageLines);
                break;
            case Kind::pageDown: pageDown(); break;
            default: break;
        }
    }

    void pageDown() {
        // Without another full page below, it goes to the last item. Of 30 items, the first call
        // moves first_ from 0 to 12; the next finds 12 + 24 over 30 and goes to item 29.
        if (first_ + 2 * pageLines > count_) {
            moveTo(count_ - 1);
        } else {
            first_ += pageLines;
            current_ += pageLines;
        }
    }

    /// Scrolls no further than it takes to show the item.
    void moveTo(int item) {
        // Needs at least one item, since std::clamp is undefined when its upper bound is below the
        // lower; pickFromList turns an empty list away.
        current_ = std::clamp(item, 0, count_ - 1);
        first_ = std::clamp(first_, current_ - pageLines + 1, current_);
    }

    Desktop& desktop_;
    // Only a view: the caller's strings must stay in place until run returns.
    std::span<const std::string> items_;
    int count_;
    int width_;
    char okHotKey_;
    // Declared after width_, because members are initialised in this order and the layout uses the
    // width.
    Window window_;
    int first_ = 0;  ///< The item on the first line.
    int current_ = 0;
    Element focus_ = okButton;
    std::optional<Click> lastClick_;
};

}  // namespace

std::optional<std::size_t> pickFromList(Desktop& desktop, const ListBox& box,
                                        std::span<const std::string> items) {
    return items.empty() ? std::nullopt : ListDialog(desktop, box, items).run();
}

}  // namespace orvantis
