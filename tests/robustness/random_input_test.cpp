// A monkey at the whole package. Each seed is one sitting, with a screen mode, a place and a date of its own,
// in which every menu entry is chosen and followed by random keys and clicks.
//
// ORV_SEEDS=first-last chooses other seeds: one, to replay a failure, or many, for a long run. A seed is
// printed before it runs, so the last line names the one that crashed. On three cores:
//
//     for seeds in 1-770 771-1540 1541-2310; do
//         ORV_SEEDS=$seeds build/sanitize/tests/robustness/robustness_tests --gtest_filter='RandomInput.*' &
//     done

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include <sys/time.h>

#include "engine/field_parsers.h"
#include "engine/time_scales.h"
#include "main/main_menu.h"
#include "monkey.h"
#include "package/data_directory.h"
#include "package/options_file.h"
#include "package/text_file.h"
#include "subprograms/editor_launcher.h"
#include "subprograms/palette_editor.h"
#include "text/code_page.h"
#include "text/strings.h"
#include "whole_program.h"

namespace orvantis {
namespace {

using namespace std::chrono_literals;

// The lengths have no common factor, so the seeds go through every combination.
constexpr std::array modes{ScreenMode::text, ScreenMode::vga, ScreenMode::ega, ScreenMode::hercules,
                           ScreenMode::cga};
const std::array<Observer, 6> places{{{"BERLIN", 52.52F, -13.41F, 1},
                                      {"NORDPOL", 90, 0, 0},
                                      {"SUEDPOL", -90, 180, 12},
                                      {"AEQUATOR", 0, 0, 0},
                                      {"DATUMSGRENZE OST", -16.8F, -180, 12},
                                      {"DATUMSGRENZE WEST", 66.56F, 180, -11}}};
constexpr std::array dates{"15.01.+2024", "31.12.+2150", "01.01.-4712", "04.10.+1582",
                           "31.12.+9999", "21.06.+2150", "15.10.+1582", "01.01.+1850",
                           "01.01.-0500", "31.12.+4499", "31.12.-0001"};
constexpr std::array times{"00:00:00", "12:00:00", "23:59:59"};

/// A loop that never reads input cannot be stopped from within, so the system ends the process with SIGPROF
/// ("Profiling timer expired"). It counts processor time, which a busy machine does not stretch.
class Watchdog {
public:
    Watchdog() { set(60); }
    ~Watchdog() { set(0); }

private:
    static void set(int seconds) {
        const itimerval timer{.it_value = {.tv_sec = seconds}};
        setitimer(ITIMER_PROF, &timer, nullptr);
    }
};

struct Entry {
    int menusToTheRight;
    int stepsDown;
    MenuItem item;
};

std::vector<Entry> enabledEntries(ScreenMode mode, bool hasMouse) {
    std::vector<Entry> entries;
    int menusToTheRight = 0;
    for (const Menu& menu : defineMainMenu(mode, hasMouse)) {
        int stepsDown = 0;
        for (const MenuItem& item : menu.items) {
            if (menu.enabled && item.canBeChosen()) {
                entries.push_back({menusToTheRight, stepsDown, item});
            }
            stepsDown += item.isSeparator() ? 0 : 1;
        }
        menusToTheRight += menu.enabled ? 1 : 0;
    }
    return entries;
}

struct Figures {
    long events = 0;
    std::map<std::string, int> starts;  ///< By program.
    std::set<int> entriesReached;
};

/// Whatever goes wrong is thrown, with the screen on which it did.
class Sitting : InstalledProgram {
public:
    Sitting(unsigned seed, Figures& figures)
        : monkey_(pc, seed), date_(dates[seed % dates.size()]), figures_(figures) {
        pc.host.bestMode = modes[seed % modes.size()];
        pc.host.hasMouse = seed % 13 != 0;
        pc.system.programs["editor"] = [this](const ChildProcess& child) { return scramble(child); };
        pc.system.programs["lp"] = [this](const ChildProcess&) { return monkey_.below(2) == 0; };
        // Some print jobs take long enough to be given up.
        pc.system.runningTimes["lp"] = std::chrono::seconds(seed % 3 == 0 ? 10 : 0);

        Options options = loadSessionOptions(pc.machine);
        options.observer = places[seed % places.size()];
        for (const auto element : chartElementSwitches) {
            options.chartElements.*element = monkey_.below(3) > 0;
        }
        files[std::string(optionsFile)] = encodeOptions(options, "");
    }
    ~Sitting() { pc.closeWindow(); }

    void run() {
        std::vector<Entry> entries = enabledEntries(pc.host.bestMode, pc.host.hasMouse);
        while (!entries.empty()) {
            const Watchdog watchdog;
            const auto entry = entries.begin() + monkey_.below(std::ssize(entries));
            returnToMainScreen();
            chooseEntry(*entry);
            entries.erase(entry);
            letMonkeyPlay();
        }
        const Watchdog watchdog;
        pc.closeWindow();
        startWhatComesNext();
        figures_.events += monkey_.eventCount();
    }

private:
    void require(bool condition, std::string_view otherwise) const {
        if (!condition) {
            throw std::runtime_error(concat(otherwise, '\n', pc.screenText()));
        }
    }

