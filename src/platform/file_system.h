// The seam to the host's files: the few primitives on which `Files` builds, and which a test can make fail.
// Paths are the host's own, exact in case. Every failure is a RuntimeError.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvantis {

/// A file or printer open for writing. A call that has failed may be made again.
class OutputFile {
public:
    /// Lets go of an output that was not closed, and ignores what goes wrong in that.
    virtual ~OutputFile() = default;

    /// Writes a beginning of the bytes, at least one, and returns its length; or throws and writes nothing.
    virtual std::size_t writeSome(std::string_view bytes) = 0;

    /// Returns only when all that was written has safely arrived.
    virtual void close() = 0;
};

/// Held as long as it lives. Advisory: it keeps out only those who ask for the same lock.
class FileLock {
public:
    virtual ~FileLock() = default;
};

enum class WriteMode { anew, append };

enum class FileKind { missing, file, directory, link };

/// Whose file a read accepts.
enum class Owner { anyone, thisUser };

/// Tells a process from every other that may share a directory, over a network or from a container, and
/// from those that have its number later.
struct ProcessIdentity {
    std::string host;  ///< Only letters, digits and "_".
    std::uint64_t pidNamespace = 0;
    long number = 0;  ///< Above 0.
    std::uint64_t startTime = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// What the path leads to, never `link`: a link is followed, and one that leads nowhere is `missing`.
    virtual FileKind kindOf(const std::string& path) = 0;

    /// What stands at the path itself: a link is `link`, wherever it leads.
    virtual FileKind entryKindOf(const std::string& path) = 0;

    /// The names in a directory, in any order; none if it cannot be listed.
    virtual std::vector<std::string> list(const std::string& directory) = 0;

    virtual std::string read(const std::string& path) = 0;

    /// Writes in place, and never through a link.
    virtual std::unique_ptr<OutputFile> open(const std::string& path, WriteMode mode) = 0;

    /// Makes a new file for writing, and fails if anything at all stands at the path, a link included. From
    /// its first moment it is no more open to others than the file at `model`, if there is one there.
    virtual std::unique_ptr<OutputFile> create(const std::string& path, const std::string& model) = 0;

    /// Holds the lock on the file at the path, made empty if missing and never through a link; none while
    /// another process holds it. The program waits for it where it can go on answering meanwhile.
    virtual std::unique_ptr<FileLock> tryLock(const std::string& path) = 0;

    /// Replaces `to` in one step, unless it is write-protected.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;

    /// A new file with the bytes of another and, from its first moment, its permissions. Fails if there is
    /// something by that name, even a link that leads nowhere.
    virtual void copy(const std::string& from, const std::string& to) = 0;

    /// How long ago the file at the path was last changed; zero if it is not there.
    virtual std::chrono::seconds sinceLastChange(const std::string& path) = 0;

    /// These three name the scratch files of a replacement, each its own, and tell those whose program has
    /// gone.
    virtual ProcessIdentity thisProcess() = 0;

    /// Whether the process of this host's and this pid namespace's that had the number and start time still
    /// runs; not if the number now belongs to a process that started later.
    virtual bool isRunning(long processId, std::uint64_t startTime) = 0;

    virtual std::uint64_t randomNumber() = 0;

    // For a file that two programs share, in a directory where another user may have planted a link.

    /// Reads the regular file that stands at the path itself. A link there, whatever it leads to, anything
    /// but a regular file, and with `Owner::thisUser` a file that another user owns, are `accessError`
    /// (ELOOP, and what fstat shows); a missing file is `fileNotFound`; other errors are those of `read`.
    /// Never waits for a pipe.
    virtual std::string readEntry(const std::string& path, Owner owner) = 0;

    /// Swaps, in one step, what stands at the two paths, links unfollowed; both must be taken. `second` is
    /// refused with `permissionDenied` if it is a write-protected file, as in `rename`. Returns false, having
    /// changed nothing, where the file system cannot swap (EINVAL, ENOSYS); other errors are those of
    /// `rename`, after which both paths are as they were.
    virtual bool exchange(const std::string& first, const std::string& second) = 0;
};

}  // namespace orvantis
