/*
 * Runs the editor launcher against an in-memory disk and a simulated editor, and checks what ends
 * up in the script and which program is to start next. Each launch writes a fresh handoff file,
 * the launcher reads it and calls the simulated editor, and that applies the current `edit` to the
 * last argument's file. The disk is kept between launches within a test, so later expectations
 * build on earlier ones.
 */
#include "subprograms/editor_launcher.h"

#include <gmock/gmock.h>

#include "package/editor_handoff.h"
#include "platform/runtime_error.h"
#include "support/scripted_pc.h"
#include "text/code_page.h"

namespace orvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EditorLauncher : public testing::Test {
protected:
    EditorLauncher() {
        disk["AT_ORV_1.EXE"] = "";
        disk["A.PRG"] = "ÄSY-90\n"_cp;
        pc.system.programs["editor"] = [this](const ChildProcess& child) {
            EXPECT_TRUE(pc.host.suspended);
            arguments = child.arguments;
            edit(disk[arguments.back()]);
            // The edits are taken back although the result is false.
            return false;
        };
    }

    void launch(const std::string& file, std::string_view editor = defaultEditorPath) {
        disk["ORVANT_2.CFG"] = encodeEditorHandoff({std::string(editor), file});
        pc.start([this] { end = runEditorLauncherProgram(pc.machine); });
    }

    std::function<void(std::string& text)> edit = [](std::string& text) { text += "ÄSY-360\n"; };
    std::vector<std::string> arguments;
    ProgramEnd end;
    // Declared after what its callbacks use, so that it is destroyed before them, and before
    // `disk`, which refers into it.
    ScriptedPc pc;
    std::map<std::string, std::string>& disk = pc.system.disk.contents;
};

TEST_F(EditorLauncher, TheHostsEditorWorksOnACopyThatGoesBackOnlyIfChanged) {
    launch("a.prg");
    EXPECT_EQ(disk["A.PRG"], "ÄSY-90\r\nÄSY-360\r\n"_cp);
    launch("NEU.PRG");
    EXPECT_EQ(disk["NEU.PRG"], "ÄSY-360\r\n"_cp);

    disk["A.PRG"] = "ÄSY-90\r\nENDE"_cp;
    // The copy gains a final line break that the script lacks. As the editor changes nothing, the
    // script keeps its bytes, without that break.
    edit = [](std::string& text) { EXPECT_EQ(text, "ÄSY-90\nENDE\n"); };
    launch("A.PRG");
    EXPECT_EQ(disk["A.PRG"], "ÄSY-90\r\nENDE"_cp);
    EXPECT_EQ(disk.size(), 4U) << "no copy is left";
    EXPECT_EQ(end.nextProgram, "AT_ORV_1.EXE");
}

TEST_F(EditorLauncher, ANamedEditorGetsTheFileItselfAndAnyNameIsJustAName) {
    launch("A;rm B,C.PRG", "editor");
    EXPECT_THAT(arguments, ElementsAre("editor", "A;rm B,C.PRG"));
    // No code page and no CRLF here, because the editor wrote to the script itself.
    EXPECT_EQ(disk["A;rm B,C.PRG"], "ÄSY-360\n");
    launch("+!rm B.PRG", "editor");
    // The "./" keeps an editor from reading a leading + as an option.
    EXPECT_THAT(arguments, ElementsAre("editor", "./+!rm B.PRG"));
}

TEST_F(EditorLauncher, WithoutEditorOrFileTheMainProgramComesBackIfItIsThere) {
    launch("A.PRG", "/no/editor");
    launch("");
    EXPECT_EQ(end.nextProgram, "AT_ORV_1.EXE");
    // Still empty after both launches, so the simulated editor was never called.
    EXPECT_TRUE(arguments.empty());

    disk.erase("AT_ORV_1.EXE");
    launch("");
    EXPECT_EQ(end.nextProgram, "");
}

TEST_F(EditorLauncher, EditsThatCannotGoBackAreKeptAndTheUserIsToldWhere) {
    pc.system.disk.beforeOperation = [](MemoryFileSystem::Operation operation, const std::string& path) {
        if (operation == MemoryFileSystem::Operation::rename && path == "A.PRG") {
            throw RuntimeError(ErrorNumber::permissionDenied, path);
        }
    };
    launch("A.PRG");
    EXPECT_TRUE(pc.shows("Dateizugriff verweigert !") && pc.shows("A.PRG.txt"));
    pc.press(Key::enter);
    EXPECT_EQ(end.nextProgram, "AT_ORV_1.EXE");

    pc.system.disk.beforeOperation = nullptr;
    // The code page has no euro sign, so the script receives a question mark and the copy is kept
    // as the only full version. A.PRG.txt still holds the edits from the first launch, hence the 2
    // in the new name. With the window closed, the diagnostic has to carry that name.
    edit = [this](std::string& text) {
        text = "5 €\n";
        pc.host.closed = true;
    };
    launch("A.PRG");
    EXPECT_EQ(disk["A.PRG"], "5 ?\r\n");
    EXPECT_EQ(disk["A.PRG.txt"], "ÄSY-90\nÄSY-360\n");
    EXPECT_EQ(disk["A.PRG.2.txt"], "5 €\n");
    EXPECT_THAT(end.diagnostic, HasSubstr("A.PRG.2.txt"));
    EXPECT_EQ(end.nextProgram, "");
}

// In a data directory that others may write, one of them may put a file of theirs in the copy's place.
TEST_F(EditorLauncher, OnlyACopyOfTheUsersOwnIsTakenBack) {
    const std::string script = disk["A.PRG"];
    edit = [this](std::string& text) {
        text = "theirs\n";
        // The owner changes while the editor runs, so checking the copy only when it is made would
        // not be enough.
        pc.system.disk.othersFiles.insert("A.PRG.txt");
    };
    launch("A.PRG");
    EXPECT_TRUE(pc.shows("Dateizugriff verweigert !") && pc.shows("A.PRG.txt"));
    EXPECT_EQ(disk["A.PRG"], script);
}

}  // namespace
}  // namespace orvantis
