#include "platform/files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/runtime_error.h"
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

// Hidden, so that no file list shows them: ".ORTE.DAT.4711-00c0ffee00c0ffee.tmp", after the number of
// the process that writes it and a random part. The lock of a file is ".ORTE.DAT.lock".
constexpr std::string_view scratchEnd = ".tmp";
constexpr std::size_t randomDigits = 16;
constexpr std::string_view hexadecimalDigits = "0123456789abcdef";

std::string scratchEnding(long processId, std::uint64_t random) {
    constexpr int bitsPerDigit = 4;
    std::string digits;
    for (std::size_t shift = randomDigits * bitsPerDigit; shift > 0;) {
        shift -= bitsPerDigit;
        digits += hexadecimalDigits[(random >> shift) % hexadecimalDigits.size()];
    }
    return concat('.', std::to_string(processId), '-', digits, scratchEnd);
}

std::string hiddenBeside(const std::string& path, std::string_view ending) {
    const std::size_t nameStart = path.rfind('/') + 1;  // 0 without a slash
    return concat(path.substr(0, nameStart), '.', path.substr(nameStart), ending);
}

/// The number of the process that has made a scratch file of that name, or nothing if it is no such file.
std::optional<long> scratchOwner(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(scratchEnd) ||
        name.size() < randomDigits + scratchEnd.size()) {
        return std::nullopt;
    }
    name.remove_suffix(scratchEnd.size());
    const std::string_view random = name.substr(name.size() - randomDigits);
    name.remove_suffix(randomDigits);
    if (!name.ends_with('-') || random.find_first_not_of(hexadecimalDigits) != std::string_view::npos) {
        return std::nullopt;
    }
    name.remove_suffix(1);
    const std::size_t numberStart = name.rfind('.') + 1;
    long owner = 0;
    const auto [end, error] = std::from_chars(name.data() + numberStart, name.data() + name.size(), owner);
    if (numberStart < 2 || error != std::errc() || end != name.data() + name.size() || owner <= 0) {
        return std::nullopt;
    }
    return owner;
}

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
    const std::string host = hostPath(path);
    if (fileSystem_.kindOf(host) != FileKind::missing) {
        return true;
    }
    const std::size_t nameStart = host.rfind('/') + 1;  // 0 without a slash
    const std::vector<std::string> names = sortedNamesIn(fileSystem_, host.substr(0, nameStart));
    return std::ranges::find(names, host.substr(nameStart)) != names.end();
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

std::unique_ptr<OutputFile> Files::open(std::string_view path, WriteMode mode) {
    return fileSystem_.open(hostPath(path), mode);
}

void Files::write(std::string_view path, std::string_view bytes) {
    const std::unique_ptr<OutputFile> output = open(path, WriteMode::anew);
    writeAll(*output, bytes);
    output->close();
}

void Files::replace(std::string_view path, std::string_view bytes) {
    const std::string target = hostPath(path);
    const std::string scratch =
        hiddenBeside(target, scratchEnding(fileSystem_.processId(), fileSystem_.randomNumber()));
    const std::unique_ptr<OutputFile> output = fileSystem_.create(scratch);
    try {
        writeAll(*output, bytes);
        output->close();
        fileSystem_.rename(scratch, target);
    } catch (const RuntimeError&) {
        discard(scratch);
        throw;
    }
}

std::unique_ptr<FileLock> Files::lock(std::string_view path) {
    return fileSystem_.lock(hiddenBeside(hostPath(path), ".lock"));
}

std::unique_ptr<FileLock> Files::tryLock(std::string_view path) {
    return fileSystem_.tryLock(hiddenBeside(hostPath(path), ".lock"));
}

void Files::removeOrphanedScratchFiles(std::string_view directory) {
    const std::string hostDirectory = hostPath(directory);
    for (const std::string& name : sortedNamesIn(fileSystem_, hostDirectory)) {
        if (const std::optional<long> owner = scratchOwner(name); owner && !fileSystem_.isRunning(*owner)) {
            // Should another program have been quicker, or the directory be write-protected, the file is
            // never read all the same.
            discard(hostDirectory + name);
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
    try {
        remove(path);
    } catch (const RuntimeError&) {
        // Whoever called has an error of its own to report.
    }
}

void writeAll(OutputFile& output, std::string_view& bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(output.writeSome(bytes));
    }
}

}  // namespace orvantis
