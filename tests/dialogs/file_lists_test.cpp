/*
 * Tests the choice of a script, table or palette file and the handoff of a chosen file to an
 * external editor. The fixture points ORV_ROM at the directory "rom", so files added there are the
 * ones that the dialogs find. open() stores the result in chosen, which stays empty when nothing
 * was chosen. Notices wait for Enter, and expectNotice() answers them and checks that the call has
 * then returned.
 */
#include "dialogs/file_lists.h"

#include "dialog_test.h"
#include "text/strings.h"

namespace orvantis {
namespace {

class FileLists : public DialogTest {
protected:
    FileLists() {
        pc.system.variables["ORV_ROM"] = "rom";
        pc.system.disk.directories.insert("rom");
    }

    void addFiles(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            disk["rom/" + name] = "";
        }
    }

    void open(FilePurpose purpose) {
        pc.start([this, purpose] { chosen = chooseFileToEditOrStart(desktop, purpose); });
    }

    void expectNotice(std::string_view text) {
        EXPECT_TRUE(pc.shows(text)) << pc.screenText();
        pc.press(Key::enter);
        EXPECT_FALSE(pc.running());
    }

    std::optional<std::string> chosen;
};

TEST_F(FileLists, NeedNoListForFewerThanTwoFiles) {
    // Without scripts, editing gets a name for a new one, starting only beeps, and a missing table
    // brings a notice.
    open(FilePurpose::editScript);
    EXPECT_EQ(chosen, "KEINNAME.PRG");
    open(FilePurpose::startScript);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(beeps(), 1U);
    open(FilePurpose::editTable);
    expectNotice("Tabellen (*.EPH) wurden nicht gefunden !");

    // A single file is taken at once, without a list.
    addFiles({"SHOW.PRG", "MARS.EPH"});
    open(FilePurpose::startScript);
    EXPECT_EQ(chosen, "SHOW.PRG");
    open(FilePurpose::editTable);
    EXPECT_EQ(chosen, "MARS.EPH");

    // Starting a script also needs this program, so the notice comes although SHOW.PRG is there.
    disk.erase("AT_ORV_2.EXE");
    open(FilePurpose::startScript);
    expectNotice("Die Datei AT_ORV_2.EXE wurde nicht gefunden !");
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(FileLists, ALongNameIsKeptWhole) {
    addFiles({"ZEIT.PRG", "märchen vom ☃ im Winter.prg", "DEMO.PRG"});
    open(FilePurpose::startScript);
    EXPECT_TRUE(pc.shows("P R Ä S E N T A T I O N") && pc.shows("Starten") && pc.shows("│       DEMO.PRG"));
    // The list ignores case: in byte order the lower-case name would come after ZEIT.PRG, and one
    // step down from DEMO.PRG would miss it. The extension is matched in lower case too.
    pc.press({Key::down, Key::enter});
    EXPECT_EQ(chosen, "märchen vom ☃ im Winter.prg");
}

TEST_F(FileLists, HoldFiveHundredFilesAndNoMore) {
    for (int i = 0; i < 500; ++i) {
        addFiles({std::to_string(i) + ".EPH"});
    }
    open(FilePurpose::editTable);
    EXPECT_TRUE(pc.shows("T A B E L L E") && pc.shows("Bearbeiten"));
    pc.press(Key::escape);
    // The 501st file brings the notice in place of the list.
    addFiles({"500.EPH"});
    open(FilePurpose::editTable);
    expectNotice("Die zulässige Anzahl editierbarer Dateien wurde überschritten !");
}

TEST_F(FileLists, TheHandoffNeedsAnEditorThatIsThere) {
    std::optional<EditorHandoffFile> handoff;
    pc.start([&] { handoff = prepareEditorHandoff(desktop, "A, B.PRG"); });
    EXPECT_TRUE(pc.shows("│  Editor nicht gefunden; bitte VISUAL oder   │"));
    expectNotice("│          rom/ORVANT_2.CFG ändern !          │");
    EXPECT_FALSE(handoff);
    // A file that is there but names no editor, be it empty or blank, gets a notice without the
    // advice about VISUAL.
    for (const char* withoutPath : {"", " \r\n"}) {
        disk["rom/ORVANT_2.CFG"] = withoutPath;
        pc.start([&] { handoff = prepareEditorHandoff(desktop, "A.PRG"); });
        EXPECT_FALSE(pc.shows("VISUAL"));
        expectNotice("rom/ORVANT_2.CFG ändern !");
        EXPECT_FALSE(handoff);
    }

    // The editor's name ends at the comma, and the old second line gives way to the new file. The
    // comma in "A, B.PRG" is kept.
    disk["rom/ORVANT_2.CFG"] = "vi, my favourite\r\nOLD.PRG\r\n";
    // The entry alone makes the editor count as found; preparing the handoff runs nothing.
    pc.system.programs["vi"] = nullptr;
    EXPECT_EQ(encodeEditorHandoff(prepareEditorHandoff(desktop, "A, B.PRG").value()),
              "vi\r\nrom\\A, B.PRG\r\n");
}

// The user is to find and change the file, so its path is the host's, with "~" only where it would not fit.
TEST_F(FileLists, NameTheEditorsFileByAPathThatCanBeTyped) {
    const std::string shortHome = "/home/anna";
    const std::string longHome = "/home/" + repeated('a', 30);
    const std::vector<std::pair<std::string, std::string>> shownPaths{
        {shortHome, "/home/anna/.local/share/orvantis/ORVANT_2.CFG"},
        {longHome, "~/.local/share/orvantis/ORVANT_2.CFG"}};
    for (const auto& [home, shown] : shownPaths) {
        pc.system.variables["HOME"] = home;
        pc.system.variables["ORV_ROM"] = home + "/.local/share/orvantis";
        pc.system.disk.directories.insert(home + "/.local/share/orvantis");
        pc.start([&] { prepareEditorHandoff(desktop, "A.PRG"); });
        // The blanks on both sides make sure that the whole path is shown, not the end of a longer
        // one.
        expectNotice(" " + shown + " ändern ! ");
    }
}

TEST_F(FileLists, OfferOnlyPalettesWhoseNamesTheOptionsCanKeep) {
    // The first name has a character outside the code page, the second has quotation marks. With
    // no other palette there is only a beep.
    addFiles({"☃.PAL", "\"A\".PAL"});
    choosePaletteFile(desktop, options.paletteFile);
    EXPECT_EQ(beeps(), 1U);

    addFiles({"Grün am Abend.pal"});
    pc.start([&] { choosePaletteFile(desktop, options.paletteFile); });
    pc.press(Key::enter);
    EXPECT_EQ(options.paletteFile, "Grün am Abend.pal"_cp);
}

}  // namespace
}  // namespace orvantis
