#include "platform/files.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/runtime_error.h"
#include "platform/scratch_names.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// Both arguments are in capitals.
bool matchesMask(std::string_view name, std::string_view mask) {
    if (mask.starts_with('*')) {
        return matchesMask(name, mask.substr(1)) || (!name.empty() && matchesMask(name.substr(1), mask));
    }
    if (name.empty() || mask.empty()) {
        return name.empty() && mask.empty();
    }
    return (mask.front() == '?' || mask.front() == name.front()) &&
           matchesMask(name.substr(1), mask.substr(1));
}

std::vector<std::string> sortedNamesIn(FileSystem& fileSystem, const std::string& directory) {
    std::vector<std::string> names = fileSystem.list(directory.empty() ? "." : directory);
    std::ranges::sort(names);
    return names;
}

/// Keeps quiet if it fails: whoever called has an error of its own to report.
void removeQuietly(FileSystem& fileSystem, const std::string& path) {
    try {
        fileSystem.remove(path);
    } catch (const RuntimeError&) {
    }
}

/// Names the given file in the error of a step: the user knows no scratch file.
template <typename Step>
auto naming(const std::string& path, const Step& step) {
    try {
        return step();
    } catch (const RuntimeError& error) {
        throw RuntimeError(error.number(), path);
    }
}

class Replacement : public OutputFile {
public:
    Replacement(FileSystem& fileSystem, std::string target)
        : fileSystem_(fileSystem),
          target_(std::move(target)),
          scratch_(scratchPathBeside(target_, fileSystem.thisProcess(), fileSystem.randomNumber())),
          output_(naming(target_, [&] { return fileSystem.create(scratch_, target_); })) {}
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    ~Replacement() override {
        if (!replaced_) {
            output_.reset();
            removeQuietly(fileSystem_, scratch_);
        }
    }

    std::size_t writeSome(std::string_view bytes) override {
        return naming(target_, [&] { return output_->writeSome(bytes); });
    }

    /// After a failed rename, another call only renames.
    void close() override {
        finishWriting();
        fileSystem_.rename(scratch_, target_);
        replaced_ = true;
    }

    /// Swaps the file for the new bytes, and back if what came out does not read as `asRead`. Returns
    /// whether the new bytes stay. Either way, what ends at the scratch name is removed with it.
    bool exchangeFor(std::string_view asRead) {
        finishWriting();
        if (!fileSystem_.exchange(scratch_, target_)) {
            if (!readsAs(fileSystem_, target_, asRead)) {
                return false;
            }
            close();
            return true;
        }
        // What cannot be read back may be a save, and is swapped back too; the user is then asked.
        std::optional<RuntimeError> unread;
        try {
            if (fileSystem_.readEntry(scratch_, Owner::anyone) == asRead) {
                return true;
            }
        } catch (const RuntimeError& error) {
            unread = error;
        }
        swapBack();
        if (unread) {
            throw *unread;
        }
        return false;
    }

private:
    void swapBack() {
        try {
            fileSystem_.exchange(scratch_, target_);
        } catch (const RuntimeError&) {
            // The save must not go with the scratch file, even if the new bytes stay.
            replaced_ = true;
            fileSystem_.rename(scratch_, target_);
        }
    }

    void finishWriting() {
        if (!written_) {
            naming(target_, [&] { output_->close(); });
            written_ = true;
        }
    }

    /// Anything that cannot be read as a file of its own reads as changed.
    static bool readsAs(FileSystem& fileSystem, const std::string& path, std::string_view bytes) {
        try {
            return fileSystem.readEntry(path, Owner::anyone) == bytes;
        } catch (const RuntimeError&) {
            return false;
        }
    }

    FileSystem& fileSystem_;
    std::string target_;
    std::string scratch_;
    std::unique_ptr<OutputFile> output_;
    bool written_ = false;
    bool replaced_ = false;
};

}  // namespace

std::string Files::hostPath(std::string_view path) const {
    std::string given(path);
    std::ranges::replace(given, '\\', '/');
    if (fileSystem_.kindOf(given) != FileKind::missing) {
        return given;
    }
    std::string resolved;
    for (const std::string_view name : split(given, '/')) {
        resolved += hostName(resolved, name) + '/';
    }
    resolved.pop_back();
    return resolved;
}

/// The directory is empty or ends in a slash. The exact spelling wins over any other.
std::string Files::hostName(const std::string& directory, std::string_view name) const {
    if (!name.empty() && fileSystem_.kindOf(concat(directory, name)) == FileKind::missing) {
        for (const std::string& candidate : sortedNamesIn(fileSystem_, directory)) {
            if (upperCaseAscii(candidate) == upperCaseAscii(name)) {
                return candidate;
            }
        }
    }
    return std::string(name);
}

