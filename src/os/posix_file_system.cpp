#include "os/posix_file_system.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "os/descriptor.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "platform/scratch_names.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

ErrorNumber errorNumberOf(int cause, const std::string& path) {
    switch (cause) {
        case ENOENT:
            return access(directoryOf(path).c_str(), F_OK) == 0 ? ErrorNumber::fileNotFound
                                                                : ErrorNumber::pathNotFound;
        case ENOTDIR:
        case ELOOP: return ErrorNumber::pathNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorNumber::diskFull;
        case EACCES:
        case EPERM:
        case EROFS: return ErrorNumber::permissionDenied;
        case ENAMETOOLONG:
        case EILSEQ: return ErrorNumber::badFileName;
        // What opening a pipe that nobody reads, a socket or a device without a driver reports: none is a
        // file, and a folder is not one either.
        case ENXIO:
        case ENODEV:
        case EISDIR: return ErrorNumber::accessError;
        case EMFILE:
        case ENFILE: return ErrorNumber::tooManyFiles;
        case EIO: return ErrorNumber::deviceIoError;
        case ENOMEM: return ErrorNumber::outOfMemory;
        default: return ErrorNumber::accessError;
    }
}

[[noreturn]] void fail(int cause, const std::string& path) {
    throw RuntimeError(errorNumberOf(cause, path), path);
}

constexpr mode_t readAndWriteForAll = 0666;

/// Only a regular file: a pipe or a device might take or give its bytes at its own pace, or never, and hold
/// the program in a read or a write that no key and no signal can end. Never waits for the other end of a
/// named pipe.
Descriptor openDescriptor(const std::string& path, int flags, mode_t permissions = readAndWriteForAll) {
    Descriptor file(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, permissions));
    if (!file.isOpen()) {
        fail(errno, path);
    }
    // What this call has made, it takes away again.
    const auto giveUp = [&](ErrorNumber number) {
        if ((flags & O_EXCL) != 0) {
            file.close();
            unlink(path.c_str());
        }
        throw RuntimeError(number, path);
    };
    struct stat status {};
    if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        giveUp(ErrorNumber::accessError);
    }
    if (fcntl(file.number(), F_SETFL, flags) != 0) {
        giveUp(errorNumberOf(errno, path));
    }
    return file;
}

/// Devices and some file systems have nothing to sync, and say so with an error.
bool synchronise(const Descriptor& file) {
    return fsync(file.number()) == 0 || errno == EINVAL || errno == ENOTSUP;
}

/// Makes a new name in the folder durable.
void synchroniseFolderOf(const std::string& path) {
    synchronise(Descriptor(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
}

class PosixOutput : public OutputFile {
public:
    PosixOutput(const std::string& path, Descriptor file) : path_(path), file_(std::move(file)) {}

    std::size_t writeSome(std::string_view bytes) override {
        ssize_t count = 0;
        do {
            count = write(file_.number(), bytes.data(), bytes.size());
        } while (count < 0 && errno == EINTR);
        if (count <= 0) {
            fail(count < 0 ? errno : ENOSPC, path_);
        }
        return static_cast<std::size_t>(count);
    }

    void close() override {
        if (closeError_ == 0 && file_.isOpen() && !(synchronise(file_) && file_.close())) {
            closeError_ = errno;
        }
        if (closeError_ != 0) {
            fail(closeError_, path_);
        }
    }

private:
    std::string path_;
    Descriptor file_;

    /// The kernel reports lost data only once, so a second sync would succeed without having saved it.
    int closeError_ = 0;
};

class PosixLock : public FileLock {
public:
    explicit PosixLock(Descriptor file) : file_(std::move(file)) {}

private:
    Descriptor file_;  ///< Closing it lets go of the lock.
};

/// Another user of a shared data directory may own the lock file, and a lock needs only to read it. Some
/// network file systems lock only what is open for writing, which the owner at least can.
std::optional<Descriptor> openExistingLockFile(const std::string& path) {
    try {
        try {
            return openDescriptor(path, O_RDWR | O_NOFOLLOW);
        } catch (const RuntimeError& error) {
            if (error.number() != ErrorNumber::permissionDenied) {
                throw;
            }
            return openDescriptor(path, O_RDONLY | O_NOFOLLOW);
        }
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::fileNotFound) {
            throw;
        }
        return std::nullopt;
    }
}

/// Puts the file at `from` at `to` in one step, and fails with EEXIST if anything stands there, even a link
/// that leads nowhere. Sets errno when it fails.
bool placeWithoutReplacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // A file system that cannot rename so still makes a second name only where there is none.
    if ((errno != EINVAL && errno != ENOSYS) || link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    unlink(from.c_str());
    return true;
}

/// Letters, digits and "_" only, so that it can stand in a file name and be told from the rest of it.
std::string safeHostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    if (gethostname(name.data(), name.size() - 1) != 0 || name.front() == 0) {
        return "_";
    }
    std::string safe(name.data());
    // Spelt out, so that no locale lets other bytes through.
    for (char& character : safe) {
        const bool kept = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                          (character >= '0' && character <= '9');
        character = kept ? character : '_';
    }
    return safe;
}

