// Files as a DOS program expects them: "\" separates like "/", and names are found regardless of case.
// Paths are in the host's encoding, UTF-8. Every failure is a RuntimeError.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace orvantis {

class Files {
public:
    explicit Files(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

    /// The host's spelling of a path. What does not exist yet keeps the spelling that it was given.
    std::string hostPath(std::string_view path) const;

    bool exists(std::string_view path) const;

    /// Whether anything at all stands at the path: a file, a directory, or a link, even a dangling one.
    bool isTaken(std::string_view path) const;

    /// Whether a link stands at the path, wherever it leads.
    bool isLink(std::string_view path) const;

    /// The bare names of the files that match a path whose last part may hold "*" and "?", sorted.
    /// Hidden files, whose names begin with a dot, are left out.
    std::vector<std::string> find(std::string_view mask) const;

    std::string read(std::string_view path) const;

    /// Reads the regular file at the path itself, never through a link.
    std::string readEntry(std::string_view path, Owner owner) const;

    /// Writes in place, never through a link.
    std::unique_ptr<OutputFile> open(std::string_view path, WriteMode mode);

    /// Writes a file in place. For one that holds anything of value, use `replace`.
    void write(std::string_view path, std::string_view bytes);

    /// Writes a scratch file of its own beside the file and renames it over the file, so that whatever fails,
    /// the file is wholly old or wholly new and the scratch file is gone. When programs replace a file at
    /// the same time, the last wins whole. A link at the path is replaced, and what it leads to left alone.
    /// The scratch file is from its first moment no more open to others than the file.
    void replace(std::string_view path, std::string_view bytes);

    /// `replace` for a file that a program which takes no lock, an editor, may save at any moment: the bytes
    /// go in only if the file still reads as `asRead`, and by an exchange, after which what came out is
    /// compared once more and, should it differ, swapped back. Where the file system cannot exchange, the
    /// bytes are renamed over the file after a last look. A link at the path is `accessError`. Returns
    /// whether the bytes went in.
    bool replaceUnlessChanged(std::string_view path, std::string_view asRead, std::string_view bytes);

    /// `replace` for bytes that come in parts: the file is replaced when the output is closed, and left as
    /// it was if the output goes before. Errors name the file, not the scratch file, which the user never
    /// sees.
    std::unique_ptr<OutputFile> replacement(std::string_view path);

    /// Keeps out every other program that locks the same file while the result lives; none while another
    /// program holds it (`waitForLock` waits). The lock outlasts replacements of the file.
    std::unique_ptr<FileLock> tryLock(std::string_view path);

    /// Removes the scratch files in the directory whose programs have ended before they could rename them.
    /// Whether a program of another host or pid namespace still runs cannot be told from here, nor whether
    /// one of an earlier version, which named no boot id, ran here, so their files go only when they have
    /// not changed for a day.
    void removeOrphanedScratchFiles(std::string_view directory);

    void rename(std::string_view from, std::string_view to);
    void remove(std::string_view path);

    /// Removes what a failed step has left, and keeps quiet if that fails too: the first error is the one
    /// to report.
    void discard(std::string_view path);

    /// To a name that is not taken. The copy is no more open to others than the file.
    void copy(std::string_view from, std::string_view to);

private:
    std::string hostName(const std::string& directory, std::string_view name) const;

    FileSystem& fileSystem_;
};

/// Takes what has been written off the front of `bytes`, so that after a failure the call can be repeated.
void writeAll(OutputFile& output, std::string_view& bytes);

}  // namespace orvantis