bool Files::exists(std::string_view path) const {
    return fileSystem_.kindOf(hostPath(path)) == FileKind::file;
}

bool Files::isTaken(std::string_view path) const {
    return fileSystem_.entryKindOf(hostPath(path)) != FileKind::missing;
}

bool Files::isLink(std::string_view path) const {
    return fileSystem_.entryKindOf(hostPath(path)) == FileKind::link;
}

std::vector<std::string> Files::find(std::string_view mask) const {
    const std::size_t nameStart = mask.find_last_of("\\/") + 1;
    const std::string directory = hostPath(mask.substr(0, nameStart));
    const std::string nameMask = upperCaseAscii(mask.substr(nameStart));

    std::vector<std::string> names = sortedNamesIn(fileSystem_, directory);
    std::erase_if(names, [&](const std::string& name) {
        // A backslash in a name would be read as a separator and lead to another file.
        return name.starts_with('.') || name.find('\\') != std::string::npos ||
               !matchesMask(upperCaseAscii(name), nameMask) ||
               fileSystem_.kindOf(directory + name) != FileKind::file;
    });
    return names;
}

std::string Files::read(std::string_view path) const {
    return fileSystem_.read(hostPath(path));
}

std::string Files::readEntry(std::string_view path, Owner owner) const {
    return fileSystem_.readEntry(hostPath(path), owner);
}

std::unique_ptr<OutputFile> Files::open(std::string_view path, WriteMode mode) {
    return fileSystem_.open(hostPath(path), mode);
}

void Files::write(std::string_view path, std::string_view bytes) {
    const std::unique_ptr<OutputFile> output = open(path, WriteMode::anew);
    writeAll(*output, bytes);
    output->close();
}

void Files::replace(std::string_view path, std::string_view bytes) {
    const std::unique_ptr<OutputFile> output = replacement(path);
    writeAll(*output, bytes);
    output->close();
}

bool Files::replaceUnlessChanged(std::string_view path, std::string_view asRead, std::string_view bytes) {
    const std::string target = hostPath(path);
    if (fileSystem_.entryKindOf(target) == FileKind::missing ||
        fileSystem_.readEntry(target, Owner::anyone) != asRead) {
        return false;
    }
    Replacement replacement(fileSystem_, target);
    writeAll(replacement, bytes);
    return naming(target, [&] { return replacement.exchangeFor(asRead); });
}

std::unique_ptr<OutputFile> Files::replacement(std::string_view path) {
    return std::make_unique<Replacement>(fileSystem_, hostPath(path));
}

namespace {

/// The lock of a file is ".ORTE.DAT.lock" beside it, a file that is never replaced.
std::string lockPathOf(const std::string& target) {
    const std::size_t nameStart = target.rfind('/') + 1;  // 0 without a slash
    return concat(target.substr(0, nameStart), '.', target.substr(nameStart), ".lock");
}

}  // namespace

std::unique_ptr<FileLock> Files::tryLock(std::string_view path) {
    return fileSystem_.tryLock(lockPathOf(hostPath(path)));
}

void Files::removeOrphanedScratchFiles(std::string_view directory) {
    const std::string hostDirectory = hostPath(directory);
    const ProcessIdentity self = fileSystem_.thisProcess();
    for (const std::string& name : sortedNamesIn(fileSystem_, hostDirectory)) {
        if (!isScratchName(name)) {
            continue;
        }
        const std::string path = hostDirectory + name;
        const std::optional<ProcessIdentity> writer = scratchWriter(name);
        // Hosts of one name may share the directory, and every host's first pid namespace has the same
        // number: only the boot id tells that the writer is of this host.
        const bool ours = writer && writer->host == self.host && !self.boot.empty() &&
                          writer->boot == self.boot && writer->pidNamespace == self.pidNamespace;
        const bool orphaned = ours ? !fileSystem_.isRunning(writer->number, writer->startTime)
                                   : fileSystem_.sinceLastChange(path) >= std::chrono::days(1);
        if (orphaned) {
            // Should another program have been quicker, or the directory be write-protected, the file is
            // never read all the same.
            removeQuietly(fileSystem_, path);
        }
    }
}

void Files::rename(std::string_view from, std::string_view to) {
    fileSystem_.rename(hostPath(from), hostPath(to));
}

void Files::copy(std::string_view from, std::string_view to) {
    fileSystem_.copy(hostPath(from), hostPath(to));
}

void Files::remove(std::string_view path) {
    fileSystem_.remove(hostPath(path));
}

void Files::discard(std::string_view path) {
    removeQuietly(fileSystem_, hostPath(path));
}

void writeAll(OutputFile& output, std::string_view& bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(output.writeSome(bytes));
    }
}

}  // namespace orvantis
