/*
 * Runs file access, locks and child processes against the real host, with files in a temporary
 * directory and programs such as tee and sh. Tests act through the fixture's system, or the Files
 * made from it, and then check the result by other means as well: std::filesystem, flock, pending
 * signals or /proc. Expected failures go through errorOf, which turns a thrown error into a
 * comparable value. Children are polled by outcomeOf or ended by destroying their handle.
 */
#include "os/posix_system.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "os/descriptor.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/temporary_directory.h"
#include "text/strings.h"

namespace orvantis {
namespace {

using std::filesystem::perms;

/// Counts the processes of a group that are not zombies. Those that have lost their parent are zombies
/// until the system reaps them, which can take a while.
int livingMembersOf(pid_t group) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // A process can end between the listing and the opening, and other entries of /proc have
        // no such file, so a failed read is skipped. The name stands in parentheses and may itself
        // hold one, hence the search from the end: "42 (a) b) S 1 42" leaves S, 1 and 42.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
            continue;
        }
        // After the name, which may hold blanks: the state, the parent, the group.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0;
        pid_t processGroup = 0;
        fields >> state >> parent >> processGroup;
        count += processGroup == group && state != 'Z' ? 1 : 0;
    }
    return count;
}

class RealSystem : public testing::Test {
protected:
    // Yields nothing when the action succeeds, so a comparison with an error number also fails if
    // no error came. Exceptions of other types pass through.
    static std::optional<ErrorNumber> errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return std::nullopt;
    }

    TemporaryDirectory directory;
    /// Looks at the child until it ends, as the printer does.
    static std::optional<bool> outcomeOf(std::unique_ptr<RunningChild> child) {
        while (true) {
            if (const std::optional<bool> outcome = child->outcome()) {
                return outcome;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Must stand before files, which is initialised from it.
    PosixSystem system;
    Files files{system.fileSystem()};
};

TEST_F(RealSystem, HostErrorsBecomeErrorNumbersAndNothingHangs) {
    const std::string pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    EXPECT_EQ(errorOf([&] { files.read(directory / "A.DAT"); }), ErrorNumber::fileNotFound);
    // The host reports ENOENT for a missing file and a missing folder alike, yet the two must come
    // out as different numbers.
    EXPECT_EQ(errorOf([&] { files.read(directory / "nowhere/A.DAT"); }), ErrorNumber::pathNotFound);
    EXPECT_EQ(errorOf([&] { files.read(pipe); }), ErrorNumber::accessError);
    EXPECT_EQ(errorOf([&] { files.read("/dev/zero"); }), ErrorNumber::accessError);
    // Only a regular file is written: a pipe or device would take its time, or never take the bytes.
    const Descriptor reader(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // With a reader present the pipe can be opened for writing, so the refusal has to come from
    // the kind of file it is. The last path is the folder itself.
    for (const std::string& path :
         {pipe, std::string("/dev/full"), std::string("/dev/null"), directory / ""}) {
        EXPECT_EQ(errorOf([&] { files.write(path, "x"); }), ErrorNumber::accessError) << path;
    }
}

TEST_F(RealSystem, ReplacingKeepsSpellingAndPermissionsAndRespectsWriteProtection) {
    const std::string path = directory / "orte.dat";
    files.write(path, "old");
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    files.replace(directory / "ORTE.DAT", "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    // Renaming a new file over an old one needs write permission for the folder, not the file, so
    // the host alone would let the replacement through.
    std::filesystem::permissions(path, perms::owner_read);
    EXPECT_EQ(errorOf([&] { files.replace(path, "newer"); }), ErrorNumber::permissionDenied);
    EXPECT_EQ(files.read(path), "new");
    EXPECT_EQ(files.find(directory / "*"), std::vector<std::string>{"orte.dat"});
}

TEST_F(RealSystem, NoWriteFollowsALinkThatSomeoneHasPlanted) {
    const std::string outside = directory / "outside";
    files.write(outside, "theirs");
    const std::string path = directory / "OPTIONEN.MEM";
    std::filesystem::create_symlink(outside, path);
    files.replace(path, "ours");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(files.read(path), "ours");
    EXPECT_EQ(files.read(outside), "theirs");

    // These links lead to nothing. An open that creates files and follows links would make the
    // target, so its absence at the end shows that none was followed.
    const std::string nowhere = directory / "nowhere";
    std::filesystem::create_symlink(nowhere, directory / "scratch");
    std::filesystem::create_symlink(nowhere, directory / ".ORTE.DAT.lock");
    EXPECT_NE(errorOf([&] { system.fileSystem().create(directory / "scratch", nowhere); }), std::nullopt);
    for (const WriteMode mode : {WriteMode::anew, WriteMode::append}) {
        EXPECT_NE(errorOf([&] { files.open(directory / "scratch", mode); }), std::nullopt);
    }
    EXPECT_NE(errorOf([&] { files.tryLock(directory / "ORTE.DAT"); }), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// A script or a copy that another user has replaced by a link to a file of ours must not bring that file's
// bytes back into the data directory, nor be written through.
TEST_F(RealSystem, AFileThatTwoProgramsShareIsReadAtItsNameAndSwappedInOneStep) {
    const std::string outside = directory / "outside";
    files.write(outside, "theirs");
    const std::string link = directory / "A.PRG";
    std::filesystem::create_symlink(outside, link);
    const std::string pipe = directory / "B.PRG";
    mkfifo(pipe.c_str(), 0600);
    for (const std::string& path : {link, pipe, directory / "."}) {
        EXPECT_EQ(errorOf([&] { files.readEntry(path, Owner::anyone); }), ErrorNumber::accessError) << path;
    }
    // The expected bytes match those behind the link, so following it would find nothing changed
    // and the swap would go on.
    EXPECT_EQ(errorOf([&] { files.replaceUnlessChanged(link, "theirs", "ours"); }), ErrorNumber::accessError);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(files.readEntry(outside, Owner::thisUser), "theirs");

    const std::string script = directory / "C.PRG";
    files.write(script, "old");
    chmod(script.c_str(), 0600);
    EXPECT_TRUE(files.replaceUnlessChanged(script, "old", "new"));
    EXPECT_FALSE(files.replaceUnlessChanged(script, "old", "newer"));
    EXPECT_EQ(files.read(script), "new");
    EXPECT_EQ(std::filesystem::status(script).permissions(), std::filesystem::perms(0600));

    FileSystem& fileSystem = system.fileSystem();
    EXPECT_TRUE(fileSystem.exchange(outside, script));
    EXPECT_EQ(files.read(script), "theirs");
    EXPECT_EQ(files.read(outside), "new");
    chmod(script.c_str(), 0444);
    EXPECT_EQ(errorOf([&] { fileSystem.exchange(outside, script); }), ErrorNumber::permissionDenied);
    EXPECT_EQ(errorOf([&] { files.replaceUnlessChanged(script, "theirs", "ours"); }),
              ErrorNumber::permissionDenied);
    EXPECT_EQ(files.read(script), "theirs");
    // The four are outside, A.PRG, B.PRG and C.PRG.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(directory / ".")), 4)
        << "a scratch file is left";
}

TEST_F(RealSystem, ALockKeepsOutOthersUntilItIsGone) {
    const auto othersGetIt = [&] {
        // flock ties a lock to the opening of the file, not to the process, so this second opening
        // conflicts just as one in another program would. The descriptor closes on return and
        // gives up any lock it got.
        const Descriptor other(open((directory / ".ORTE.DAT.lock").c_str(), O_RDONLY | O_CLOEXEC));
        return flock(other.number(), LOCK_EX | LOCK_NB) == 0;
    };
    {
        const std::unique_ptr<FileLock> lock = files.tryLock(directory / "ORTE.DAT");
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(files.tryLock(directory / "ORTE.DAT"), nullptr);
        files.replace(directory / "ORTE.DAT", "new");
        EXPECT_FALSE(othersGetIt());
    }
    // The lock file has to outlast the lock: if it were gone, the opening and with it flock would
    // fail.
    EXPECT_TRUE(othersGetIt());
}

TEST_F(RealSystem, AChildGetsItsArgumentsAndInputUntouched) {
    // More than a pipe holds by default on Linux (65,536 bytes), so the input cannot all be handed
    // over before the child reads.
    const std::string input(300'000, 'x');
    const std::string copy = directory / "A;rm $B";
    EXPECT_EQ(
        outcomeOf(system.start({.arguments = {system.findProgram("tee").value(), copy}, .input = input})),
        true);
    EXPECT_EQ(files.read(copy), input);

    EXPECT_EQ(outcomeOf(system.start({.arguments = {"true"}, .input = input})), false)
        << "it has not read its input";
    EXPECT_EQ(system.start({.arguments = {copy}}), nullptr);
    EXPECT_FALSE(system.run({.arguments = {"false"}}));
    EXPECT_FALSE(system.run({.arguments = {copy}}));
    EXPECT_EQ(system.findProgram(copy), std::nullopt);
}

// A Ctrl+C meant for the editor is ignored, but one from before it started asked the program to end.
TEST_F(RealSystem, ARequestToEndThatWaitsOutlastsAChildOnTheTerminal) {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    // Blocked first, so that the raised signal stays pending instead of ending the tests. POSIX
    // discards a pending signal when its action is set to ignore, so a run that did just that
    // around its child would lose this one.
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    raise(SIGINT);
    EXPECT_TRUE(system.run({.arguments = {"true"}}));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGINT), 1);
    const timespec atOnce{};
    sigtimedwait(&interrupt, nullptr, &atOnce);  // so that it does not end the tests
    pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
}

TEST_F(RealSystem, AChildThatDoesNotEndNeverBlocksAndIsEndedWithAllThatItStarted) {
    const std::string group = directory / "group";
    // Each leaves a grandchild behind; the last one has to be killed.
    for (const std::string_view script :
         {"sleep 600; :", "cat >/dev/null; sleep 600; :", "trap '' TERM; sleep 600; :"}) {
        // The closing colon leaves the shell something to do, so it cannot replace itself with
        // sleep and stays as its parent. The first script leaves its input unread, the second
        // reads it all, and the third ignores SIGTERM, which sleep inherits.
        SCOPED_TRACE(script);
        std::unique_ptr<RunningChild> child =
            system.start({.arguments = {"sh", "-c", concat("echo $$ >\"$0\"; ", script), group},
                          .input = std::string(1 << 20, 'x')});
        ASSERT_NE(child, nullptr);
        // The redirection creates the file before echo fills it, so existence alone is not enough.
        // The first script does not read its megabyte of input, so an outcome() that waited to
        // deliver it would hang this loop.
        while (!files.exists(group) || files.read(group).empty()) {
            EXPECT_EQ(child->outcome(), std::nullopt);
        }
        const pid_t leader = std::stoi(files.read(group));
        EXPECT_EQ(child->outcome(), std::nullopt);

        child.reset();
        // A killed process can take a moment to go.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (livingMembersOf(leader) > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(livingMembersOf(leader), 0) << "a process of the group is left";
        // -1 means that there is no such child any more; an unreaped one would give its number, a
        // running one 0.
        EXPECT_EQ(waitpid(leader, nullptr, WNOHANG), -1) << "the child is not reaped";
        // Otherwise the next round would read this round's process number.
        files.remove(group);
    }
}

}  // namespace
}  // namespace orvantis
