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

/// Waits a given number of times for `lp`, and then gives up.
struct CountedPatience : PrintPatience {
    void jobStarted() override { ++jobs; }
    bool waitsOn() override { return looks++ < lookLimit; }

    int lookLimit = 1000;
    int jobs = 0;
    int looks = 0;
};

TEST(Printer, HandsTheFinishedTextAsUtf8ToTheQueueOfItsPort) {
    ScriptedSystem system;
    system.variables["ORV_LPT2"] = "attic";
    ChildProcess job;
    system.programs["lp"] = [&](const ChildProcess& child) {
        job = child;
        return true;
    };

    CountedPatience patience;
    const auto printer = openPrinter(system, PrinterPort::lpt2, patience);
    printer->writeSome("MÜNCHEN\r\n"_cp);
    printer->close();

    EXPECT_THAT(job.arguments, ElementsAre("lp", "-d", "attic"));
    EXPECT_EQ(job.input, "MÜNCHEN\r\n");
    EXPECT_EQ(patience.jobs, 1);
}

TEST(Printer, IsUnavailableWithoutLpOrQueueOnRefusalAndWhenTheUserGivesUpWaiting) {
    ScriptedSystem system;
    CountedPatience patience;
    const auto unavailable = raises(ErrorNumber::deviceUnavailable);

    EXPECT_THAT([&] { openPrinter(system, PrinterPort::lpt1, patience); }, unavailable);
    system.programs["lp"] = [](const ChildProcess&) { return false; };
    EXPECT_THAT([&] { openPrinter(system, PrinterPort::lpt3, patience); }, unavailable);
    const auto printer = openPrinter(system, PrinterPort::lpt1, patience);
    EXPECT_THAT([&] { printer->close(); }, unavailable);
    EXPECT_TRUE(system.abandoned.empty());

    system.runningTimes["lp"] = Duration::max();
    patience.lookLimit = 3;
    EXPECT_THAT([&] { printer->close(); }, unavailable);
    EXPECT_EQ(patience.looks, 4);
    EXPECT_EQ(system.abandoned.size(), 1U) << "it is ended";
}

}  // namespace
}  // namespace orvantis
