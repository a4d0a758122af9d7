/*
 * Plays with a bar of three menus in an endless program, which sorts what `readKeyWithMenus`
 * returns: choices go to one list, keys that the menus did not use to another. The tests work the
 * menus by keys, Alt and mouse, then check these lists and the screen. Here `background` includes
 * the bar and the function keys, so a closed menu must leave exactly that picture.
 */
#include "ui/menu_bar.h"

#include <gmock/gmock.h>

#include "desktop_fixture.h"
#include "platform/runtime_error.h"

namespace orvantis {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

enum Id { date = 1, zone, clock, choose, sort };

// The number after an entry's text is the place of its hot letter, counted from 1, so 2 makes `y`
// the letter of Systemzeit. The separator, the disabled entry and the menu without entries are
// there for the cursor to meet.
std::vector<Menu> sampleMenus() {
    return {{.title = "Zeit",
             .items = {{date, "Datum", 1, {"Setzt das Datum.", 1}, Key::f2},
                       menuSeparator,
                       {zone, "Zone", 1, {}, Key::f3, MenuState::disabled},
                       {clock, "Systemzeit", 2}}},
            {.title = "Leer"},
            {.title = "Standorte", .items = {{choose, "Wahl"}, {sort, "Sortieren"}}}};
}

class Menus : public DesktopFixture {
protected:
    Menus() {
        bar.drawMenuBar();
        showFunctionKeyLine(desktop);
        background = screen;
        pc.start([this] {
            while (true) {
                const MenuInput input = bar.readKeyWithMenus();
                if (const auto* choice = std::get_if<MenuChoice>(&input)) {
                    choices.push_back(choice->id);
                } else if (std::get<InputEvent>(input).kind == Kind::key) {
                    unusedKeys.push_back(std::get<InputEvent>(input).key);
                }
            }
        });
    }

