/*
 * Runs message boxes, notices, the online help and list boxes on the scripted PC, with the test
 * pressing keys and clicking as a user would. A box that waits for input runs as the PC's program
 * and leaves its result in a variable, which the test reads once the box has closed. Comparing the
 * screen with `background` then shows whether each covered cell was put back.
 */
#include <vector>

#include "desktop_fixture.h"
#include "platform/runtime_error.h"
#include "text/strings.h"
#include "ui/list_box.h"
#include "ui/message_box.h"
#include "ui/notices.h"
#include "ui/online_help.h"
#include "ui/status_row.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;
using MessageBoxes = DesktopFixture;
using Notices = DesktopFixture;
using OnlineHelp = DesktopFixture;

TEST_F(MessageBoxes, SpreadTheirButtonsAndReturnTheOneChosen) {
    const MessageBox box{.text = "Ende ?", .interior = {12, 22, 14, 58}, .buttons = {"Ja", "Cancel", "Nein"}};
    // Buttons count from 1. Down does not move the focus, so Shift+Tab wraps from the first button
    // to the third; three Tabs come round to the first. Escape gives the number of the Cancel
    // button.
    const std::vector<std::pair<std::vector<Key>, int>> cases{{{Key::enter}, 1},
                                                              {{Key::down, Key::shiftTab, Key::space}, 3},
                                                              {{Key::tab, Key::tab, Key::tab, Key::enter}, 1},
                                                              {{Key::escape}, 2}};
    int chosen = 0;
    for (const auto& [keys, expected] : cases) {
        pc.start([&] { chosen = runMessageBox(desktop, box); });
        // The frame adds a column on each side of the interior's 37. The buttons take 6 + 10 + 8 =
        // 24 of these, and the 13 left make four gaps of 3, with the odd blank at the end.
        EXPECT_EQ(pc.textAt({14, 21}, 39), "│   < Ja >   < Cancel >   < Nein >    │");
        for (const Key key : keys) {
            pc.press(key);
        }
        EXPECT_EQ(chosen, expected);
        EXPECT_EQ(screen, background);
    }

    // A box without buttons gets an OK. With no Cancel among them, the right mouse button gives 0,
    // which differs from the 2 left by the last case.
    pc.start([&] { chosen = runMessageBox(desktop, {.interior = box.interior}); });
    EXPECT_TRUE(pc.shows("< OK >"));
    pc.click({1, 1}, MouseButton::right);
    EXPECT_EQ(chosen, 0);
}

TEST_F(MessageBoxes, OneThatDoesNotFitReturnsZeroAtOnce) {
    // The first leaves no column for the left frame, the second has only two rows, and the third
    // is just 15 columns wide. The call needs no program of its own, since it must return without
    // waiting for input.
    for (const TextRect interior : {TextRect{5, 1, 7, 79}, TextRect{5, 5, 6, 75}, TextRect{5, 5, 7, 19}}) {
        EXPECT_EQ(runMessageBox(desktop, {.interior = interior, .buttons = {"Cancel"}}), 0);
    }
    EXPECT_EQ(screen, background);
}

TEST_F(Notices, OfAnyLengthAreShownWithTheHelpMarkGreyed) {
    const std::string longPath = "Editor nicht gefunden; bitte /" + repeated('x', 200) + "/ORVANT_2.CFG !";
    // The left edge follows the length of the text, but a short text does not make the window
    // narrower than one that starts in column 26, and a long one stops at column 1.
    const std::vector<std::pair<std::string, int>> leftEdges{
        {repeated('x', 60), 8}, {"kurz", 26}, {longPath, 1}};
    for (const auto& [text, left] : leftEdges) {
        pc.start([this, text = text] { showMessageWindow(desktop, text); });
        EXPECT_EQ(pc.textAt({4, left}, 1), "┌");
        // The long text has 245 characters and cannot stand in one row, so only its first 20 and
        // its last 25 are looked for. The end shows that nothing was cut off.
        EXPECT_TRUE(pc.shows(cutTo(text, 20)) && pc.shows(text.substr(text.size() * 9 / 10)));
        EXPECT_EQ(pc.coloursAt({25, 3}).fore, Colour::darkGrey);
        pc.press(Key::enter);
        EXPECT_EQ(pc.coloursAt({25, 3}).fore, Colour::black);
    }
    EXPECT_EQ(pc.host.tones.size(), 3U);
}