/// The boot id without its dashes, which tells this host from every other and from itself before its last
/// start; empty where it cannot be told.
std::string bootId() {
    std::string digits;
    try {
        for (const char character : PosixFileSystem().read("/proc/sys/kernel/random/boot_id")) {
            if (character != '-' && character != '\n') {
                digits += character;
            }
        }
    } catch (const RuntimeError&) {
        return {};
    }
    constexpr std::size_t length = 32;
    const bool valid =
        digits.size() == length && digits.find_first_not_of("0123456789abcdef") == std::string::npos;
    return valid ? digits : std::string();
}

/// 0 where it cannot be told, which then stands for the one namespace of the host.
std::uint64_t pidNamespace() {
    struct stat status {};
    return stat("/proc/self/ns/pid", &status) == 0 ? status.st_ino : 0;
}

/// Whether /proc is that of this process's pid namespace, so that /proc/<pid> is the process by that number.
bool procIsOurs() {
    std::array<char, 32> self{};
    const ssize_t length = readlink("/proc/self", self.data(), self.size());
    return length > 0 &&
           std::string_view(self.data(), static_cast<std::size_t>(length)) == std::to_string(getpid());
}

/// The 22nd field of /proc/<pid>/stat, in clock ticks since the host's start: with the process's number,
/// it names the process for as long as the host runs.
std::optional<std::uint64_t> startTimeOf(const std::string& statPath) {
    std::string fields;
    try {
        fields = PosixFileSystem().read(statPath);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    // The second field is the program's name in brackets, which may hold anything, brackets too.
    const std::size_t nameEnd = fields.rfind(") ");
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    constexpr std::size_t fieldsBefore = 19;  // from the third to the 21st
    const std::vector<std::string_view> rest = split(std::string_view(fields).substr(nameEnd + 2), ' ');
    std::uint64_t startTime = 0;
    if (rest.size() <= fieldsBefore) {
        return std::nullopt;
    }
    const std::string_view digits = rest[fieldsBefore];
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), startTime);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(startTime)
                                                                        : std::nullopt;
}

/// A rename asks only for the directory's permission, and root would be allowed anything. A link is
/// replaced like a missing file: what it leads to is none of ours.
void refuseWriteProtected(const std::string& path) {
    struct stat target {};
    if (lstat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0) {
            throw RuntimeError(ErrorNumber::permissionDenied, path);
        }
    }
}

std::string readAll(const Descriptor& file, const std::string& path) {
    std::string bytes;
    std::array<char, 16384> block{};
    while (const ssize_t count = ::read(file.number(), block.data(), block.size())) {
        if (count > 0) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            fail(errno, path);
        }
    }
    return bytes;
}

}  // namespace

FileKind PosixFileSystem::kindOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return FileKind::missing;
    }
    return S_ISDIR(status.st_mode) ? FileKind::directory : FileKind::file;
}

FileKind PosixFileSystem::entryKindOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return FileKind::link;
    }
    return kindOf(path);
}

std::vector<std::string> PosixFileSystem::list(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    return names;
}

std::string PosixFileSystem::read(const std::string& path) {
    return readAll(openDescriptor(path, O_RDONLY), path);
}

std::unique_ptr<OutputFile> PosixFileSystem::open(const std::string& path, WriteMode mode) {
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == WriteMode::append ? O_APPEND : O_TRUNC);
    return std::make_unique<PosixOutput>(path, openDescriptor(path, flags));
}

namespace {

/// Creates the file exclusively, never through a link, with the permissions of the model where there is one,
/// and otherwise as the umask makes them.
Descriptor createFile(const std::string& path, const struct stat* model) {
    const mode_t permissions = model != nullptr ? model->st_mode & ACCESSPERMS : readAndWriteForAll;
    // The umask can only take permissions away, and what it leaves others is never more than the model's.
    Descriptor file = openDescriptor(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions);
    if (model == nullptr) {
        return file;
    }
    struct stat status {};
    // The permissions of a group are meant for its members. Whoever may not give the file that group, as a
    // user who is not one of them, keeps the file in a group of their own.
    if (fstat(file.number(), &status) == 0 && status.st_gid != model->st_gid) {
        static_cast<void>(fchown(file.number(), static_cast<uid_t>(-1), model->st_gid));
    }
    if (fchmod(file.number(), permissions) != 0) {
        const int cause = errno;
        // Some file systems have no permissions, and give every file the same: harmless, unless those are
        // more open than the model's.
        if (fstat(file.number(), &status) != 0 || (status.st_mode & ACCESSPERMS & ~permissions) != 0) {
            file.close();
            unlink(path.c_str());
            fail(cause, path);
        }
    }
    return file;
}

/// The lock file is made whole, readable by everyone whatever the umask, under a scratch name, and then put
/// at its name: a lock file that others could not open would keep them out for good, and the moment between
/// its making and its permissions would turn them away.
Descriptor makeLockFile(const std::string& path, const std::string& scratch) {
    constexpr mode_t readableByAll = 0644;
    Descriptor file = openDescriptor(scratch, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, readableByAll);
    // A file system without permissions refuses to change them, and gives every file the same.
    static_cast<void>(fchmod(file.number(), readableByAll));
    if (!placeWithoutReplacing(scratch, path)) {
        const int cause = errno;
        unlink(scratch.c_str());
        fail(cause, path);
    }
    return file;
}

}  // namespace

