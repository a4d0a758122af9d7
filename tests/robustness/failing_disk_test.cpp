// Everything that replaces a file of the user's, with each of its file operations failing in turn.

#include <limits>

#include "platform/runtime_error.h"
#include "platform/scratch_names.h"
#include "subprograms/palette_editor.h"
#include "whole_program.h"

namespace orvantis {
namespace {

using Disk = std::map<std::string, std::string>;
using Step = void (*)(InstalledProgram&);

struct Saving {
    const char* name;
    const char* file;
    Step prepare;
    Step save;
    const char* message = "Fehler BC_1061";
    bool onlyItsFile = false;  ///< Only what names the file fails: what follows is another saving's.

    /// What a failure to read says, if not `message`: a show that cannot read its script or a catalogue ends
    /// as a start would.
    const char* otherMessage = nullptr;
};

void PrintTo(const Saving& saving, std::ostream* stream) {
    *stream << saving.file;
}

void changeAnOption(InstalledProgram& user) {
    user.chooseOption('D');
}

void pressEnter(InstalledProgram& user) {
    user.pc.press(Key::enter);
}

void addPlace(InstalledProgram& user) {
    user.choose('S', 't');
    user.pc.type("Aal\t54\t-10\r");
    user.pc.press(Key::escape);
}

/// The places and the options are asked about, as a table is, since nothing is lost while the user frees
/// some room.
constexpr auto diskFull = "Kapazität des Datenträgers erschöpft !";

const std::vector<Saving> savings{
    {"Quitting", "OPTIONEN.MEM", changeAnOption, [](auto& user) { user.quit(); }, diskFull},
    {"ClosingTheWindow", "OPTIONEN.MEM", changeAnOption, [](auto& user) { user.pc.closeWindow(); },
     "BC_1061"},
    {"HandingOver", "OPTIONEN.MEM", changeAnOption, [](auto& user) { user.pc.press(Key::f6); }, diskFull},
    {"StartingAShow", "OPTIONEN.MEM",
     [](auto& user) {
         changeAnOption(user);
         user.choose('G', 'P');
     },
     pressEnter, diskFull, true},
    {"AddingAPlace", "ORTE.DAT",
     [](auto& user) {
         user.choose('S', 't');
         user.pc.type("Aal\t54\t-10");
     },
     pressEnter, diskFull},
    {"DeletingAPlace", "ORTE.DAT", [](auto& user) { user.choose('S', 'a'); },
     [](auto& user) {
         user.pc.press({Key::enter, Key::tab, Key::enter});
     },
     diskFull},
    {"SortingThePlaces", "ORTE.DAT", addPlace, [](auto& user) { user.choose('S', 'D'); }, diskFull},
    {"RewritingAScript", "A.PRG",
     [](auto& user) {
         changeAnOption(user);
         user.files["A.PRG"] = "ort berlin\r\nunsinn\r\n" + std::string(1000, '-');
         user.choose('G', 'P');
     },
     pressEnter, diskFull, false, "Fehler BC_1061"},
    {"HandingToTheEditor", "ORVANT_2.CFG",
     [](auto& user) {
         user.files["ORVANT_2.CFG"] = "C:\\MSDOS\\EDIT.COM\r\nDEMO_1.PRG\r\n";
         user.files["AT_ORV_2.EXE"] = user.files["XT_ORV_2.EXE"] = "";
         user.pc.system.programs["editor"] = [](const ChildProcess&) { return true; };
     },
     [](auto& user) {
         user.pc.press({Key::f2, Key::enter, Key::down, Key::enter});
     },
     diskFull, false, "Fehler BC_1061"},
    {"SavingAPalette", "STANDARD.PAL",
     [](auto& user) {
         user.pc.press(Key::f6);
         user.pc.start([&user] { user.end = runPaletteEditorProgram(user.pc.machine); });
         user.pc.press({Key::f10, Key::escape});
     },
     [](auto& user) { user.pc.type("J"); }, "Dateizugriff verweigert !"},
    {"TransformingTheCatalogues", "NEBEL.TRA",
     [](auto& user) {
         user.choose('O', 'q');
         user.setDateAndTime("01.01.+1900", "12:00:00", "1");
     },
     [](auto& user) { user.choose('O', 'q'); }, diskFull, false, "Fehler BC_1061"},
};

constexpr int noOperation = std::numeric_limits<int>::max();

/// One run of a saving in which the operations `first` to `last`, counted from 1, fail.
struct Attempt : InstalledProgram {
    Attempt(const Saving& saving, int first, int last) {
        start();
        saving.prepare(*this);
        before = files;
        pc.system.disk.writeLimit = files.at(saving.file).size() / 2;
        pc.system.disk.beforeOperation = [&](MemoryFileSystem::Operation operation, const std::string& path) {
            if (saving.onlyItsFile && path.find(saving.file) == std::string::npos) {
                return;
            }
            itsFileLocked = itsFileLocked || (operation == MemoryFileSystem::Operation::lock &&
                                              path.find(saving.file) != std::string::npos);
            if (++operations >= first && operations <= last) {
                if (operations == first) {
                    failedOnOptions = path.find("OPTIONEN.MEM") != std::string::npos;
                    failedToRead = operation == MemoryFileSystem::Operation::read &&
                                   !(itsFileLocked && path.find(saving.file) != std::string::npos);
                }
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        saving.save(*this);
        pc.system.disk.beforeOperation = nullptr;
    }

    Disk before;
    int operations = 0;
    bool failedOnOptions = false;  ///< The first failure was one to save the options, or their scratch file.
    bool itsFileLocked = false;
    bool failedToRead =
        false;  ///< The first failure was to read a file, but not the one locked to change it.
};

/// The names of the files that are neither as they were nor as they were to become, lost ones included.
std::vector<std::string> spoiltFiles(const Attempt& attempt, const Disk& wanted) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : wanted) {
        const auto in = [&key = name](const Disk& disk) {
            return disk.contains(key) ? std::optional(disk.at(key)) : std::nullopt;
        };
        if (in(attempt.files) != in(attempt.before) && in(attempt.files) != bytes) {
            names.push_back(name);
        }
    }
    return names;
}

class FailingDisk : public testing::TestWithParam<Saving> {};
INSTANTIATE_TEST_SUITE_P(While, FailingDisk, testing::ValuesIn(savings),
                         [](const auto& instance) { return instance.param.name; });

TEST_P(FailingDisk, TheUserIsToldAndEachFileIsWhollyOldOrWhollyNew) {
    const Saving& saving = GetParam();
    const Attempt sound(saving, noOperation, noOperation);
    ASSERT_TRUE(sound.files.at(saving.file) != sound.before.at(saving.file));

    for (int n = 1; n <= sound.operations; ++n) {
        for (const bool recovers : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "operation " << n << (recovers ? " fails" : " and all after it fail"));
            Attempt attempt(saving, n, recovers ? n : noOperation);
            // Whatever else is saved with them, a failure to save the options is asked about, and so is any
            // other failure to write.
            const char* message = attempt.failedOnOptions && attempt.pc.running() ? diskFull
                                  : saving.otherMessage != nullptr && attempt.failedToRead
                                      ? saving.otherMessage
                                      : saving.message;
            // A failure after the file is in place, to remove what it replaced, has nothing to tell.
            const bool saved = attempt.files.at(saving.file) == sound.files.at(saving.file);
            EXPECT_TRUE(saved ||
                        (attempt.pc.running() ? attempt.pc.shows(message)
                                              : attempt.end.diagnostic.find(message) != std::string::npos));
            EXPECT_THAT(spoiltFiles(attempt, sound.files), testing::IsEmpty());
            for (const auto& [name, bytes] : attempt.files) {
                // What an exchange has swapped out is removed after it, and if that fails, the next start
                // removes it.
                const bool swappedOut = isScratchName(name) && bytes == attempt.before.at(saving.file);
                EXPECT_TRUE(!recovers || sound.files.contains(name) || swappedOut)
                    << name << " is left behind";
            }

            attempt.pc.closeWindow();
            attempt.start();
            attempt.pc.press(Key::f3);
            EXPECT_EQ(attempt.pc.machine.screen.mode(), ScreenMode::vga) << "no chart after the next start";
        }
    }
}

}  // namespace
}  // namespace orvantis
