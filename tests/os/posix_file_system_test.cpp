#include "os/posix_file_system.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "os/descriptor.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

mode_t permissionsOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & ACCESSPERMS : 0;
}

TEST(PosixFileSystem, AScratchFileHasThePermissionsOfTheFileFromItsFirstMoment) {
    /// Looks at each scratch file as soon as it is made, before a byte is in it.
    struct Watched : PosixFileSystem {
        std::unique_ptr<OutputFile> create(const std::string& path, const std::string& model) override {
            std::unique_ptr<OutputFile> output = PosixFileSystem::create(path, model);
            scratchPermissions.push_back(permissionsOf(path));
            return output;
        }
        std::vector<mode_t> scratchPermissions;
    } fileSystem;
    Files files(fileSystem);
    const TemporaryDirectory directory;
    const mode_t umaskBefore = umask(022);
    for (const mode_t permissions : {0600, 0640, 0664}) {
        const std::string path = directory / "OPTIONEN.MEM";
        files.write(path, "old");
        chmod(path.c_str(), permissions);
        files.replace(path, "new");
        EXPECT_EQ(permissionsOf(path), permissions);
        ASSERT_EQ(fileSystem.scratchPermissions.size(), 1U);
        EXPECT_EQ(fileSystem.scratchPermissions.front(), permissions);
        fileSystem.scratchPermissions.clear();
    }
    files.replace(directory / "NEU.DAT", "new");
    EXPECT_EQ(fileSystem.scratchPermissions.front(), 0644) << "a new file is as the umask makes it";
    umask(umaskBefore);
}

/// A user of the machine's whom the test is not: the one with no rights, where the test may become them.
constexpr uid_t anotherUser = 65534;

/// Whether another user, in a process of their own, can take the lock of the file; none if they cannot
/// become that user or reach the file's folder at all.
std::optional<bool> anotherUserTakesTheLock(const std::string& path) {
    constexpr int taken = 0;
    constexpr int refused = 1;
    constexpr int unreachable = 2;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(anotherUser) != 0 || setuid(anotherUser) != 0 || access(path.c_str(), F_OK) != 0) {
            _exit(unreachable);
        }
        PosixFileSystem fileSystem;
        try {
            _exit(Files(fileSystem).tryLock(path) != nullptr ? taken : refused);
        } catch (const RuntimeError&) {
            _exit(refused);
        }
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == unreachable) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == taken;
}

TEST(PosixFileSystem, ALockIsOpenToEveryUserWhateverTheUmaskOfWhoeverTookItFirst) {
    const TemporaryDirectory directory;
    const std::string path = directory / "ORTE.DAT";
    const mode_t umaskBefore = umask(077);
    {
        PosixFileSystem fileSystem;
        const std::unique_ptr<FileLock> lock = Files(fileSystem).tryLock(path);
        ASSERT_NE(lock, nullptr);
    }
    umask(umaskBefore);
    EXPECT_EQ(permissionsOf(directory / ".ORTE.DAT.lock"), 0644U);
    if (geteuid() != 0) {
        GTEST_SKIP() << "no other user can be become here";
    }
    chmod((directory / "").c_str(), 0755);
    // The file itself, there for them to see: the folder may be out of their reach, as under a private one.
    std::ofstream(path) << "";
    chmod(path.c_str(), 0644);
    const std::optional<bool> taken = anotherUserTakesTheLock(path);
    if (!taken) {
        GTEST_SKIP() << "no other user can reach the folder here";
    }
    EXPECT_TRUE(*taken);
}

