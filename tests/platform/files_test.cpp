/*
 * Tests file access and printing against a disk, processes and programs that exist only in memory.
 * A replacement is written to a scratch file beside the target and renamed over it at the end, so
 * a failure on the way leaves the old contents. The scratch file's name tells which process wrote
 * it, and the cleanup at the start uses that to decide whether the file is still needed. Print
 * jobs go as UTF-8 to the lp program.
 */
#include "platform/files.h"

#include <chrono>
#include <functional>

#include <gmock/gmock.h>

#include "platform/printer.h"
#include "support/error_matcher.h"
#include "support/scripted_system.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Files, NamesAndMasksMatchRegardlessOfCase) {
    MemoryFileSystem disk;
    disk.directories.insert("data");
    disk.contents = {{"data/Orte.dat", "old"},
                     {"data/b.prg", ""},
                     {"data/A.PRG", ""},
                     {"data/A.PRG~", ""},
                     {"data/.#A.PRG", ""}};
    Files files(disk);

    // The backslash becomes a slash and the existing spelling Orte.dat is kept, so no second file
    // appears beside it.
    files.replace("data\\ORTE.DAT", "new");

    EXPECT_EQ(disk.contents.at("data/Orte.dat"), "new");
    // Names come back without their directory, in order and as spelled on disk. A file whose name
    // starts with a dot is left out although its ending fits the mask, and a missing directory
    // gives an empty list.
    EXPECT_THAT(files.find("data\\*.PRG"), ElementsAre("A.PRG", "b.prg"));
    EXPECT_THAT(files.find("nowhere\\*.PRG"), ElementsAre());
}

