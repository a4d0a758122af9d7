#include "platform/files.h"

#include <algorithm>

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
    replace(path, bytes, hostPath(path) + ".$$$");
}

void Files::replace(std::string_view path, std::string_view bytes, std::string_view scratchPath) {
    try {
        write(scratchPath, bytes);
        rename(scratchPath, path);
    } catch (const RuntimeError&) {
        try {
            remove(scratchPath);
        } catch (const RuntimeError&) {
            // The first error is the one to report.
        }
        throw;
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

void writeAll(OutputFile& output, std::string_view& bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(output.writeSome(bytes));
    }
}

}  // namespace orvantis
