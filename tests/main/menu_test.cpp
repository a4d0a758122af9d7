/*
 * Checks that the main menu, its hot keys, the hot spots of the main screen and the help topics
 * fit together. The first two tests drive the running program: they open a screen, look for a text
 * that marks it, and go back to the main screen before the next try. The last two only walk
 * through the menu definition and need no session.
 */
#include <set>

#include "main/main_menu.h"
#include "package/help_files.h"
#include "text/german.h"
#include "text/strings.h"
#include "whole_program.h"

namespace orvantis {
namespace {

struct MainMenu : WholeProgram {
    void clickEntry(std::string_view title, int item) {
        // Columns count from 1, hence the + 1. "Zeit" is found at offset 12, so the click goes to
        // column 13; the titles are ASCII, so bytes and columns agree.
        const int col = static_cast<int>(pc.row(1).find(title)) + 1;
        pc.click({1, col});
        // The first item is on row 3, below the menu bar and the frame; two columns further right
        // is inside the frame.
        pc.click({2 + item, col + 2});
    }

    void expectAndLeave(std::string_view text) {
        EXPECT_TRUE(pc.shows(text)) << text;
        pc.click({24, 1}, MouseButton::right);
        // The key line proves that the main screen is back, which the next click relies on.
        ASSERT_TRUE(pc.shows("F2=Editor")) << text;
    }
};

TEST_F(MainMenu, EachEntryOpensItsScreenByMouseAndByHotKey) {
    struct Case {
        std::string_view title;
        // Counts every line of the menu, also those not tested: Grafiken goes 1, 3, 4, 5, 7.
        int item;
        char hotKey;
        // Must fit one screen only. Where a heading is the beginning of another, the text takes in
        // the ─ of the frame: "I ─" does not match "I I".
        std::string_view shown;
    };
    start();
    for (const auto& [title, item, hotKey, shown] :
         std::vector<Case>{{"Orvantis", 1, 'E', "Bitte wählen Sie eine Dateiart"},
                           {"Orvantis", 4, 'K', "Januar +2024"},
                           {"Orvantis", 5, 'i', "Zeitrechnung"},
                           {"Orvantis", 9, 'D', "Programmausführung beenden ?"},
                           {"Zeit", 1, 'D', "D A T U M   U N D   Z E I T"},
                           {"Standorte", 1, 'S', "Auswählen"},
                           {"Standorte", 2, 't', "Aufnehmen"},
                           {"Standorte", 3, 'a', "Löschen"},
                           {"Grafiken", 1, 'T', "T A G   U N D   N A C H T"},
                           {"Grafiken", 3, 'q', "ÄQUATORIALSYSTEM 360°"},
                           {"Grafiken", 4, 'u', "ÄQUATORIALSYSTEM 180°"},
                           {"Grafiken", 5, 'a', "ÄQUATORIALSYSTEM 90°"},
                           {"Grafiken", 7, 'H', "HORIZONTALSYSTEM 360°"},
                           {"Grafiken", 8, 'o', "HORIZONTALSYSTEM 180°"},
                           {"Grafiken", 9, 'r', "HORIZONTALSYSTEM 60°"},
                           {"Grafiken", 11, 'S', "S T E R N B I L D"},
                           {"Grafiken", 13, 'n', "S O N N E N S Y S T E M"},
                           {"Grafiken", 14, 'i', "HIMMELSKÖRPER"},
                           {"Grafiken", 16, 'P', "P R Ä S E N T A T I O N"},
                           {"Tabellen", 1, 'A', "Auf- und Untergangszeiten"},
                           {"Tabellen", 3, 'G', "Geozentrische Koordinaten"},
                           {"Tabellen", 4, 'H', "Heliozentrische Koordinaten"},
                           {"Tabellen", 5, 'K', "Kartografische Koordinaten"},
                           {"Tabellen", 7, 'U', "A U Z - T A B E L L E"},
                           {"Tabellen", 9, 'E', "E P H E M E R I D E N T A B E L L E"},
                           {"Optionen", 1, 'M', "M A U S"},
                           {"Optionen", 5, 'G', "G R A F I K"},
                           {"Optionen", 6, 'A', "A N I M A T I O N   I ─"},
                           {"Optionen", 7, 'n', "A N I M A T I O N   I I"},
                           {"Optionen", 9, 'F', "B U T E   I ─"},
                           {"Optionen", 10, 'r', "B U T E   I I ─"},
                           {"Optionen", 11, 'b', "B U T E   I I I"},
                           {"Optionen", 13, 'p', "F A R B P A L E T T E"},
                           {"Informationen", 1, 'V', "Version 4.50.20_AT"},
                           {"Informationen", 3, 'T', "TDT"},
                           {"Informationen", 4, 'Z', "-11"},
                           {"Informationen", 5, 'e', "+12"},
                           {"Informationen", 7, 'F', "Magenta"}}) {
        clickEntry(title, item);
        expectAndLeave(shown);
        // Orvantis and Optionen share their first letter, so the latter needs its own way in.
        title == "Optionen" ? chooseOption(hotKey) : choose(title.front(), hotKey);
        expectAndLeave(shown);
    }
}

TEST_F(MainMenu, HotSpotsReachFromCornerToCorner) {
    start();
    // Each area is top row, left column, bottom row, right column. In row 25 a hot spot includes
    // the blank on either side of its text, so neighbours touch: F2 ends at column 23 and F3
    // begins at 24.
    for (const auto& [area, shown] : std::vector<std::pair<TextRect, std::string_view>>{
             {{3, 2, 9, 29}, "Auswählen"},
             {{10, 2, 16, 29}, "D A T U M   U N D   Z E I T"},
             {{17, 2, 23, 29}, "D A T U M   U N D   Z E I T"},
             {{15, 53, 17, 57}, "P R Ä S E N T A T I O N"},
             {{20, 31, 22, 57}, "F A R B P A L E T T E"},
             {{25, 13, 25, 23}, "Bitte wählen Sie eine Dateiart"},
             {{25, 40, 25, 52}, "Januar +2024"}}) {
        for (const TextPos corner : {area.topLeft(), TextPos{area.row2, area.col2}}) {
            pc.click(corner);
            expectAndLeave(shown);
        }
    }
    // Two corners of the box for the active graphic and both ends of F3. The box's other right
    // corner belongs to the P field, which is tested above.
    for (const TextPos cell : {TextPos{15, 31}, {19, 57}, {25, 24}, {25, 39}}) {
        pc.click(cell);
        ASSERT_EQ(pc.machine.screen.mode(), ScreenMode::vga);
        pc.press({Key::escape, Key::enter});
    }
    // A date far from the clock's, so that the effect of F5 can be seen.
    setDateAndTime("01.01.+1900", "12:00:00", "1");
    pc.click({25, 53});
    EXPECT_EQ(pc.textAt({11, 18}, 11), "15.01.+2024");
    // F6 comes last because it ends the program.
    pc.click({25, 68});
    EXPECT_EQ(end.nextProgram, "AT_ORV_3.EXE");
}

TEST_F(MainMenu, EachEntrysHelpTopicIsHeadedWithItsName) {
    for (const Menu& menu : defineMainMenu(ScreenMode::vga, true)) {
        for (const MenuItem& item : menu.items) {
            if (!item.isSeparator() && item.help.helpTopic != noHelpTopic) {
                // Only the first word of the entry is looked for, in capitals, in the topic's
                // first line.
                EXPECT_THAT(decodeHelpTopic(files.at("HILFE_1.TXT"), item.help.helpTopic).at(0),
                            testing::HasSubstr(upperCaseGerman(split(item.text, ' ').front())));
            }
        }
    }
}

TEST_F(MainMenu, EachCommandHasOneEntryAndASeparatorNone) {
    std::set<MenuCommand> commands;
    std::size_t entries = 0;
    for (const Menu& menu : defineMainMenu(ScreenMode::vga, true)) {
        for (const MenuItem& item : menu.items) {
            const std::optional<MenuCommand> command = commandOf({item.id});
            EXPECT_EQ(command.has_value(), !item.isSeparator()) << item.text;
            if (command) {
                commands.insert(*command);
                ++entries;
            }
        }
    }
    // A command used by two entries would be in the set once but counted twice.
    EXPECT_EQ(commands.size(), entries);
    // Takes aboutColours as the last command, with values from 0. With no duplicates, this number
    // means that no command lacks an entry; a command added after it has to take its place here.
    EXPECT_EQ(entries, static_cast<std::size_t>(MenuCommand::aboutColours) + 1);
}

}  // namespace
}  // namespace orvantis
