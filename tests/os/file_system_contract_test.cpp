// What every FileSystem promises, tried on the real disk and on the one in memory alike, so that a test that
// passes in memory says something of the real disk.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "os/posix_file_system.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/memory_file_system.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A scope in which no file may grow beyond a number of bytes; undone when it goes.
class FullDisk {
public:
    explicit FullDisk(std::function<void()> undo) : undo_(std::move(undo)) {}
    // Not copyable, since a copy would run the undo a second time.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { undo_(); }

private:
    std::function<void()> undo_;
};

/// The host's files in a directory of their own, with the umask that makes new files 0644. A full disk is a
/// file size limit: the kernel then refuses a write as it does on a full disk, with an error that is told
/// as one.
class RealDisk {
public:
    // The umask belongs to the whole process, so the former one is kept and put back by the
    // destructor. With 022, a file asked for with 0666 gets 0644, which is also what the disk in
    // memory reports for a file without set permissions.
    RealDisk() : umaskBefore_(umask(022)) {}
    RealDisk(const RealDisk&) = delete;
    RealDisk& operator=(const RealDisk&) = delete;
    ~RealDisk() { umask(umaskBefore_); }

    FileSystem& fileSystem() { return fileSystem_; }
    std::string path(const std::string& name) const { return directory_ / name; }

    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // when `put` returns.
    void put(const std::string& name, const std::string& bytes) { std::ofstream(path(name)) << bytes; }
    // The target is placed in the same directory but need not exist, which allows links that lead
    // nowhere.
    void link(const std::string& name, const std::string& target) {
        std::filesystem::create_symlink(path(target), path(name));
    }
    void setPermissions(const std::string& name, unsigned bits) { chmod(path(name).c_str(), bits); }
    unsigned permissionsOf(const std::string& name) const {
        struct stat status {};
        // `lstat` looks at the entry itself and does not follow a link. The result is 0 if there
        // is no such entry.
        return lstat(path(name).c_str(), &status) == 0 ? status.st_mode & ACCESSPERMS : 0;
    }

    std::unique_ptr<FullDisk> fullAfter(std::size_t bytes) {
        struct rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        struct rlimit limit = before;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again without privileges when the scope ends.
        limit.rlim_cur = bytes;
        // Else the kernel ends the process, as it would one that is not ready to be told.
        struct sigaction ignoring {};
        ignoring.sa_handler = SIG_IGN;
        struct sigaction former {};
        sigaction(SIGXFSZ, &ignoring, &former);
        setrlimit(RLIMIT_FSIZE, &limit);
        // The former limit and signal action are captured by value, because the undo runs after
        // this function has returned. It lifts the limit before it restores the signal, so the
        // signal stays ignored for as long as the limit holds.
        return std::make_unique<FullDisk>([before, former] {
            setrlimit(RLIMIT_FSIZE, &before);
            sigaction(SIGXFSZ, &former, nullptr);
        });
    }

private:
    TemporaryDirectory directory_;
    PosixFileSystem fileSystem_;
    mode_t umaskBefore_;
};

/// The disk in memory, whose writes take at most a block, so that a file is written in several.
class MemoryDisk {
public:
    MemoryDisk() {
        fileSystem_.directories.insert("data");
        // With a block of 4096 bytes, longer contents need several writes, and a disk can fill up
        // in the middle of a file.
        fileSystem_.writeLimit = block;
    }

    FileSystem& fileSystem() { return fileSystem_; }
    std::string path(const std::string& name) const { return "data/" + name; }

    void put(const std::string& name, const std::string& bytes) { fileSystem_.contents[path(name)] = bytes; }
    void link(const std::string& name, const std::string& target) {
        fileSystem_.links[path(name)] = path(target);
    }
    void setPermissions(const std::string& name, unsigned bits) {
        fileSystem_.permissions[path(name)] = bits;
    }
    // Permissions that were not set count as 0644, as new files get on the real disk.
    unsigned permissionsOf(const std::string& name) const {
        const auto bits = fileSystem_.permissions.find(path(name));
        return bits == fileSystem_.permissions.end() ? 0644 : bits->second;
    }

