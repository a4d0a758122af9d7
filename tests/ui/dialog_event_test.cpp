/*
 * Opens a window over the patterned desktop and checks which events `waitForDialogEvent` makes of
 * keys and mouse. `listen` starts an endless program that collects them in `events`, and `all`
 * picks one member out of each for comparison. The program uses the window until the PC's window
 * is closed, so `window` must not be reset before that.
 */
#include "ui/dialog_event.h"

#include <vector>

#include <gmock/gmock.h>

#include "desktop_fixture.h"
#include "ui/menu_bar.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using Kind = DialogEvent::Kind;
using testing::ElementsAre;

class DialogEvents : public DesktopFixture {
protected:
    /// The window's cell (1, 1) is the screen's (11, 11).
    void open(WindowLayout layout = {}) {
        // This replaces whatever interior the caller gave. The frame lies one cell outside, in
        // rows 10 and 19 and columns 10 and 41.
        layout.interior = {11, 11, 18, 40};
        window.emplace(desktop, layout);
    }

    void listen(DialogFocus focus = {}) {
        // `focus` is captured by value because the program goes on after `listen` has returned.
        pc.start([this, focus] {
            while (true) {
                events.push_back(waitForDialogEvent(*window, focus));
            }
        });
    }

    // Takes a pointer to a member: `all(&DialogEvent::number)` gives the numbers of the events in
    // their order.
    template <typename Detail>
    std::vector<Detail> all(Detail DialogEvent::*detail) const {
        std::vector<Detail> details;
        for (const DialogEvent& event : events) {
            details.push_back(event.*detail);
        }
        return details;
    }

    std::optional<Window> window;
    std::vector<DialogEvent> events;
};

TEST_F(DialogEvents, AFieldKeepsTheEditingKeysAndPassesTheOthersOn) {
    open();
    // The text is cut to `abcdef`. The cursor stands behind the f and needs one of the four
    // visible cells, so only `def` shows.
    window->addEditField(1, {.text = "abcdefgh", .at = {1, 1}, .visibleLength = 4, .maxLength = 6});
    listen({.field = 1});
    EXPECT_EQ(pc.textAt({11, 11}, 5), "def  ");
    EXPECT_EQ(screen.cursor()->at, (TextPos{11, 14}));

    // The field is full, so the letter is refused with a tone.
    pc.type("x");
    EXPECT_EQ(pc.host.tones.size(), 1U);
    // Step by step: `abcde`, then Home, where Backspace finds nothing to delete, then `bcde` and
    // `b cde`. Insert switches to overwriting, so XYZ replaces `cde`, ä is added as the sixth
    // character, and ö no longer fits.
    pc.press({Key::backspace, Key::home, Key::backspace, Key::del, Key::right, Key::space, Key::insert});
    EXPECT_EQ(screen.cursor()->shape, TextCursor::Shape::block);
    pc.type("XYZäö");
    EXPECT_EQ(window->getEditFieldText(1), "b XYZä"_cp);
    // Two steps left put the cursor behind the Y, and Ctrl+End deletes the rest. Page Up and Alt
    // with a hyphen are neither editing keys nor events.
    pc.press({Key::left, Key::left, Key::ctrlEnd, Key::pageUp, Key::tab, Key::up, Key::f1});
    pc.pressAlt('q');
    pc.pressAlt('-');

    EXPECT_EQ(window->getEditFieldText(1), "b XY");
    EXPECT_THAT(all(&DialogEvent::kind), ElementsAre(Kind::tab, Kind::up, Kind::help, Kind::hotKey));
    EXPECT_EQ(events.back().letter, 'Q');
}

TEST_F(DialogEvents, AButtonLooksPressedWhileHeldAndFiresWhereItIsReleased) {
    open();
    window->addButton(1, {.text = "Ja", .at = {1, 1}});
    window->addButton(2, {.text = "Nein", .at = {1, 11}});
    listen({.button = 1});
    EXPECT_EQ(screen.cursor()->at, (TextPos{11, 12}));

    // The pressed look follows the mouse to the second button. Letting go two rows below fires
    // nothing, nor does a release without a press before it.
    dragTo({11, 12}, {11, 22});
    EXPECT_EQ(pc.coloursAt({11, 12}), dialogColours);
    EXPECT_EQ(pc.coloursAt({11, 22}).back, Colour::black);
    pc.mouseUp(mousePointOf({13, 22}));
    EXPECT_EQ(pc.coloursAt({11, 22}), dialogColours);
    pc.mouseUp(mousePointOf({11, 12}));
    EXPECT_TRUE(events.empty());

    // `< Nein >` is eight cells wide from column 21, so 28 is its last. The button under the
    // release fires, not the one that was pressed.
    dragTo({11, 12}, {11, 28});
    pc.mouseUp(mousePointOf({11, 28}));
    EXPECT_THAT(all(&DialogEvent::number), ElementsAre(2));
}

