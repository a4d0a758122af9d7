/*
 * Drives one small dialog with a field, a check box, an option group and the commands Annehmen,
 * Standard and E S C through keys, hot keys and mouse. open() runs it over controls that belong to
 * the fixture, so the tests read their state directly, and a second open() goes on with the values
 * left by the first. focusAndChoice() reads the focus and the default command off the screen, and
 * accepted is written only once the dialog has returned.
 */
#include "dialog_test.h"
#include "dialogs/dialog.h"

namespace orvantis {
namespace {

/// One control of each kind, and three commands.
class DialogEngine : public DialogTest {
protected:
    // The running dialog points to field, box and group, which are destroyed before the base
    // destructor runs, so the window has to be closed here already.
    ~DialogEngine() override { pc.closeWindow(); }

    void open() {
        pc.start([this] {
            Dialog dialog(desktop, {.interior = {5, 5, 16, 70},
                                    .controls = {&field, &box, &group},
                                    .accept = {"Annehmen", 4},
                                    .preset = Preset{{"Standard", 24}, [this] { field.text = "neu"; }},
                                    .escapeCol = 44});
            // An empty field is the one thing that keeps Annehmen from closing the dialog: the
            // focus goes back to the field.
            accepted =
                dialog.run([this] { return field.text.empty() ? Verdict::backTo(field) : Verdict::close(); });
        });
    }

    /// The letter of the control or command that has the text cursor, and that of the default command.
    std::string focusAndChoice() const {
        // The interior starts at row 5, column 5, so a control at {4, 4} appears at row 8, column
        // 8, and its letter follows the four characters of "[ ] " at column 12. Row 6 is the field
        // and row 16 the commands. "KA" means focus on Kasten, default Annehmen.
        const TextPos cursor = pc.machine.screen.text.cursor().value().at;
        std::string state = cursor.row == 6    ? "F"
                            : cursor.row == 16 ? pc.textAt({16, cursor.col + 1}, 1)
                                               : pc.textAt({cursor.row, 12}, 1);
        // The commands at columns 4, 24 and 44 of the interior; the default one is drawn in white.
        for (const int col : {8, 28, 48}) {
            state += pc.coloursAt({16, col}).fore == Colour::white ? pc.textAt({16, col + 2}, 1) : "";
        }
        return state;
    }

    Field field{.label = {"Feld", 'F', {2, 4}},
                .col = 20,
                .visibleLength = 6,
                .maxLength = 5,
                .hotArea = {4, 19},
                .text = "alt"};
    CheckBox box{{"Kasten", 'K', {4, 4}}};
    OptionGroup group{.members = {{"1.", '1', {6, 4}}, {"2.", '2', {7, 4}}, {"3.", '3', {8, 4}}},
                      .selected = 1};
    std::optional<bool> accepted;
};

TEST_F(DialogEngine, TabGoesRoundAndMakesEachCommandItReachesTheChoice) {
    open();
    // The group is a single stop, at its selected member. A command with the focus is also the
    // default; back on a control, Annehmen is the default again.
    for (const char* state : {"KA", "2A", "AA", "SS", "EE", "FA"}) {
        pc.press(Key::tab);
        EXPECT_EQ(focusAndChoice(), state);
    }
    for (const char* state : {"EE", "SS", "AA", "2A", "KA", "FA"}) {
        pc.press(Key::shiftTab);
        EXPECT_EQ(focusAndChoice(), state);
    }
    pc.press({Key::shiftTab, Key::space});
    EXPECT_EQ(accepted, false);
}

TEST_F(DialogEngine, ArrowsAndSpaceWorkOnTheControlThatHasTheFocus) {
    struct Step {
        Key key;
        bool on;
        std::size_t selected;
    };
    open();
    // Up and Down do nothing on the check box, while Left and Right switch it. In the group all
    // four arrows move the selection, and it wraps: Right from the last member, 2, gives 0, and Up
    // from there gives 2.
    for (const Step step : std::initializer_list<Step>{{Key::down, false, 1},
                                                       {Key::tab, false, 1},
                                                       {Key::space, true, 1},
                                                       {Key::up, true, 1},
                                                       {Key::right, false, 1},
                                                       {Key::down, false, 1},
                                                       {Key::left, true, 1},
                                                       {Key::tab, true, 1},
                                                       {Key::space, true, 1},
                                                       {Key::down, true, 2},
                                                       {Key::right, true, 0},
                                                       {Key::up, true, 2},
                                                       {Key::left, true, 1},
                                                       {Key::tab, true, 1},
                                                       {Key::down, true, 1}}) {
        pc.press(step.key);
        EXPECT_EQ(std::pair(box.on, group.selected), std::pair(step.on, step.selected));
    }
    EXPECT_TRUE(pc.shows("[X] Kasten") && pc.shows("(♦) 2.") && pc.shows("( ) 3."));
    pc.press(Key::space);
    EXPECT_EQ(accepted, true);
}

TEST_F(DialogEngine, HotKeysWorkTheirControlAndMakeAcceptTheChoiceAgain) {
    open();
    pc.press(Key::shiftTab);
    // No control has this letter, so focus and default stay where they are.
    pc.pressAlt('x');
    EXPECT_EQ(focusAndChoice(), "EE");
    pc.pressAlt('3');
    EXPECT_EQ(focusAndChoice(), "3A");
    pc.pressAlt('k');
    EXPECT_TRUE(box.on);
    // Standard runs the preset and leaves the dialog open, with the focus on the first control.
    pc.pressAlt('s');
    EXPECT_EQ(focusAndChoice(), "FA");
    EXPECT_TRUE(pc.shows("neu"));
}

TEST_F(DialogEngine, CanBeWorkedWithTheMouseAlone) {
    open();
    clickOn("Kasten");
    clickOn("Feld");
    EXPECT_EQ(focusAndChoice(), "FA");
    clickOn("1.");
    // A click into the text lets typing add to it instead of replacing it: "alt" and "er" give
    // "alter", which fills the maximum of five characters.
    clickOn("alt");
    pc.type("er");
    clickOn("Annehmen");
    EXPECT_EQ(std::tuple(accepted, field.text, box.on, group.selected), std::tuple(true, "alter", true, 0U));

    open();
    // A right click ends the dialog like Escape, even far outside its frame.
    pc.click({1, 1}, MouseButton::right);
    EXPECT_EQ(accepted, false);
}

TEST_F(DialogEngine, GoesOnAfterHelpAndAfterABadField) {
    disk["HILFE_1.TXT"] = "Erste Hilfe" + std::string(16, '\n');
    open();
    fill('f', "");
    pc.press({Key::tab, Key::f1});
    EXPECT_TRUE(pc.shows("Erste Hilfe"));
    // Escape closes only the help. Enter then accepts from the check box, and the empty field
    // takes the focus back.
    pc.press({Key::escape, Key::enter});
    EXPECT_EQ(focusAndChoice(), "FA");
}

TEST_F(DialogEngine, EndedByAHotKeyReturnsOnlyWhenAltIsReleased) {
    open();
    pc.send({.kind = InputEvent::Kind::altDown});
    pc.press(altKey('a'));
    // The dialog has left the screen, but its caller goes on only after Alt is released.
    EXPECT_FALSE(pc.shows("Annehmen"));
    EXPECT_TRUE(pc.running());
    pc.send({.kind = InputEvent::Kind::altUp});
    EXPECT_EQ(accepted, true);
}

}  // namespace
}  // namespace orvantis