    /// As on the real disk, a write takes what room is left, and the next one fails.
    std::unique_ptr<FullDisk> fullAfter(std::size_t bytes) {
        // The room is counted per file, like the size limit of the real disk. With 5000 bytes of
        // room, the first write may take 4096 and the second 904; the third finds the file at 5000
        // and throws.
        fileSystem_.beforeOperation = [this, bytes](MemoryFileSystem::Operation operation,
                                                    const std::string& path) {
            if (operation == MemoryFileSystem::Operation::write) {
                // The file must already be in the map when a write is announced, since `at` throws
                // for an unknown path.
                const std::size_t size = fileSystem_.contents.at(path).size();
                if (size >= bytes) {
                    throw RuntimeError(ErrorNumber::diskFull, path);
                }
                fileSystem_.writeLimit = std::min(block, bytes - size);
            }
        };
        // Both settings are undone, because the last write may have left the limit shorter than a
        // block. The function refers to this disk, which must therefore outlive the scope.
        return std::make_unique<FullDisk>([this] {
            fileSystem_.beforeOperation = nullptr;
            fileSystem_.writeLimit = block;
        });
    }

    // For the test that sets its own hook to make steps other than writes fail.
    MemoryFileSystem& memory() { return fileSystem_; }

private:
    static constexpr std::size_t block = 4096;
    MemoryFileSystem fileSystem_;
};

// The fixture is instantiated once for each kind of disk. Both offer the same set of functions,
// which is what the tests rely on. As the base class depends on the type parameter, tests reach
// its members through `this->`.
template <typename Disk>
class FileSystemContract : public testing::Test {
protected:
    /// Everything in the directory, links and scratch files too, sorted.
    std::vector<std::string> names() {
        std::vector<std::string> names = disk_.fileSystem().list(disk_.path(""));
        std::ranges::sort(names);
        return names;
    }

    // Runs a step and returns the number of the `RuntimeError` it threw, or nothing if it
    // succeeded. Other exceptions pass through and fail the test.
    std::optional<ErrorNumber> errorOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const RuntimeError& error) {
            return error.number();
        }
        return std::nullopt;
    }

    Disk disk_;
    // Bound to the file system inside `disk_`, so it has to be declared after it.
    FileSystem& fileSystem_ = disk_.fileSystem();
};

using Disks = testing::Types<RealDisk, MemoryDisk>;
TYPED_TEST_SUITE(FileSystemContract, Disks);

