/*
 * Works on one file under a lock held since construction; appending first copies the present bytes
 * into a replacement, to which the caller adds.
 */
#include "platform/shared_file.h"

#include <utility>

namespace orvantis {

// The lock is made from the member, as the parameter has been moved from; `path_` must stay
// declared before `lock_`.
SharedFile::SharedFile(Machine& machine, std::string path)
    : machine_(machine), path_(std::move(path)), lock_(waitForLock(machine, path_)) {}

std::string SharedFile::read() const {
    return machine_.files.isTaken(path_) ? machine_.files.readEntry(path_, Owner::anyone) : "";
}

std::unique_ptr<OutputFile> SharedFile::appending() {
    std::string bytes = read();
    std::unique_ptr<OutputFile> output = machine_.files.replacement(path_);
    std::string_view unwritten = bytes;
    writeAll(*output, unwritten);
    return output;
}

}  // namespace orvantis