TEST_F(DialogEvents, AreasFieldsTheHelpFieldAndTheRightButtonFireOnceEach) {
    open();
    window->addButton(1, {.type = ButtonType::area, .at = {2, 2}, .to = {4, 9}});
    window->addButton(2, {.type = ButtonType::releaseArea, .at = {5, 2}, .to = {5, 9}});
    window->addEditField(3, {.at = {6, 2}, .visibleLength = 4});
    listen();
    // Screen cell (13, 15) is the window's (3, 5). Counted from the area's own corner (2, 2), that
    // is (2, 4).
    pc.click({13, 15});
    pc.click({15, 12});
    // The field's four visible cells end in column 15, but the cell after them belongs to it too.
    pc.click({16, 16});
    // The help field reaches to column 11; the click in column 12 reports nothing.
    pc.click({25, 11});
    pc.click({25, 12});
    // The right button counts as Escape only when it is released, so there are still four events
    // here.
    pc.mouseDown({}, MouseButton::right);
    EXPECT_THAT(all(&DialogEvent::kind),
                ElementsAre(Kind::button, Kind::button, Kind::editField, Kind::help));
    pc.mouseUp({}, MouseButton::right);
    EXPECT_THAT(all(&DialogEvent::number), ElementsAre(1, 2, 3, 0, 0));
    EXPECT_EQ(events.front().inArea, (TextPos{2, 4}));
    EXPECT_EQ(events.back().kind, Kind::escape);
}

TEST_F(DialogEvents, OnlyTheArrowsOfAScrollBarRepeat) {
    open();
    window->addButton(1, {.type = ButtonType::verticalScrollBar, .at = {1, 5}, .to = {6, 5}});
    listen();
    // The bar covers screen rows 11 to 16 with an arrow at each end. Row 13 is therefore position
    // 2, and dragging to row 14 gives 3.
    pc.click({11, 15});
    dragTo({13, 15}, {14, 15});
    EXPECT_THAT(all(&DialogEvent::scrollPosition), ElementsAre(DialogEvent::firstArrow, 2, 3));

    events.clear();
    // Long enough for four events: one at once, one after the delay and two at the intervals. The
    // 10 ms keep the last from falling on the very end of the wait.
    pc.patience = repeatDelay + 2 * repeatInterval + 10ms;
    pc.moveMouse(mousePointOf({16, 15}));
    pc.mouseUp(mousePointOf({16, 15}));
    EXPECT_EQ(all(&DialogEvent::scrollPosition), std::vector(4, DialogEvent::lastArrow));
}

TEST_F(DialogEvents, AMovableWindowFollowsTheMouseUpToTheEdgeOfTheScreen) {
    open({.movable = true});
    window->writeAt({1, 1}, "Inhalt");
    listen();
    // The mouse goes up nine rows and right five. The window would reach row 1, but stops at row
    // 2. Until the release only an empty frame is shown, without the contents.
    dragTo({10, 20}, {1, 25});
    EXPECT_FALSE(pc.shows("Inhalt"));
    EXPECT_EQ(pc.textAt({2, 15}, 2), "┌░");
    pc.mouseUp(mousePointOf({1, 25}));
    EXPECT_THAT(all(&DialogEvent::kind), ElementsAre(Kind::moved));
    EXPECT_EQ(pc.textAt({3, 15}, 7), "│Inhalt");

    // The window is closed in the middle of a drag, and even then it must restore what lay
    // beneath. The program has to end first, as it still uses the window.
    dragTo({2, 20}, {9, 9});
    pc.closeWindow();
    window.reset();
    EXPECT_EQ(screen, background);
}

TEST_F(DialogEvents, ASizableWindowTakesNoButtonsAndKeepsALeastSize) {
    open({.sizable = true});
    window->addButton(1, {.text = "OK"});
    // The refusal is reported on the screen and not thrown. A scroll bar is accepted.
    EXPECT_TRUE(pc.shows("Cannot open button"));
    window->addButton(2, {.type = ButtonType::verticalScrollBar, .at = {1, 30}, .to = {8, 30}});
    listen();
    // Dragging the lower right corner past the upper left one stops at a frame of five rows and
    // eight columns.
    dragTo({19, 41}, {1, 1});
    pc.mouseUp({});
    EXPECT_THAT(all(&DialogEvent::kind), ElementsAre(Kind::resized));
    EXPECT_EQ(pc.textAt({14, 10}, 8), "└──────+");
    // Resizing has removed the scroll bar, so a program must add it again afterwards.
    EXPECT_TRUE(window->buttonTable().empty());
}

TEST_F(DialogEvents, AWindowThatIsNotModalReportsMenusOtherWindowsAndItsCloseBox) {
    MenuBar bar(desktop, {{.title = "Zeit", .items = {{.id = 7, .text = "Datum"}}}});
    const Window other(desktop, {{4, 50, 8, 70}});
    open({.closable = true, .modal = false, .menuBar = &bar});
    listen();
    pc.pressAlt('z');
    pc.type("d");
    pc.click({5, 55});
    // This cell belongs to no window, so the click reports nothing.
    pc.click({22, 55});
    pc.click({10, 10});
    // `bar` and `other` end with the test's body, before `TearDown`, so the program has to end
    // here.
    pc.closeWindow();
    // An assertion, because the lines below index into the list.
    ASSERT_THAT(all(&DialogEvent::kind), ElementsAre(Kind::menuChoice, Kind::otherWindow, Kind::closeBox));
    EXPECT_EQ(events[0].number, 7);
    EXPECT_EQ(events[1].window, &other);
}

}  // namespace
}  // namespace orvantis