    bool onMainScreen() const {
        return pc.machine.screen.mode() == ScreenMode::text && pc.textAt({statusRow, 14}, 9) == "F2=Editor";
    }

    void letMonkeyPlay() {
        // Back on the main screen there is less to find, so there it soon stops.
        for (int gestures = 80; gestures > 0; gestures -= onMainScreen() ? 20 : 1) {
            startWhatComesNext();
            monkey_.makeGesture();
        }
        if (monkey_.below(30) == 0) {
            pc.closeWindow();
        }
    }

    /// Every way out of the fatal-error screen leaves a diagnostic, and so does an error in a sub-program.
    void startWhatComesNext() {
        while (!pc.running()) {
            require(end.diagnostic.empty(), end.diagnostic);
            dropUnreadInput();
            pc.patience = 5s;
            if (end.nextProgram == programFileName(pc.system, Program::paletteEditor)) {
                ++figures_.starts["palette editor"];
                pc.start([this] { end = runPaletteEditorProgram(pc.machine); });
            } else if (end.nextProgram == programFileName(pc.system, Program::editorLauncher)) {
                ++figures_.starts["editor launcher"];
                pc.start([this] { end = runEditorLauncherProgram(pc.machine); });
            } else {
                ++figures_.starts["main program"];
                startAtTheDate();
            }
        }
    }

    /// What was typed ahead ends with the process, but the scripted PC keeps its queue.
    void dropUnreadInput() {
        pc.host.closed = false;
        while (pc.machine.input.poll()) {
        }
    }

    void startAtTheDate() {
        start();
        require(onMainScreen(), "The start has failed.");
        const int zone = loadSessionOptions(pc.machine).observer.zoneOffsetHours;
        setDateAndTime(date_, timeInTheCalendar(zone), std::to_string(zone));
        require(onMainScreen(), "The date was refused.");
    }

    /// At the ends of the calendar, a zone's first or last hours lie outside it by UT, and the date dialog
    /// refuses them; noon is in it in every zone.
    std::string_view timeInTheCalendar(int zone) {
        const CalendarDate date = parseDateField(date_).value();
        std::vector<std::string_view> open;
        for (const std::string_view time : times) {
            if (isInCalendar(julianDateOfZoneTime(date, parseTimeField(time).value().inHours(), zone),
                             zone)) {
                open.push_back(time);
            }
        }
        return open[monkey_.below(std::ssize(open))];
    }

    /// Esc leads out of everything, with a yes to the questions that the graphics modes ask.
    void returnToMainScreen() {
        pc.patience = 1s;
        for (int tries = 0; startWhatComesNext(), !onMainScreen(); ++tries) {
            require(tries < 50, "There is no way back to the main screen.");
            pc.press(Key::escape);
            if (pc.machine.screen.mode() != ScreenMode::text) {
                pc.press(pc.machine.screen.mode() == ScreenMode::vga256 ? keyOf('J') : Key::enter);
            }
        }
    }

    /// An entry is reached if the open menu and the status row show it, and Enter has an effect.
    void chooseEntry(const Entry& entry) {
        pc.tapAlt();
        for (int step = 0; step < entry.menusToTheRight; ++step) {
            pc.press(Key::right);
        }
        for (int step = 0; step <= entry.stepsDown; ++step) {
            pc.press(Key::down);
        }
        const std::string line = "│ " + toUtf8Glyphs(entry.item.text);
        require(pc.shows(line) && pc.shows(toUtf8Glyphs(entry.item.help.text)), "Not offered: " + line);
        const Screen withMenu = pc.machine.screen;
        pc.press(Key::enter);
        require(pc.machine.screen != withMenu, "Not taken: " + line);
        figures_.entriesReached.insert(entry.item.id);
    }

    /// The editor leaves some of the file's lines in a new order, which makes scripts that nobody would
    /// write.
    bool scramble(const ChildProcess& editor) {
        std::string& text = files.at(editor.arguments.back());
        const std::vector<std::string> lines = splitLines(text);
        text.clear();
        for (int count = lines.empty() ? 0 : 60; count > 0; --count) {
            text += lines[monkey_.below(std::ssize(lines))] + '\n';
        }
        return true;
    }

    Monkey monkey_;
    std::string_view date_;
    Figures& figures_;
};

TEST(RandomInput, NeverCrashesHangsOrSpoilsTheNextStart) {
    unsigned first = 1;
    unsigned last = modes.size();
    const char* seeds = std::getenv("ORV_SEEDS");
    if (seeds != nullptr && std::sscanf(seeds, "%u-%u", &first, &last) == 1) {
        last = first;
    }

    Figures figures;
    for (unsigned seed = first; seed <= last; ++seed) {
        std::cout << "ORV_SEEDS=" << seed << std::endl;
        EXPECT_NO_THROW(Sitting(seed, figures).run()) << "ORV_SEEDS=" << seed;
    }

    std::cout << figures.events << " random keys and clicks, " << figures.entriesReached.size()
              << " menu entries, starts " << testing::PrintToString(figures.starts) << '\n';
    if (last - first + 1 >= modes.size()) {
        EXPECT_EQ(figures.entriesReached.size(), enabledEntries(ScreenMode::vga, true).size());
    }
}

}  // namespace
}  // namespace orvantis