TYPED_TEST(FileSystemContract, ACopyIsMadeWholeWithThePermissionsOfItsFileOrNotAtAll) {
    auto& disk = this->disk_;
    const std::string table(300'000, 'x');
    disk.put("MOND.EPH", table);
    disk.setPermissions("MOND.EPH", 0640);
    // The rooms are an empty disk, a single byte, a whole number of blocks (22 times 4096 is
    // 90112) and one byte too few. In memory the last means 73 full writes and one of 991 bytes
    // before the failure.
    for (const std::size_t room : {0UL, 1UL, 90'112UL, table.size() - 1}) {
        SCOPED_TRACE(room);
        // Lives for one pass of the loop, so the disk has room again for the copy after it.
        const auto full = disk.fullAfter(room);
        try {
            this->fileSystem_.copy(disk.path("MOND.EPH"), disk.path("MOND.EPH.txt"));
            ADD_FAILURE() << "the disk is full";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::diskFull);
            // The error names the target the caller asked for, not any scratch file used on the
            // way.
            EXPECT_EQ(error.what(), "Datenträger voll: " + disk.path("MOND.EPH.txt"));
        }
        EXPECT_THAT(this->names(), ElementsAre("MOND.EPH")) << "nothing is left behind";
    }
    this->fileSystem_.copy(disk.path("MOND.EPH"), disk.path("MOND.EPH.txt"));
    EXPECT_EQ(this->fileSystem_.read(disk.path("MOND.EPH.txt")), table);
    EXPECT_EQ(disk.permissionsOf("MOND.EPH.txt"), 0640U);
    EXPECT_THAT(this->names(), ElementsAre("MOND.EPH", "MOND.EPH.txt"));
}

TYPED_TEST(FileSystemContract, NothingIsWrittenThroughALinkOrOverWhatStandsThere) {
    auto& disk = this->disk_;
    FileSystem& fileSystem = this->fileSystem_;
    disk.put("A.PRG", "mine");
    disk.put("B.PRG", "theirs");
    disk.link("planted", "nowhere");
    const std::string planted = disk.path("planted");
    // The first five writes go to a link that leads nowhere; the last two would replace an
    // existing file. Which error they give is left open, but each must give one.
    const std::vector<std::function<void()>> writes{
        [&] { fileSystem.create(planted, disk.path("A.PRG")); },
        [&] { fileSystem.open(planted, WriteMode::anew); },
        [&] { fileSystem.open(planted, WriteMode::append); },
        [&] { fileSystem.tryLock(planted); },
        [&] { fileSystem.copy(disk.path("A.PRG"), planted); },
        [&] { fileSystem.copy(disk.path("A.PRG"), disk.path("B.PRG")); },
        [&] { fileSystem.create(disk.path("B.PRG"), disk.path("A.PRG")); },
    };
    for (std::size_t index = 0; index < writes.size(); ++index) {
        EXPECT_NE(this->errorOf(writes[index]), std::nullopt) << "write " << index;
    }
    EXPECT_EQ(fileSystem.entryKindOf(planted), FileKind::link);
    EXPECT_EQ(fileSystem.read(disk.path("B.PRG")), "theirs");
    // That "nowhere" is not in the list shows that no write followed the link and created its
    // target.
    EXPECT_THAT(this->names(), ElementsAre("A.PRG", "B.PRG", "planted")) << "nothing is left behind";
}

TYPED_TEST(FileSystemContract, OnlyAFileIsWrittenOrLocked) {
    auto& disk = this->disk_;
    FileSystem& fileSystem = this->fileSystem_;
    // An empty name gives the path of the directory itself, with a slash at its end.
    const std::string folder = disk.path("");
    for (const WriteMode mode : {WriteMode::anew, WriteMode::append}) {
        EXPECT_EQ(this->errorOf([&] { fileSystem.open(folder, mode); }), ErrorNumber::accessError);
    }
    EXPECT_EQ(this->errorOf([&] { fileSystem.tryLock(folder); }), ErrorNumber::accessError);
    // A missing file in an existing directory and a missing directory on the way are told apart by
    // their error numbers.
    EXPECT_EQ(this->errorOf([&] { fileSystem.read(disk.path("none")); }), ErrorNumber::fileNotFound);
    EXPECT_EQ(this->errorOf([&] { fileSystem.open(disk.path("none/A"), WriteMode::anew); }),
              ErrorNumber::pathNotFound);
}

TYPED_TEST(FileSystemContract, ANewFileIsNoMoreOpenThanItsModelAndAWriteProtectedOneStays) {
    auto& disk = this->disk_;
    FileSystem& fileSystem = this->fileSystem_;
    disk.put("OPTIONEN.MEM", "old");
    disk.setPermissions("OPTIONEN.MEM", 0600);
    disk.link("link", "OPTIONEN.MEM");
    // The second argument is the model whose permissions the new file takes: 0600 here, although
    // the umask would allow 0644. A link as the model is not followed, so the next file gets the
    // default.
    fileSystem.create(disk.path("new"), disk.path("OPTIONEN.MEM"))->close();
    fileSystem.create(disk.path("unmodelled"), disk.path("link"))->close();
    EXPECT_EQ(disk.permissionsOf("new"), 0600U);
    EXPECT_EQ(disk.permissionsOf("unmodelled"), 0644U) << "what a link leads to says nothing";

    // The file takes the link's place and the link's target stays untouched, as its contents "old"
    // show further down.
    fileSystem.rename(disk.path("new"), disk.path("link"));
    EXPECT_EQ(fileSystem.entryKindOf(disk.path("link")), FileKind::file) << "the link itself is replaced";
    disk.setPermissions("OPTIONEN.MEM", 0444);
    // On a POSIX system a plain rename asks for rights to the directory, not to the file being
    // replaced. The refusal for a file with 0444 is therefore a promise of its own, and the source
    // must stay where it was.
    EXPECT_EQ(this->errorOf([&] { fileSystem.rename(disk.path("link"), disk.path("OPTIONEN.MEM")); }),
              ErrorNumber::permissionDenied);
    EXPECT_EQ(fileSystem.read(disk.path("OPTIONEN.MEM")), "old");
    EXPECT_THAT(this->names(), ElementsAre("OPTIONEN.MEM", "link", "unmodelled"));
}

TYPED_TEST(FileSystemContract, AReadFollowsALinkAndARemovalTakesTheLinkItself) {
    auto& disk = this->disk_;
    disk.put("A.PRG", "bytes");
    disk.link("link", "A.PRG");
    EXPECT_EQ(this->fileSystem_.read(disk.path("link")), "bytes");
    this->fileSystem_.remove(disk.path("link"));
    EXPECT_THAT(this->names(), ElementsAre("A.PRG"));
}

TYPED_TEST(FileSystemContract, AReplacementOnAFullDiskLeavesTheFileWhollyOld) {
    auto& disk = this->disk_;
    Files files(this->fileSystem_);
    const std::string old(10'000, 'o');
    disk.put("ORTE.DAT", old);
    // Each room is too small for the 20000 new bytes. The last, 12287, is one byte short of three
    // blocks and more than the old file's 10000, so the failure also comes after more has been
    // written than the old file held.
    for (const std::size_t room : {0UL, 5'000UL, 12'287UL}) {
        const auto full = disk.fullAfter(room);
        EXPECT_EQ(this->errorOf([&] { files.replace(disk.path("ORTE.DAT"), std::string(20'000, 'n')); }),
                  ErrorNumber::diskFull);
        // Neither the new contents nor a scratch file may remain after the failure.
        EXPECT_THAT(this->names(), ElementsAre("ORTE.DAT"));
    }
    EXPECT_EQ(files.read(disk.path("ORTE.DAT")), old);
}

TYPED_TEST(FileSystemContract, AWriteInPlaceOnAFullDiskKeepsWhatWentBeforeAndWritesNothingOfWhatFails) {
    auto& disk = this->disk_;
    disk.put("AU_ZEIT.EPH", std::string(1'000, 'o'));
    // Opened while there is still room, so that the failure comes from the write and not from
    // opening.
    const std::unique_ptr<OutputFile> output =
        this->fileSystem_.open(disk.path("AU_ZEIT.EPH"), WriteMode::append);
    std::string_view table = "0123456789";
    // The file holds 1000 bytes, so four more fit: "0123" is written and the next write fails.
    const auto full = disk.fullAfter(1'004);
    // `writeAll` moves the start of `table` past what was written, so after the error the view
    // holds exactly the rest.
    EXPECT_EQ(this->errorOf([&] { writeAll(*output, table); }), ErrorNumber::diskFull);
    EXPECT_EQ(table, "456789") << "what was not written is left for another try";
    EXPECT_EQ(this->fileSystem_.read(disk.path("AU_ZEIT.EPH")), std::string(1'000, 'o') + "0123");
}

/// In memory every step can fail, not only a write.
TEST(MemoryFileSystemContract, ACopyThatFailsAtAnyStepLeavesNothing) {
    MemoryDisk disk;
    MemoryFileSystem& memory = disk.memory();
    disk.put("MOND.EPH", std::string(10'000, 'x'));
    std::size_t steps = 0;
    // Lets the first step fail, then the second, and so on, until a copy meets no failure and ends
    // the loop.
    for (std::size_t failing = 0;; ++failing) {
        // Each new hook counts from zero and keeps its count between calls, hence `mutable`.
        // `steps` lies outside, so after the loop it tells how many operations the successful copy
        // made.
        memory.beforeOperation = [count = std::size_t{0}, failing, &steps](auto,
                                                                           const std::string& path) mutable {
            steps = ++count;
            // Exactly one step fails in a pass; later ones go through, so the copy is able to
            // clean up after itself.
            if (count == failing + 1) {
                throw RuntimeError(ErrorNumber::diskFull, path);
            }
        };
        try {
            memory.copy(disk.path("MOND.EPH"), disk.path("MOND.EPH.txt"));
            break;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number(), ErrorNumber::diskFull);
            EXPECT_THAT(memory.list("data"), ElementsAre("MOND.EPH")) << "step " << failing;
        }
    }
    // The 10000 bytes take three writes, of 4096, 4096 and 1808 bytes. The lower bound guards
    // against a loop that ends early because the hook saw too few operations.
    EXPECT_GE(steps, 7U)
        << "a copy is made in several steps: copy, read, create, three writes, close, rename";
}

}  // namespace
}  // namespace orvantis