std::unique_ptr<OutputFile> PosixFileSystem::create(const std::string& path, const std::string& model) {
    struct stat status {};
    // A link is replaced like a missing file, so what it leads to says nothing.
    const bool modelled = lstat(model.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    return std::make_unique<PosixOutput>(path, createFile(path, modelled ? &status : nullptr));
}

std::unique_ptr<FileLock> PosixFileSystem::tryLock(const std::string& path) {
    std::optional<Descriptor> file = openExistingLockFile(path);
    // Another program may make it at the same moment, and then its file is the lock.
    for (int attempt = 0; !file; ++attempt) {
        try {
            file = makeLockFile(path, scratchPathBeside(path, thisProcess(), randomNumber()));
        } catch (const RuntimeError& error) {
            constexpr int attempts = 3;
            if (error.number() != ErrorNumber::accessError || attempt + 1 == attempts) {
                throw;
            }
            file = openExistingLockFile(path);
        }
    }
    while (flock(file->number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return nullptr;
        }
        if (errno != EINTR) {
            fail(errno, path);
        }
    }
    return std::make_unique<PosixLock>(std::move(*file));
}

void PosixFileSystem::rename(const std::string& from, const std::string& to) {
    refuseWriteProtected(to);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        fail(errno, to);
    }
    // The file is replaced by now, so a failure to make that durable must not be reported as "unchanged".
    synchroniseFolderOf(to);
}

void PosixFileSystem::remove(const std::string& path) {
    if (unlink(path.c_str()) != 0) {
        fail(errno, path);
    }
}

std::chrono::seconds PosixFileSystem::sinceLastChange(const std::string& path) {
    struct stat status {};
    return std::chrono::seconds(lstat(path.c_str(), &status) == 0 ? std::time(nullptr) - status.st_mtime : 0);
}

ProcessIdentity PosixFileSystem::thisProcess() {
    return {.host = safeHostName(),
            .boot = bootId(),
            .pidNamespace = pidNamespace(),
            .number = getpid(),
            .startTime = startTimeOf("/proc/self/stat").value_or(0)};
}

bool PosixFileSystem::isRunning(long processId, std::uint64_t startTime) {
    // A process of another user's is refused the signal, and runs all the same.
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max() ||
        (kill(static_cast<pid_t>(processId), 0) != 0 && errno != EPERM)) {
        return false;
    }
    // A /proc of another pid namespace would tell of another process by that number.
    const std::optional<std::uint64_t> runningSince =
        procIsOurs() ? startTimeOf(concat("/proc/", std::to_string(processId), "/stat")) : std::nullopt;
    return startTime == 0 || !runningSince || *runningSince == startTime;
}

std::uint64_t PosixFileSystem::randomNumber() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void PosixFileSystem::copy(const std::string& from, const std::string& to) {
    const Descriptor source = openDescriptor(from, O_RDONLY);
    struct stat status {};
    if (fstat(source.number(), &status) != 0) {
        fail(errno, from);
    }
    const std::string bytes = readAll(source, from);
    // Made whole beside it, so that a full disk or an end at any moment leaves no part of a copy at its name,
    // where it would pass for the whole.
    const std::string scratch = scratchPathBeside(to, thisProcess(), randomNumber());
    try {
        PosixOutput output(to, createFile(scratch, &status));
        std::string_view rest = bytes;
        writeAll(output, rest);
        output.close();
    } catch (const RuntimeError& error) {
        unlink(scratch.c_str());
        throw RuntimeError(error.number(), to);
    }
    if (!placeWithoutReplacing(scratch, to)) {
        const int cause = errno;
        unlink(scratch.c_str());
        fail(cause, to);
    }
    synchroniseFolderOf(to);
}

std::string PosixFileSystem::readEntry(const std::string& path, Owner owner) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.isOpen()) {
        // A link at the name is refused, not followed: what it leads to is none of ours.
        if (errno == ELOOP) {
            throw RuntimeError(ErrorNumber::accessError, path);
        }
        fail(errno, path);
    }
    struct stat status {};
    if (fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (owner == Owner::thisUser && status.st_uid != geteuid())) {
        throw RuntimeError(ErrorNumber::accessError, path);
    }
    return readAll(file, path);
}

bool PosixFileSystem::exchange(const std::string& first, const std::string& second) {
    refuseWriteProtected(second);
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == EINVAL || errno == ENOSYS) {
            return false;
        }
        fail(errno, second);
    }
    synchroniseFolderOf(second);
    return true;
}

}  // namespace orvantis
