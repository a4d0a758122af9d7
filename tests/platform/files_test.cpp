#include "platform/files.h"

#include <gmock/gmock.h>

#include "platform/printer.h"
#include "support/error_matcher.h"
#include "support/scripted_system.h"
#include "text/code_page.h"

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

    files.replace("data\\ORTE.DAT", "new");

    EXPECT_EQ(disk.contents.at("data/Orte.dat"), "new");
    EXPECT_THAT(files.find("data\\*.PRG"), ElementsAre("A.PRG", "b.prg"));
    EXPECT_THAT(files.find("nowhere\\*.PRG"), ElementsAre());
}

TEST(Files, AReplacementThatFailsAnywhereLeavesOnlyTheOldFile) {
    for (int failing = 0; failing < 5; ++failing) {  // open, two writes, close, rename
        MemoryFileSystem disk;
        disk.contents = {{"A.DAT", "old"}};
        disk.writeLimit = 2;
        disk.beforeOperation = [count = 0, failing](auto /*operation*/, const std::string& path) mutable {
            if (count++ == failing) {
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        EXPECT_THROW(Files(disk).replace("A.DAT", "new"), RuntimeError);
        EXPECT_THAT(disk.contents, ElementsAre(Pair("A.DAT", "old")));
    }
}

TEST(Files, TheNextStartRemovesOnlyTheScratchFilesOfProgramsThatHaveEnded) {
    MemoryFileSystem disk;
    disk.directories.insert("data");
    disk.otherProcesses = {2};
    disk.beforeOperation = [](auto operation, const std::string& path) {
        if (operation == MemoryFileSystem::Operation::rename ||
            operation == MemoryFileSystem::Operation::remove) {
            throw RuntimeError(ErrorNumber::deviceIoError, path);
        }
    };
    EXPECT_THROW(Files(disk).replace("data\\ORTE.DAT", "new"), RuntimeError);
    disk.beforeOperation = nullptr;
    ASSERT_EQ(disk.contents.size(), 1U);
    const std::string leftOver = disk.contents.begin()->first;
    EXPECT_THAT(leftOver, testing::MatchesRegex(R"(data/\.ORTE\.DAT\.1-[0-9a-f]{16}\.tmp)"));

    const std::map<std::string, std::string> others{
        {"data/.ORTE.DAT.2-0123456789abcdef.tmp", "running"}, {"data/.ORTE.DAT.lock", ""},
        {"data/.ORTE.DAT.7-0123456789ABCDEF.tmp", ""},        {"data/.7-0123456789abcdef.tmp", ""},
        {"data/ORTE.DAT.7-0123456789abcdef.tmp", ""},         {"data/.ORTE.DAT.7-0123456789abcdef.txt", ""}};
    disk.contents.insert(others.begin(), others.end());
    Files(disk).removeOrphanedScratchFiles("data\\");
    EXPECT_TRUE(disk.contents.contains(leftOver)) << "its program still runs";

    disk.thisProcess = 3;
    Files(disk).removeOrphanedScratchFiles("data\\");
    EXPECT_EQ(disk.contents, others);
}

TEST(Printer, HandsTheTextAsUtf8ToTheQueueOfItsPort) {
    ScriptedSystem system;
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
    EXPECT_THAT([&] { PrintQueue(system, PrinterPort::lpt3); }, unavailable);
    const PrintQueue queue(system, PrinterPort::lpt1);
    EXPECT_EQ(queue.start("refused")->outcome(), false);
    EXPECT_TRUE(system.abandoned.empty());

    system.runningTimes["lp"] = Duration::max();
    queue.start("given up")->outcome();
    EXPECT_EQ(system.abandoned.size(), 1U) << "it is ended";
}

}  // namespace
}  // namespace orvantis