TEST(Files, AReplacementThatFailsAnywhereLeavesOnlyTheOldFile) {
    for (int failing = 0; failing < 5; ++failing) {  // open, two writes, close, rename
        MemoryFileSystem disk;
        disk.contents = {{"A.DAT", "old"}};
        // With two bytes per write, the three bytes of "new" need a second write, so a failure
        // between two parts is covered too.
        disk.writeLimit = 2;
        disk.beforeOperation = [count = 0, failing](auto /*operation*/, const std::string& path) mutable {
            // Only one operation fails in each round; the later ones succeed, so the scratch file
            // can still be removed after the error.
            if (count++ == failing) {
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        EXPECT_THROW(Files(disk).replace("A.DAT", "new"), RuntimeError);
        EXPECT_THAT(disk.contents, ElementsAre(Pair("A.DAT", "old")));
    }
}

TEST(Files, AScratchFileIsNamedForItsProgramAndErrorsNameTheFile) {
    MemoryFileSystem disk;
    disk.directories.insert("data");
    Files files(disk);
    const std::unique_ptr<OutputFile> output = files.replacement("data\\ORTE.DAT");
    ASSERT_EQ(disk.contents.size(), 1U);
    // After the target's name come the host, the boot id, the pid namespace, the process number
    // and its start time, then sixteen random hexadecimal digits. The leading dot keeps the file
    // out of listings.
    EXPECT_THAT(
        disk.contents.begin()->first,
        testing::MatchesRegex(
            R"(data/\.ORTE\.DAT\.here-0123456789abcdef0123456789abcdef-4026531836-1-100-[0-9a-f]{16}\.tmp)"));
    // The disk reports the path of the scratch file, but the user knows only the target, so the
    // error must name that one, whether it arises in writing, closing or creating.
    disk.beforeOperation = [](auto /*operation*/, const std::string& path) {
        throw RuntimeError(ErrorNumber::diskFull, path);
    };
    for (const auto& step :
         std::vector<std::function<void()>>{[&] { output->writeSome("new"); }, [&] { output->close(); },
                                            [&] { files.replacement("data\\ORTE.DAT"); }}) {
        try {
            step();
            ADD_FAILURE() << "the disk is full";
        } catch (const RuntimeError& error) {
            EXPECT_STREQ(error.what(), "Datenträger voll: data/ORTE.DAT");
        }
    }
}

TEST(Files, TheStartRemovesAScratchFileOnlyWhenItsProgramHasSurelyEnded) {
    using std::chrono_literals::operator""h;
    constexpr std::chrono::seconds day = std::chrono::days(1);
    struct Case {
        std::string writer;  ///< Between the file's name and the random part.
        std::chrono::seconds sinceChange;
        bool removed;
    };
    const std::string boot = "0123456789abcdef0123456789abcdef";
    const std::string otherBoot = "fedcba9876543210fedcba9876543210";
    // Only a writer with the same host, boot id and pid namespace can be looked up among the
    // processes, and then age does not matter. There the start time counts as well as the number:
    // process 3 runs since 300, so the file of 3-250 is an orphan. For all others age decides: 23
    // hours keep the file, a full day removes it.
    const std::vector<Case> cases{
        {"here-" + boot + "-4026531836-1-100", day, false},   // this program
        {"here-" + boot + "-4026531836-2-200", day, false},   // another that runs
        {"here-" + boot + "-4026531836-4-400", 0h, true},     // ended
        {"here-" + boot + "-4026531836-3-250", 0h, true},     // ended, and its number taken by a later one
        {"there-" + boot + "-4026531836-4-400", 23h, false},  // of another host, which cannot be asked
        {"there-" + boot + "-4026531836-4-400", day, true},
        {"here-" + otherBoot + "-4026531836-4-400", 23h, false},  // of another host by the same name
        {"here-" + otherBoot + "-4026531836-4-400", day, true},
        {"here-" + boot + "-4026532001-4-400", 23h, false},  // of another pid namespace
        {"here-" + boot + "-4026532001-4-400", day, true},
        {"here-4026531836-4-400", 23h, false},  // of an earlier version, which named no boot id
        {"here-4026531836-4-400", day, true},
        {"4", 23h, false},  // of one earlier still, which named it for a number alone
        {"4", day, true},
    };
    MemoryFileSystem disk;
    disk.directories.insert("data");
    disk.otherProcesses = {{2, 200}, {3, 300}};
    std::map<std::string, std::string> kept;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // Fourteen digits and the two of the index make the sixteen that a scratch name needs, and
        // keep the paths of all cases distinct.
        const std::string path = concat("data/.ORTE.DAT.", cases[index].writer, "-01234567890000",
                                        std::to_string(index / 10), std::to_string(index % 10), ".tmp");
        disk.contents[path] = "half";
        disk.sinceChanges[path] = cases[index].sinceChange;
        if (!cases[index].removed) {
            kept[path] = "half";
        }
    }
    // However old, these are no scratch files.
    for (const char* name : {".ORTE.DAT.lock", ".ORTE.DAT.7-0123456789ABCDEF.tmp", ".7-0123456789abcdef.tmp",
                             "ORTE.DAT.7-0123456789abcdef.tmp", ".ORTE.DAT.7-0123456789abcdef.txt"}) {
        const std::string path = concat("data/", name);
        disk.contents[path] = kept[path] = "";
        disk.sinceChanges[path] = day;
    }
    Files(disk).removeOrphanedScratchFiles("data\\");
    EXPECT_EQ(disk.contents, kept);
}

TEST(Printer, HandsTheTextAsUtf8ToTheQueueOfItsPort) {
    ScriptedSystem system;
    // The variable names the queue of the second port, and lp receives it after -d.
    system.variables["ORV_LPT2"] = "attic";
    ChildProcess job;
    system.programs["lp"] = [&](const ChildProcess& child) {
        job = child;
        return true;
    };

    EXPECT_EQ(PrintQueue(system, PrinterPort::lpt2).start("MÜNCHEN\r\n"_cp)->outcome(), true);
    EXPECT_THAT(job.arguments, ElementsAre("lp", "-d", "attic"));
    EXPECT_EQ(job.input, "MÜNCHEN\r\n");
}

TEST(Printer, IsUnavailableWithoutLpOrQueueAndEndsAJobThatIsGivenUp) {
    ScriptedSystem system;
    const auto unavailable = raises(ErrorNumber::deviceUnavailable);

    EXPECT_THAT([&] { PrintQueue(system, PrinterPort::lpt1); }, unavailable);
    system.programs["lp"] = [](const ChildProcess&) { return false; };
    // Only the first port does without a variable that names its queue; the third is unavailable
    // even when lp is installed.
    EXPECT_THAT([&] { PrintQueue(system, PrinterPort::lpt3); }, unavailable);
    const PrintQueue queue(system, PrinterPort::lpt1);
    EXPECT_EQ(queue.start("refused")->outcome(), false);
    EXPECT_TRUE(system.abandoned.empty());

    system.runningTimes["lp"] = Duration::max();
    // The job has not finished when outcome is asked. The temporary that holds it dies at the end
    // of this statement, and that ends the child process.
    queue.start("given up")->outcome();
    EXPECT_EQ(system.abandoned.size(), 1U) << "it is ended";
}

}  // namespace
}  // namespace orvantis