TEST_F(Notices, TheWaitWindowLastsForItsScope) {
    {
        // The window reads no input, so the test can open it itself; the end of the block takes it
        // away.
        const WaitWindow waiting(desktop, WaitReason::computing);
        EXPECT_EQ(pc.textAt({5, 3}, 51), "│   Daten werden berechnet, bitte warten Sie !    │");
    }
    EXPECT_EQ(screen, background);
}

TEST_F(OnlineHelp, ShowsThePageOfTheTopicAndPutsEverythingBack) {
    // There is no help file yet.
    EXPECT_THROW(showOnlineHelp(desktop), RuntimeError);

    // A page is 16 lines of the file, and a line of three dots ends its text early. `kurz`, the
    // dots and 14 empty lines fill page 0, so `Zeile 1` begins page 1. `file` refers to the
    // contents on the disk, so the loop below extends the file itself.
    std::string& file = pc.system.disk.contents["HILFE_1.TXT"] = "kurz\r\n...\r\n" + repeated('\n', 14);
    for (int line = 1; line <= 16; ++line) {
        file += "Zeile " + std::to_string(line) + "\r\n";
    }
    struct Case {
        int topic;
        TextPos at;
        std::string_view text;
    };
    // The single line of page 0 stands in the middle, while the 16 of page 1 fill rows 4 to 19.
    // The blank after `Zeile 1` tells it from `Zeile 10`.
    for (const Case& c : {Case{0, {12, 5}, "kurz"}, Case{1, {4, 5}, "Zeile 1 "}, Case{1, {19, 5}, "Zeile 16"},
                          Case{noHelpTopic, {12, 25}, "ONLINE-Hilfe nicht"}}) {
        desktop.helpTopic = c.topic;
        pc.start([&] { showOnlineHelp(desktop); });
        EXPECT_EQ(pc.textAt(c.at, lengthOf(c.text)), c.text);
        EXPECT_EQ(pc.row(25), padRight(" ORVANTIS 4.50", 80));
        pc.press(Key::escape);
        EXPECT_EQ(screen, background);
    }
    EXPECT_EQ(pc.host.tones.size(), 1U);
}

TEST_F(OnlineHelp, APageWithoutTextOpensNoBox) {
    // The dots come first, so the page is empty and the line after them must stay hidden.
    pc.system.disk.contents["HILFE_1.TXT"] = "...\r\nverborgen\r\n";
    pc.start([&] { showOnlineHelp(desktop); });
    EXPECT_FALSE(pc.running());
    EXPECT_EQ(screen, background);
}

TEST_F(OnlineHelp, TheStatusRowFollowsTheAdapter) {
    desktop.screenMode = ScreenMode::hercules;
    showFunctionKeyLine(desktop);
    EXPECT_EQ(pc.row(25), "  F1=Hilfe │ F2=Editor  F3=Grafikebene  F4=Kalender  F5=Systemzeit  ----------  ");
    EXPECT_EQ(pc.coloursAt({25, 14}), dialogColours);
    // Here the greyed mark vanishes altogether, whereas on the VGA screen of the other tests it
    // turns dark grey.
    const GreyedHelpMark greyed(desktop);
    EXPECT_FALSE(pc.shows("F1=Hilfe"));
}

/// The lines of the list are the screen's rows 6 to 17; its scroll bar stands in column 49.
class Lists : public DesktopFixture {
protected:
    void open(int count) {
        items.clear();
        for (int number = 1; number <= count; ++number) {
            // The tail starts at the 21st character, beyond the 16 columns 33 to 48, so it must be
            // cut off.
            items.push_back(padRight("Nr. " + std::to_string(number), 20) + "zu lang");
        }
        pc.start([this] {
            chosen = pickFromList(desktop, {.title = "Orte", .okText = "Wahl", .width = 10}, items);
        });
    }

