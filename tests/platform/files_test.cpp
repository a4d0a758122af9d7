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

TEST(Printer, HandsTheFinishedTextAsUtf8ToTheQueueOfItsPort) {
    ScriptedSystem system;
    system.variables["ORV_LPT2"] = "attic";
    ChildProcess job;
    system.programs["lp"] = [&](const ChildProcess& child) {
        job = child;
        return true;
    };

    const auto printer = openPrinter(system, PrinterPort::lpt2);
    printer->writeSome("MÜNCHEN\r\n"_cp);
    printer->close();

    EXPECT_THAT(job.arguments, ElementsAre("lp", "-d", "attic"));
    EXPECT_EQ(job.input, "MÜNCHEN\r\n");
}

TEST(Printer, IsUnavailableWithoutLpOrQueueAndOnRefusal) {
    ScriptedSystem system;
    const auto unavailable = raises(ErrorNumber::deviceUnavailable);

    EXPECT_THAT([&] { openPrinter(system, PrinterPort::lpt1); }, unavailable);
    system.programs["lp"] = [](const ChildProcess&) { return false; };
    EXPECT_THAT([&] { openPrinter(system, PrinterPort::lpt3); }, unavailable);
    const auto printer = openPrinter(system, PrinterPort::lpt1);
    EXPECT_THAT([&] { printer->close(); }, unavailable);
}

}  // namespace
}  // namespace orvantis
