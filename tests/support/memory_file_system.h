// A file system in memory, whose operations can be counted and made to fail. It keeps the contract of the
// seam as strictly as the real one, so that what passes here does not fail there: what it does not model
// (users, devices, locks as files) is said below.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace orvantis {

class MemoryFileSystem : public FileSystem {
public:
    enum class Operation { read, open, create, lock, write, close, rename, remove, copy, exchange };

    /// The files by path; those of the current directory by their bare names.
    std::map<std::string, std::string> contents;
    std::set<std::string> directories{"."};

    /// Links by path, to the path that they lead to. Reading follows them; a write, a creation, a copy and a
    /// lock refuse them, and a rename over one or a removal of one takes the link itself.
    std::map<std::string, std::string> links;

    /// The permission bits of the files by path; one not named here has 0644. A file without a write bit is
    /// write-protected: renaming over it is refused, as writing in it is. New files take the model's.
    std::map<std::string, unsigned> permissions;

    /// Called before each operation, which fails if this throws: before each step of a copy too, which is
    /// made, as on a real disk, by creating a scratch file beside the copy, writing, closing and renaming.
    std::function<void(Operation, const std::string& path)> beforeOperation;

    /// The most bytes that one write takes, to provoke partial writes.
    std::size_t writeLimit = std::string::npos;

    /// The host and namespace are those of every process here.
    ProcessIdentity self{.host = "here",
                         .boot = "0123456789abcdef0123456789abcdef",
                         .pidNamespace = 4026531836,
                         .number = 1,
                         .startTime = 100};

    /// The start times of the other processes that run, by their numbers.
    std::map<long, std::uint64_t> otherProcesses;

    /// Zero for a file that is not named here.
    std::map<std::string, std::chrono::seconds> sinceChanges;

    /// The files that belong to another user.
    std::set<std::string> othersFiles;

    /// Whether the file system can swap two names; without, `exchange` returns false.
    bool exchanges = true;

    FileKind kindOf(const std::string& path) override;
    FileKind entryKindOf(const std::string& path) override;
    std::vector<std::string> list(const std::string& directory) override;
    std::string read(const std::string& path) override;
    std::unique_ptr<OutputFile> open(const std::string& path, WriteMode mode) override;
    std::unique_ptr<OutputFile> create(const std::string& path, const std::string& model) override;

    /// Held by the test, a lock is another program's. Makes no file. A second lock of the same file would
    /// wait for ever, and throws a logic_error.
    std::unique_ptr<FileLock> lock(const std::string& path);

    /// A lock that the test holds itself is one held by another program.
    std::unique_ptr<FileLock> tryLock(const std::string& path) override;

    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    void copy(const std::string& from, const std::string& to) override;

    std::chrono::seconds sinceLastChange(const std::string& path) override;
    ProcessIdentity thisProcess() override { return self; }
    bool isRunning(long processId, std::uint64_t startTime) override;

    /// Counts, so that a run can be repeated.
    std::uint64_t randomNumber() override { return ++lastRandomNumber_; }

    /// Announced as a read.
    std::string readEntry(const std::string& path, Owner owner) override;
    bool exchange(const std::string& first, const std::string& second) override;

private:
    class Output;
    class Lock;

    std::set<std::string> locked_;
    std::uint64_t lastRandomNumber_ = 0;

    std::unique_ptr<OutputFile> output(const std::string& path, WriteMode mode);
    void announce(Operation operation, const std::string& path) const;
    std::string& existing(const std::string& path);
    unsigned permissionsOf(const std::string& path) const;

    /// The path that a link at the path leads to in the end, or the path itself.
    std::string followed(const std::string& path) const;

    /// Refuses a link or a directory where a file is to be written.
    void refuseAllButFiles(const std::string& path) const;
    void refuseTaken(const std::string& path);
};

}  // namespace orvantis