    std::vector<std::string> items;
    std::optional<std::size_t> chosen;
};

TEST_F(Lists, KeysMoveTheCursorAndThePage) {
    struct Case {
        int count;
        std::vector<Key> keys;
        int first;
        std::optional<std::size_t> chosen;
    };
    // `first` is the number in the top row, from 1, but `chosen` is an index from 0. Twelve of 30
    // items show at once, so the last page begins with Nr. 19. Page Up from there moves both by
    // twelve: 19 to 7, and index 29 to 17. Left and Right act like Up and Down. After Tab, End no
    // longer moves the list, and Enter chooses nothing.
    for (const Case& c : std::vector<Case>{{30, {Key::up}, 1, 0},
                                           {30, {Key::pageDown}, 13, 12},
                                           {30, {Key::pageDown, Key::pageDown, Key::down}, 19, 29},
                                           {30, {Key::end, Key::pageUp}, 7, 17},
                                           {30, {Key::pageDown, Key::left}, 12, 11},
                                           {30, {Key::end, Key::home, Key::right}, 1, 1},
                                           {5, {Key::pageDown}, 1, 4},
                                           {30, {Key::tab, Key::end}, 1, std::nullopt}}) {
        open(c.count);
        for (const Key key : c.keys) {
            pc.press(key);
        }
        EXPECT_EQ(pc.textAt({6, 33}, 16), padRight("Nr. " + std::to_string(c.first), 16));
        pc.press(Key::enter);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(screen, background);
    }
}

TEST_F(Lists, TheScrollBarJumpsAndAHeldEdgeScrollsOn) {
    open(30);
    // Row 11 is the fifth of the ten rows between the arrows, so the cursor goes half way, to Nr.
    // 15 of 30. The black background marks it as the current item.
    pc.click({11, 49});
    EXPECT_EQ(pc.textAt({17, 33}, 6), "Nr. 15");
    EXPECT_EQ(pc.coloursAt({17, 33}).back, Colour::black);
    EXPECT_EQ(pc.textAt({11, 49}, 1), "█");

    // Holding the button below the last row scrolls on to Nr. 30. One click on the upper arrow
    // goes back to Nr. 29, whose index is 28.
    pc.mouseDown(mousePointOf({18, 40}));
    pc.mouseUp(mousePointOf({18, 40}));
    pc.click({6, 49});
    pc.pressAlt('w');
    EXPECT_EQ(chosen, 28U);
}

TEST_F(Lists, GoOnAfterTheHelpAndEndOnlyWhenAltIsUp) {
    pc.system.disk.contents["HILFE_1.TXT"] = "Allgemeines\r\n";
    open(5);
    pc.press({Key::down, Key::f1});
    EXPECT_TRUE(pc.shows("Allgemeines"));
    // The first Enter closes the help, the second chooses in the list, whose cursor has stayed on
    // the second item.
    pc.press({Key::enter, Key::enter});
    EXPECT_EQ(chosen, 1U);

    open(5);
    // The key has already decided the outcome, but the list must not return while Alt is still
    // down.
    pc.send({.kind = InputEvent::Kind::altDown});
    pc.press(altKey('e'));
    EXPECT_TRUE(pc.running());
    pc.send({.kind = InputEvent::Kind::altUp});
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(Lists, OnlyTwoQuickClicksOnOneItemChooseIt) {
    open(5);
    // Five items fill rows 6 to 10, so two clicks in row 15 hit none, and rows 7 and 8 are
    // different items.
    for (const int row : {15, 15, 7, 8}) {
        pc.click({row, 35});
    }
    // After this pause the next click in row 8 counts as a first one again. The one 300 ms later
    // makes the pair, but takes effect only when the button is released.
    pc.runFor(700ms);
    pc.click({8, 35});
    pc.runFor(300ms);
    pc.mouseDown(mousePointOf({8, 35}));
    EXPECT_TRUE(pc.running());
    pc.mouseUp(mousePointOf({8, 35}));
    EXPECT_EQ(chosen, 2U);
}

}  // namespace
}  // namespace orvantis
