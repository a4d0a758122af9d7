// The one way to change a file that two programs may change at the same time: lock, read, let the caller
// change, replace or append, let go.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/lock_wait.h"

namespace orvantis {

/// Holds the file's lock for as long as it lives. Every program of ours that changes the file takes it, so
/// what is read under it stays true until the change is in place. An editor takes none; a change that must
/// spare its saves is made by `replaceUnlessChanged`.
class SharedFile {
public:
    /// Waits for the lock as `waitForLock` does, and throws `FileInUse` if it is not had.
    SharedFile(Machine& machine, std::string path);

    /// The file as it stands at its name, never through a link, which is `accessError`; empty if missing.
    std::string read() const;

    /// Puts the bytes in the file's place in one step.
    void replace(std::string_view bytes) { machine_.files.replace(path_, bytes); }

    /// As `Files::replaceUnlessChanged`.
    bool replaceUnlessChanged(std::string_view asRead, std::string_view bytes) {
        return machine_.files.replaceUnlessChanged(path_, asRead, bytes);
    }

    /// An output of bytes to be added to the file. They go in with the file's bytes as read now, in one step
    /// when the output is closed; an output that goes before leaves the file as the lock found it.
    std::unique_ptr<OutputFile> appending();

private:
    Machine& machine_;
    std::string path_;
    std::unique_ptr<FileLock> lock_;
};

}  // namespace orvantis
