/*
 * Plays a disk out of maps keyed by path, which a test can fill and inspect directly. An operation
 * that the hook can watch starts with `announce`, so the hook can throw before anything has
 * changed; then come the checks that apply, and the maps change last. Opened files and locks refer
 * back to the file system and must not outlive it. `copy` is built from the other operations, so
 * the hook sees its steps too.
 */
#include "support/memory_file_system.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "platform/runtime_error.h"
#include "platform/scratch_names.h"

namespace orvantis {
namespace {

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string withoutFinalSlash(const std::string& path) {
    return path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
}

constexpr unsigned usualPermissions = 0644;
constexpr unsigned writeBits = 0222;

}  // namespace

class MemoryFileSystem::Output : public OutputFile {
public:
    Output(MemoryFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {}

    // The hook runs first, so a write that it fails leaves the bytes as they were. With a
    // `writeLimit` of 4, ten bytes go in as 4, 4 and 2, which is why a caller has to heed the
    // count returned.
    std::size_t writeSome(std::string_view bytes) override {
        owner_.announce(Operation::write, path_);
        bytes = bytes.substr(0, owner_.writeLimit);
        owner_.contents[path_] += bytes;
        return bytes.size();
    }

    void close() override { owner_.announce(Operation::close, path_); }

private:
    MemoryFileSystem& owner_;
    std::string path_;
};

class MemoryFileSystem::Lock : public FileLock {
public:
    Lock(MemoryFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {
        // A constructor that throws never runs the destructor, so a refused second lock leaves the
        // first holder's entry in `locked_`.
        if (!owner_.locked_.insert(path_).second) {
            throw std::logic_error("locked twice: " + path_);
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() override { owner_.locked_.erase(path_); }

private:
    MemoryFileSystem& owner_;
    std::string path_;
};

// Follows links to their end, so a link to nothing is `missing`. Links must not form a ring, as
// the recursion ends only at a path that is no link.
FileKind MemoryFileSystem::kindOf(const std::string& path) {
    if (const auto link = links.find(path); link != links.end()) {
        return kindOf(link->second);
    }
    if (contents.contains(path)) {
        return FileKind::file;
    }
    return directories.contains(withoutFinalSlash(path)) ? FileKind::directory : FileKind::missing;
}

FileKind MemoryFileSystem::entryKindOf(const std::string& path) {
    return links.contains(path) ? FileKind::link : kindOf(path);
}

std::vector<std::string> MemoryFileSystem::list(const std::string& directory) {
    std::vector<std::string> names;
    const auto addNamesIn = [&](const auto& entries) {
        for (const auto& [path, value] : entries) {
            // For "docs/", the path "docs/a.txt" has the directory "docs" and adds "a.txt". A bare
            // name has no slash, and `npos + 1` wraps to 0, which keeps it whole.
            if (directoryOf(path) == withoutFinalSlash(directory)) {
                names.push_back(path.substr(path.rfind('/') + 1));
            }
        }
    };
    addNamesIn(contents);
    addNamesIn(links);
    return names;
}

std::string MemoryFileSystem::read(const std::string& path) {
    announce(Operation::read, path);
    return existing(followed(path));
}

std::unique_ptr<OutputFile> MemoryFileSystem::open(const std::string& path, WriteMode mode) {
    announce(Operation::open, path);
    refuseAllButFiles(path);
    // Bits recorded for a path without a file do not count. 0444 & 0222 is 0 and refuses, while
    // 0644 leaves 0200 and passes.
    if (contents.contains(path) && (permissionsOf(path) & writeBits) == 0) {
        throw RuntimeError(ErrorNumber::permissionDenied, path);
    }
    return output(path, mode);
}

std::unique_ptr<OutputFile> MemoryFileSystem::create(const std::string& path, const std::string& model) {
    announce(Operation::create, path);
    refuseTaken(path);
    std::unique_ptr<OutputFile> file = output(path, WriteMode::anew);
    // What a link leads to says nothing of the file that it stands for.
    if (contents.contains(model)) {
        permissions[path] = permissionsOf(model);
    }
    return file;
}

std::unique_ptr<FileLock> MemoryFileSystem::lock(const std::string& path) {
    announce(Operation::lock, path);
    return std::make_unique<Lock>(*this, path);
}

std::unique_ptr<FileLock> MemoryFileSystem::tryLock(const std::string& path) {
    announce(Operation::lock, path);
    refuseAllButFiles(path);
    return locked_.contains(path) ? nullptr : std::make_unique<Lock>(*this, path);
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    announce(Operation::rename, to);
    if (contents.contains(to) && (permissionsOf(to) & writeBits) == 0) {
        throw RuntimeError(ErrorNumber::permissionDenied, to);
    }
    if (directories.contains(to)) {
        throw RuntimeError(ErrorNumber::accessError, to);
    }
    // Throws for a missing source before either name has changed. Bytes and bits are both taken
    // out before the erasing, which also keeps a rename onto the same name intact.
    std::string bytes = std::move(existing(from));
    const unsigned moved = permissionsOf(from);
    contents.erase(from);
    permissions.erase(from);
    links.erase(to);
    contents[to] = std::move(bytes);
    permissions[to] = moved;
}

void MemoryFileSystem::remove(const std::string& path) {
    announce(Operation::remove, path);
    if (links.erase(path) == 0) {
        existing(path);
        contents.erase(path);
        permissions.erase(path);
    }
}

std::unique_ptr<OutputFile> MemoryFileSystem::output(const std::string& path, WriteMode mode) {
    if (!directories.contains(directoryOf(path))) {
        throw RuntimeError(ErrorNumber::pathNotFound, path);
    }
    // The lookup creates the file, which thus exists, empty, before the first write. In any mode
    // but `anew` the old bytes stay and writes append to them.
    std::string& bytes = contents[path];
    if (mode == WriteMode::anew) {
        bytes.clear();
    }
    return std::make_unique<Output>(*this, path);
}

std::chrono::seconds MemoryFileSystem::sinceLastChange(const std::string& path) {
    const auto age = sinceChanges.find(path);
    return age == sinceChanges.end() ? std::chrono::seconds(0) : age->second;
}

bool MemoryFileSystem::isRunning(long processId, std::uint64_t startTime) {
    const auto other = otherProcesses.find(processId);
    // A number can be reused, so the start time has to agree too: with `self` at number 1 and
    // start 100, asking for 1 and 99 gives false.
    return processId == self.number ? startTime == self.startTime
                                    : other != otherProcesses.end() && other->second == startTime;
}

// The copy grows under a scratch name and takes its own only once complete, so a failure on the
// way leaves no partial file at `to`. Failures inside the `try` are reported for `to`, whichever
// path they arose on.
void MemoryFileSystem::copy(const std::string& from, const std::string& to) {
    announce(Operation::copy, to);
    refuseTaken(to);
    const std::string bytes = read(from);
    const std::string scratch = scratchPathBeside(to, self, randomNumber());
    try {
        // `create` takes no bits from a link, so the model has to be the file at its end.
        const std::unique_ptr<OutputFile> output = create(scratch, followed(from));
        std::string_view rest = bytes;
        writeAll(*output, rest);
        output->close();
        // The hook may have put something at `to` since the first check, and `rename` would
        // replace a file or link there.
        refuseTaken(to);
        rename(scratch, to);
    } catch (const RuntimeError& error) {
        // Erased straight from the maps, not through `remove`, so that the hook is not called
        // again and cannot throw from here.
        contents.erase(scratch);
        permissions.erase(scratch);
        throw RuntimeError(error.number(), to);
    }
}

void MemoryFileSystem::announce(Operation operation, const std::string& path) const {
    if (beforeOperation) {
        beforeOperation(operation, path);
    }
}

std::string MemoryFileSystem::followed(const std::string& path) const {
    const auto link = links.find(path);
    return link == links.end() ? path : followed(link->second);
}

unsigned MemoryFileSystem::permissionsOf(const std::string& path) const {
    const auto bits = permissions.find(path);
    return bits == permissions.end() ? usualPermissions : bits->second;
}

// A missing path passes, so `open` can make a new file. Links are tested first: one that leads to
// a directory gives `pathNotFound`, not `accessError`.
void MemoryFileSystem::refuseAllButFiles(const std::string& path) const {
    if (links.contains(path)) {
        throw RuntimeError(ErrorNumber::pathNotFound, path);
    }
    if (directories.contains(withoutFinalSlash(path))) {
        throw RuntimeError(ErrorNumber::accessError, path);
    }
}

void MemoryFileSystem::refuseTaken(const std::string& path) {
    if (entryKindOf(path) != FileKind::missing) {
        throw RuntimeError(ErrorNumber::accessError, path);
    }
}

std::string& MemoryFileSystem::existing(const std::string& path) {
    const auto file = contents.find(path);
    if (file == contents.end()) {
        throw RuntimeError(ErrorNumber::fileNotFound, path);
    }
    return file->second;
}

std::string MemoryFileSystem::readEntry(const std::string& path, Owner owner) {
    announce(Operation::read, path);
    if (links.contains(path) || directories.contains(path) ||
        (owner == Owner::thisUser && othersFiles.contains(path))) {
        throw RuntimeError(ErrorNumber::accessError, path);
    }
    return existing(path);
}

bool MemoryFileSystem::exchange(const std::string& first, const std::string& second) {
    announce(Operation::exchange, second);
    if (!exchanges) {
        return false;
    }
    // Lifts the entry out whole; exactly one half of the pair is filled, which lets `put` use the
    // second unchecked when the first is empty.
    const auto take = [&](const std::string& path) {
        std::optional<std::string> bytes;
        std::optional<std::string> link;
        if (const auto file = contents.find(path); file != contents.end()) {
            bytes = std::move(file->second);
            contents.erase(file);
        } else if (const auto found = links.find(path); found != links.end()) {
            link = found->second;
            links.erase(found);
        } else {
            throw RuntimeError(ErrorNumber::fileNotFound, path);
        }
        return std::pair(bytes, link);
    };
    const auto put = [&](const std::string& path, const auto& entry) {
        if (entry.first) {
            contents[path] = *entry.first;
        } else {
            links[path] = *entry.second;
        }
    };
    // Checked before the first entry is taken, which would otherwise be lost when the second is
    // missing. A missing first needs no such check, as `take` throws before it changes anything.
    if (!contents.contains(second) && !links.contains(second)) {
        throw RuntimeError(ErrorNumber::fileNotFound, second);
    }
    const auto atFirst = take(first);
    const auto atSecond = take(second);
    put(second, atFirst);
    put(first, atSecond);
    return true;
}

}  // namespace orvantis
