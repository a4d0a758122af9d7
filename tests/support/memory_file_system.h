// A file system in memory, whose operations can be counted and made to fail.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace orvantis {

class MemoryFileSystem : public FileSystem {
public:
    enum class Operation { read, open, create, lock, write, close, rename, remove, copy };

    /// The files by path; those of the current directory by their bare names.
    std::map<std::string, std::string> contents;
    std::set<std::string> directories{"."};

    /// Called before each operation, which fails if this throws.
    std::function<void(Operation, const std::string& path)> beforeOperation;

    /// The most bytes that one write takes, to provoke partial writes.
    std::size_t writeLimit = std::string::npos;

    long thisProcess = 1;
    std::set<long> otherProcesses;

    FileKind kindOf(const std::string& path) override;
    std::vector<std::string> list(const std::string& directory) override;
    std::string read(const std::string& path) override;
    std::unique_ptr<OutputFile> open(const std::string& path, WriteMode mode) override;
    std::unique_ptr<OutputFile> create(const std::string& path) override;

    /// Makes no file. A second lock of the same file would wait for ever, and throws a logic_error.
    std::unique_ptr<FileLock> lock(const std::string& path) override;

    /// A lock that the test holds itself is one held by another program.
    std::unique_ptr<FileLock> tryLock(const std::string& path) override;

    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    void copy(const std::string& from, const std::string& to) override;

    long processId() override { return thisProcess; }
    bool isRunning(long processId) override;

    /// Counts, so that a run can be repeated.
    std::uint64_t randomNumber() override { return ++lastRandomNumber_; }

private:
    class Output;
    class Lock;

    std::set<std::string> locked_;
    std::uint64_t lastRandomNumber_ = 0;

    std::unique_ptr<OutputFile> output(const std::string& path, WriteMode mode);
    void announce(Operation operation, const std::string& path) const;
    std::string& existing(const std::string& path);
};

}  // namespace orvantis