TEST(PosixFileSystem, AReplacementAndACopyKeepTheGroupOfTheirFile) {
    // Only one of its members or root may give a file a group other than their own.
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    std::erase(groups, getegid());
    constexpr gid_t sharedGroup = 4242;
    const gid_t group = geteuid() == 0 ? sharedGroup : groups.empty() ? getegid() : groups.front();
    if (group == getegid()) {
        GTEST_SKIP() << "no other group can be given here";
    }
    const TemporaryDirectory directory;
    const std::string path = directory / "OPTIONEN.MEM";
    PosixFileSystem fileSystem;
    Files files(fileSystem);
    files.write(path, "old");
    ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
    chmod(path.c_str(), 0660);
    files.replace(path, "new");
    files.copy(path, directory / "OPTIONEN.MEM.txt");
    for (const std::string& made : {path, directory / "OPTIONEN.MEM.txt"}) {
        struct stat status {};
        ASSERT_EQ(stat(made.c_str(), &status), 0);
        EXPECT_EQ(status.st_gid, group) << made;
        EXPECT_EQ(status.st_mode & ACCESSPERMS, 0660U) << made;
    }
}

/// Makes a process in a pid namespace of its own, whose number there is not taken here, and has it begin
/// the replacement of the file. Returns the process here, and the ends of its pipes: one that has a byte
/// when the scratch file is there, and one that lets it go on when it is closed.
struct Replacer {
    pid_t process = -1;
    Descriptor scratchMade{-1};
    Descriptor goOn{-1};
};

std::optional<Replacer> beginReplacementInAnotherNamespace(const std::string& path) {
    // The numbers there count from 1, so this one is soon reached.
    long number = 2;
    while (kill(static_cast<pid_t>(number), 0) == 0 || errno == EPERM) {
        ++number;
    }
    std::array<int, 2> made{};
    std::array<int, 2> goOn{};
    if (pipe(made.data()) != 0 || pipe(goOn.data()) != 0) {
        return std::nullopt;
    }
    const auto replace = [&] {
        PosixFileSystem fileSystem;
        const std::unique_ptr<OutputFile> output = Files(fileSystem).replacement(path);
        std::string_view bytes = "theirs";
        writeAll(*output, bytes);
        char signal = 0;
        if (write(made[1], "!", 1) != 1 || read(goOn[0], &signal, 1) != 0) {
            _exit(1);
        }
        output->close();
        _exit(0);
    };
    // The namespace's first process passes the numbers up to the one wanted.
    const auto countUpAndReplace = [&] {
        while (true) {
            const pid_t inner = fork();
            if (inner == 0) {
                if (getpid() < number) {
                    _exit(0);
                }
                replace();
            }
            int status = 0;
            if (inner < 0 || waitpid(inner, &status, 0) != inner || !WIFEXITED(status)) {
                _exit(1);
            }
            if (inner >= number || WEXITSTATUS(status) != 0) {
                _exit(WEXITSTATUS(status));
            }
        }
    };
    const pid_t child = fork();
    if (child == 0) {
        close(made[0]);
        close(goOn[1]);
        if (unshare(CLONE_NEWPID) != 0) {
            _exit(1);
        }
        const pid_t first = fork();
        if (first == 0) {
            countUpAndReplace();
        }
        int status = 0;
        _exit(first > 0 && waitpid(first, &status, 0) == first && WIFEXITED(status) ? WEXITSTATUS(status)
                                                                                    : 1);
    }
    close(made[1]);
    close(goOn[0]);
    return Replacer{child, Descriptor(made[0]), Descriptor(goOn[1])};
}

TEST(PosixFileSystem, TheStartLeavesTheScratchFileOfAProgramInAnotherPidNamespace) {
    const TemporaryDirectory directory;
    const std::string path = directory / "ORTE.DAT";
    std::optional<Replacer> replacer = beginReplacementInAnotherNamespace(path);
    ASSERT_TRUE(replacer);
    char signal = 0;
    if (read(replacer->scratchMade.number(), &signal, 1) != 1) {
        waitpid(replacer->process, nullptr, 0);
        GTEST_SKIP() << "no pid namespace can be made here";
    }

    PosixFileSystem fileSystem;
    Files files(fileSystem);
    files.removeOrphanedScratchFiles(directory / "");
    replacer->goOn.close();
    int status = 0;
    ASSERT_EQ(waitpid(replacer->process, &status, 0), replacer->process);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(files.exists(path) ? files.read(path) : "", "theirs");
}

}  // namespace
}  // namespace orvantis
