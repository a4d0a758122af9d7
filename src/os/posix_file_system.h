// The host's real files.
#pragma once

#include "platform/file_system.h"

namespace orvantis {

class PosixFileSystem : public FileSystem {
public:
    FileKind kindOf(const std::string& path) override;
    FileKind entryKindOf(const std::string& path) override;
    std::vector<std::string> list(const std::string& directory) override;

    /// Refuses pipes and devices, which might never end.
    std::string read(const std::string& path) override;

    std::unique_ptr<OutputFile> open(const std::string& path, WriteMode mode) override;
    std::unique_ptr<OutputFile> create(const std::string& path, const std::string& model) override;
    std::unique_ptr<FileLock> tryLock(const std::string& path) override;

    /// A link at `to` is itself replaced.
    void rename(const std::string& from, const std::string& to) override;

    void remove(const std::string& path) override;
    void copy(const std::string& from, const std::string& to) override;

    std::chrono::seconds sinceLastChange(const std::string& path) override;

    /// The host's name, the inode of the pid namespace, and the start time from /proc.
    ProcessIdentity thisProcess() override;
    bool isRunning(long processId, std::uint64_t startTime) override;
    std::uint64_t randomNumber() override;

    std::string readEntry(const std::string& path, Owner owner) override;

    /// Through renameat2 with RENAME_EXCHANGE, which ext4, tmpfs, btrfs and xfs have.
    bool exchange(const std::string& first, const std::string& second) override;
};

}  // namespace orvantis