    MenuBar bar{desktop, sampleMenus()};
    std::vector<int> choices;
    std::vector<Key> unusedKeys;
};

TEST_F(Menus, ADropDownHangsUnderItsTitleAndLeavesNoTrace) {
    // The check puts the ■ before Systemzeit.
    bar.toggleMenuCheck(clock);
    pc.pressAlt('z');
    EXPECT_EQ(pc.textAt({1, 1}, 24), "  Zeit  Leer  Standorte ");
    int row = 2;
    for (const char* line : {"┌────────────┐", "│ Datum      │", "├────────────┤", "│ Zone       │",
                             "│■Systemzeit │", "└────────────┘"}) {
        EXPECT_EQ(pc.textAt({row++, 1}, 14), line);
    }
    // The current entry is white on black, the disabled one dark grey. The status row explains the
    // current entry, whose help topic is also set on the desktop until the menu closes.
    EXPECT_EQ(pc.coloursAt({3, 3}), (TextColours{Colour::white, Colour::black}));
    EXPECT_EQ(pc.coloursAt({5, 4}).fore, Colour::darkGrey);
    EXPECT_EQ(pc.textAt({25, 14}, 17), "Setzt das Datum. ");
    EXPECT_EQ(desktop.helpTopic, 1);

    pc.press({Key::right, Key::escape});
    EXPECT_EQ(screen, background);
    EXPECT_EQ(desktop.helpTopic, generalHelpTopic);
}

TEST_F(Menus, KeysWrapAroundAndPassOverWhatCannotBeUsed) {
    // Up wraps from Datum to Systemzeit. Down skips the separator but stops on the disabled Zone,
    // where Enter chooses nothing; two more steps lead round to Datum. Right passes over Leer, and
    // Left wraps from Zeit to Standorte. Letters count in either case, and with Alt too.
    for (const std::vector<Key>& keys : std::vector<std::vector<Key>>{
             {Key::down, Key::up, Key::enter},
             {Key::enter, Key::down, Key::enter, keyOf('z'), Key::down, Key::down, Key::enter},
             {Key::down, Key::right, Key::enter},
             {Key::left, Key::up, Key::enter, keyOf('s')},
             {keyOf('l'), keyOf('Z'), altKey('y')}}) {
        pc.tapAlt();
        for (const Key key : keys) {
            pc.press(key);
        }
    }
    EXPECT_THAT(choices, ElementsAre(clock, date, choose, sort, clock));
    EXPECT_EQ(pc.host.tones.size(), 1U);
    EXPECT_THAT(unusedKeys, IsEmpty());
}

TEST_F(Menus, AnAltTapStepsBackAndAnAltMeantForTheDesktopOpensNothing) {
    pc.pressAlt('s');
    // Alt that is lost before its release is no tap, so the open menu stays.
    pc.send({.kind = Kind::altDown});
    pc.send({.kind = Kind::altLost});
    EXPECT_TRUE(pc.shows("Sortieren"));
    // The first tap closes only the drop-down and leaves the bar active; the second leaves the
    // bar.
    pc.tapAlt();
    EXPECT_FALSE(pc.shows("Sortieren"));
    EXPECT_TRUE(pc.shows("Auswahl der entsprechenden Unterebenen"));
    pc.tapAlt();
    EXPECT_EQ(screen, background);

    pc.send({.kind = Kind::altDown});
    pc.send({.kind = Kind::altLost});
    EXPECT_EQ(screen, background);
}

TEST_F(Menus, TheMouseChoosesByDraggingOrByTwoClicks) {
    // The drag opens Zeit, moves on to Standorte, and the release in row 4 chooses its second
    // entry.
    dragTo({1, 3}, {1, 16});
    pc.mouseUp(mousePointOf({4, 16}));
    pc.click({1, 3});
    // Zone is disabled: the click chooses nothing, and the menu stays open for the next one.
    pc.click({5, 3});
    pc.click({3, 3});
    EXPECT_THAT(choices, ElementsAre(sort, date));
    EXPECT_EQ(pc.host.tones.size(), 1U);

    // The separator, the empty desktop and the title without entries each close the menu without a
    // choice.
    for (const TextPos dismissal : {TextPos{4, 3}, TextPos{15, 40}, TextPos{1, 10}}) {
        pc.click({1, 3});
        pc.click(dismissal);
        EXPECT_EQ(screen, background);
    }
    EXPECT_EQ(choices.size(), 2U);
}

TEST_F(Menus, TheShortcutOfADisabledEntryIsAnOrdinaryKey) {
    pc.press({Key::f2, Key::f3});
    bar.setMenuEntryState(zone, MenuState::enabled);
    pc.press(Key::f3);
    EXPECT_THAT(choices, ElementsAre(date, zone));
    EXPECT_THAT(unusedKeys, ElementsAre(Key::f3));
}

TEST_F(Menus, HelpIsThatOfTheCurrentEntryAndTheMenuGoesOn) {
    // A help page has 16 lines, so the 16 line ends put `Zum Datum` at the start of page 1, the
    // topic of the entry Datum.
    pc.system.disk.contents["HILFE_1.TXT"] = "Allgemeines" + std::string(16, '\n') + "Zum Datum\n";
    pc.click({25, 3});
    EXPECT_TRUE(pc.shows("Allgemeines"));
    pc.press(Key::escape);
    pc.pressAlt('z');
    pc.press(Key::f1);
    EXPECT_TRUE(pc.shows("Zum Datum"));
    // Escape closes only the help; the menu beneath is still open for Enter.
    pc.press({Key::escape, Key::enter});
    EXPECT_THAT(choices, ElementsAre(date));
}

TEST_F(Menus, TheLastDropDownStaysOnTheScreenAndABarTooLongIsAnError) {
    std::vector<Menu> menus(7, {.title = "Standorte", .items = {{choose, "Datenbestand sortieren"}}});
    // The seventh title starts in column 69, and a drop-down of 26 columns under it would run to
    // column 92. It is moved left to end in column 78.
    EXPECT_EQ(MenuView(screen, menus, {}).dropDownFrame(6), (TextRect{2, 53, 4, 78}));
    // An eighth title would need columns 80 to 83 of a screen with 80.
    menus.push_back({.title = "Zeit"});
    EXPECT_THROW(MenuBar(desktop, menus), RuntimeError);
}

}  // namespace
}  // namespace orvantis
