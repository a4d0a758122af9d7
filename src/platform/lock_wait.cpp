#include "platform/lock_wait.h"

#include <optional>

#include "platform/screen_rect.h"
#include "text/strings.h"

namespace orvantis {
namespace {

std::string bareName(std::string_view path) {
    return std::string(path.substr(path.find_last_of("\\/") + 1));  // npos + 1 is 0
}

/// Shown for a scope, over the status row, which says nothing that holds during the wait.
class WaitingNotice {
public:
    WaitingNotice(Screen& screen, const std::string& name)
        : saved_(screen.text, {textRows, 1, textRows, textColumns}) {
        const std::string text =
            concat("Die Datei ", name, " wird von einem anderen Programm benutzt, bitte warten ...");
        screen.text.clear({.fore = Colour::black, .back = Colour::lightGrey},
                          {textRows, 1, textRows, textColumns});
        screen.text.write({textRows, 1}, text.substr(0, textColumns),
                          {.fore = Colour::black, .back = Colour::lightGrey});
    }

private:
    SavedScreenRect saved_;
};

}  // namespace

std::unique_ptr<FileLock> waitForLock(Machine& machine, std::string_view path) {
    // Another program holds it for a moment only, unless it has been stopped: then the user is better asked.
    constexpr std::chrono::seconds longestWait{10};
    constexpr std::chrono::seconds noticeDelay{1};
    constexpr std::chrono::milliseconds pause{10};
    const TimePoint start = machine.host.now();
    std::unique_ptr<FileLock> lock = machine.files.tryLock(path);
    std::optional<WaitingNotice> notice;
    while (!lock) {
        const TimePoint now = machine.host.now();
        if (now >= start + longestWait) {
            throw FileInUse(bareName(path));
        }
        if (!notice && now >= start + noticeDelay && machine.screen.mode() == ScreenMode::text) {
            notice.emplace(machine.screen, bareName(path));
        }
        machine.input.pauseUntil(now + pause);
        lock = machine.files.tryLock(path);
    }
    return lock;
}

}  // namespace orvantis
