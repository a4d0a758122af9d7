/*
 * Runs the POSIX implementation against the real host, in a temporary directory, because links,
 * pipes, locks and child processes cannot be judged by the version in memory. Each test calls
 * Files or PosixSystem and then looks at the result through the standard library or a system call.
 * Errors are compared by their ErrorNumber.
 */
#include "platform/posix_system.h"

#include <functional>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

using std::filesystem::perms;

class RealSystem : public testing::Test {
protected:
    // Gives no value when the action succeeds. Exceptions other than RuntimeError pass through and
    // fail the test.
    static std::optional<ErrorNumber> errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return std::nullopt;
    }

    // The order matters: files uses the file system of system, so system must be constructed first
    // and destroyed later.
    TemporaryDirectory directory;
    PosixSystem system;
    Files files{system.fileSystem()};
};

TEST_F(RealSystem, HostErrorsBecomeErrorNumbersAndNothingHangs) {
    const std::string pipe = directory / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    EXPECT_EQ(errorOf([&] { files.read(directory / "A.DAT"); }), ErrorNumber::fileNotFound);
    EXPECT_EQ(errorOf([&] { files.read(directory / "nowhere/A.DAT"); }), ErrorNumber::pathNotFound);
    // An ordinary open of a pipe waits for the other end, which does not exist here, and /dev/zero
    // has no end to read up to. Both must be refused instead of blocking the program.
    EXPECT_EQ(errorOf([&] { files.read(pipe); }), ErrorNumber::accessError);
    EXPECT_EQ(errorOf([&] { files.read("/dev/zero"); }), ErrorNumber::accessError);
    EXPECT_EQ(errorOf([&] { files.write(pipe, "x"); }), ErrorNumber::deviceUnavailable);
    EXPECT_EQ(errorOf([&] { files.write("/dev/full", "x"); }), ErrorNumber::diskFull);
    EXPECT_EQ(errorOf([&] { files.write("/dev/null", "x"); }), std::nullopt);
}

TEST_F(RealSystem, ReplacingKeepsSpellingAndPermissionsAndRespectsWriteProtection) {
    const std::string path = directory / "orte.dat";
    files.write(path, "old");
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
    files.replace(directory / "ORTE.DAT", "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    std::filesystem::permissions(path, perms::owner_read);
    // A rename needs write permission only for the directory, so it would replace a protected file
    // without complaint. The protection holds only because replace checks the file itself.
    EXPECT_EQ(errorOf([&] { files.replace(path, "newer"); }), ErrorNumber::permissionDenied);
    EXPECT_EQ(files.read(path), "new");
    EXPECT_EQ(files.find(directory / "*"), std::vector<std::string>{"orte.dat"});
}

TEST_F(RealSystem, NoWriteFollowsALinkThatSomeoneHasPlanted) {
    const std::string outside = directory / "outside";
    files.write(outside, "theirs");
    const std::string path = directory / "OPTIONEN.MEM";
    std::filesystem::create_symlink(outside, path);
    // The rename puts a new file in the place of the link, so the file it pointed to keeps its
    // contents.
    files.replace(path, "ours");
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(files.read(path), "ours");
    EXPECT_EQ(files.read(outside), "theirs");

    const std::string nowhere = directory / "nowhere";
    std::filesystem::create_symlink(nowhere, directory / "scratch");
    std::filesystem::create_symlink(nowhere, directory / ".ORTE.DAT.lock");
    // These links point to nothing. An open that followed them would create the file nowhere, so
    // both calls must fail.
    EXPECT_NE(errorOf([&] { system.fileSystem().create(directory / "scratch"); }), std::nullopt);
    EXPECT_NE(errorOf([&] { files.lock(directory / "ORTE.DAT"); }), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(RealSystem, ALockKeepsOutOthersUntilItIsGone) {
    const auto othersGetIt = [&] {
        // A flock belongs to the open file, not to the process, so a second open in the same
        // process competes as another program would. It does not create the file, so the lock file
        // must still exist after the lock is released.
        const Descriptor other(open((directory / ".ORTE.DAT.lock").c_str(), O_RDONLY | O_CLOEXEC));
        return flock(other.number(), LOCK_EX | LOCK_NB) == 0;
    };
    {
        const std::unique_ptr<FileLock> lock = files.lock(directory / "ORTE.DAT");
        // A replacement gives the data file a new inode, and a lock on that file itself would be
        // lost. The lock lies on a separate file and survives.
        files.replace(directory / "ORTE.DAT", "new");
        EXPECT_FALSE(othersGetIt());
    }
    EXPECT_TRUE(othersGetIt());
}

TEST_F(RealSystem, AChildGetsItsArgumentsAndInputUntouched) {
    // More than a pipe usually holds, so the input must be passed on while the child reads. The
    // blank, semicolon and dollar sign in the name would be misread if a shell took part.
    const std::string input(300'000, 'x');
    const std::string copy = directory / "A;rm $B";
    EXPECT_TRUE(system.run({.arguments = {system.findProgram("tee").value(), copy}, .input = input}));
    EXPECT_EQ(files.read(copy), input);

    // The child exits successfully, but the run still counts as failed.
    EXPECT_FALSE(system.run({.arguments = {"true"}, .input = input})) << "it has not read its input";
    EXPECT_FALSE(system.run({.arguments = {"false"}}));
    // The file exists but is not executable, so it neither runs nor is found as a program.
    EXPECT_FALSE(system.run({.arguments = {copy}}));
    EXPECT_EQ(system.findProgram(copy), std::nullopt);
}

}  // namespace
}  // namespace orvantis
