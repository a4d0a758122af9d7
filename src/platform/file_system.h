// The seam to the host's files: the few primitives on which `Files` builds, and which a test can make fail.
// Paths are the host's own, exact in case. Every failure is a RuntimeError that names the path concerned;
// a call that is not said to fail never does.
//
// Which error a failure of the host is, by its errno:
//
// | error                  | errno                                                                          |
// |------------------------|--------------------------------------------------------------------------------|
// | fileNotFound (53)      | ENOENT, where the folder is there                                              |
// | pathNotFound (76)      | ENOENT where the folder is missing, ENOTDIR, ELOOP (also a link where none is  |
// |                        | followed)                                                                      |
// | diskFull (61)          | ENOSPC, EDQUOT, EFBIG, and a write that takes nothing                          |
// | permissionDenied (70)  | EACCES, EPERM, EROFS, and a rename over a write-protected file                 |
// | badFileName (64)       | ENAMETOOLONG, EILSEQ                                                           |
// | tooManyFiles (67)      | EMFILE, ENFILE                                                                 |
// | deviceIoError (57)     | EIO                                                                            |
// | outOfMemory (7)        | ENOMEM                                                                         |
// | accessError (75)       | what is no regular file: a pipe, device, socket or folder (ENXIO, ENODEV,      |
// |                        | EISDIR); a name that is taken (EEXIST); and every other errno                  |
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
    /// Lets go of an output that was not closed, and ignores what goes wrong in that. What was written
    /// stays, but may not have arrived.
    virtual ~OutputFile() = default;

    /// Writes a beginning of the bytes, at least one, and returns its length. Fails with diskFull,
    /// deviceIoError and the others of the table, and has then written nothing of these bytes; what earlier
    /// calls wrote stays.
    virtual std::size_t writeSome(std::string_view bytes) = 0;

    /// Returns only when all that was written has safely arrived. Fails as `writeSome` does, and then leaves
    /// in doubt what has arrived; called again, it fails again with the same error, since the host tells of
    /// lost bytes only once.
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

    /// Tells hosts of one name apart, and the host from itself before its last start: 32 hexadecimal digits,
    /// or empty where it cannot be told.
    std::string boot;

    std::uint64_t pidNamespace = 0;
    long number = 0;  ///< Above 0.
    std::uint64_t startTime = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// What the path leads to, never `link`: a link is followed, and one that leads nowhere is `missing`, as
    /// is what cannot be looked at.
    virtual FileKind kindOf(const std::string& path) = 0;

    /// What stands at the path itself: a link is `link`, wherever it leads.
    virtual FileKind entryKindOf(const std::string& path) = 0;

    /// The names in a directory, hidden ones and links included, without "." and "..", in any order; none
    /// if it cannot be listed.
    virtual std::vector<std::string> list(const std::string& directory) = 0;

    /// All bytes of the regular file that the path leads to, through links. Fails with fileNotFound,
    /// pathNotFound, permissionDenied, accessError for what is no regular file, which might never end, and
    /// the others of the table. Changes nothing.
    virtual std::string read(const std::string& path) = 0;

    /// Opens the regular file at the path for writing in place, emptied or to be added to, and makes it,
    /// as the umask allows, if it is missing. Never waits, and never writes through a link (pathNotFound)
    /// nor in a pipe, device or folder (accessError), which could hold the program in a write for ever.
    /// Fails also with permissionDenied and the others of the table, and then leaves the path as it was.
    virtual std::unique_ptr<OutputFile> open(const std::string& path, WriteMode mode) = 0;

    /// Makes a new file for writing, and fails with accessError if anything at all stands at the path, a
    /// link included. From its first moment it is no more open to others than the regular file at `model`,
    /// if there is one there (a link there is no model), and it is in the model's group where the writer
    /// may give it that; without a model it is as the umask makes it. Fails also as `open` does, and then
    /// leaves nothing at the path.
    virtual std::unique_ptr<OutputFile> create(const std::string& path, const std::string& model) = 0;

    /// Holds the lock on the file at the path, made empty and readable by every user whatever the umask if
    /// it is missing; none while another process holds it. Never through a link (pathNotFound), and only on
    /// a regular file (accessError). Fails also with permissionDenied where the file cannot be made or
    /// read, and then leaves at most an empty lock file. The program waits for it where it can go on
    /// answering meanwhile.
    virtual std::unique_ptr<FileLock> tryLock(const std::string& path) = 0;

    /// Replaces `to` in one step with the file at `from`, unless `to` is write-protected (permissionDenied);
    /// a link at `to` is replaced itself, what it leads to left alone. Fails also with fileNotFound,
    /// accessError for a folder at `to`, and the others of the table, all naming `to`, and then leaves both
    /// names as they were.
    virtual void rename(const std::string& from, const std::string& to) = 0;

    /// Takes the name away; a link is removed itself. Fails with fileNotFound, permissionDenied and the
    /// others of the table, and then leaves the name as it was.
    virtual void remove(const std::string& path) = 0;

    /// A new file at `to` with the bytes of the regular file at `from` and, from its first moment, its
    /// permissions and, where the writer may, its group. Fails with accessError if there is anything by
    /// that name, even a link that leads nowhere; fails also as `read` does, naming `from`, and as `create`
    /// and `writeSome` do, diskFull above all, naming `to`. Made whole beside `to` and only then put there,
    /// so that a failure, or an end at any moment, leaves nothing at `to`, and the failure no scratch file
    /// beside it.
    virtual void copy(const std::string& from, const std::string& to) = 0;

    /// How long ago what stands at the path was last changed; zero if nothing is there.
    virtual std::chrono::seconds sinceLastChange(const std::string& path) = 0;

    /// These three name the scratch files of a replacement, each its own, and tell those whose program has
    /// gone.
    virtual ProcessIdentity thisProcess() = 0;

    /// Whether the process of this host's and this pid namespace's that had the number and start time still
    /// runs; not if the number now belongs to a process that started later. A start time of 0 asks only
    /// after the number.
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
