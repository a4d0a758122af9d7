#include "hosts/terminal_host.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#define NCURSES_NOMACROS  // they would take over names such as move and clear
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include "hosts/terminal_colours.h"
#include "hosts/terminal_decoder.h"
#include "os/fatal_signals.h"
#include "os/shutdown_signals.h"
#include "text/code_page.h"
#include "text/strings.h"

namespace orvantis {
namespace {

/// How long the beginning of a sequence waits for the rest: then an escape character alone is the Esc key,
/// and a sequence that was broken off is dropped.
constexpr std::chrono::milliseconds escapeDelay{25};

/// Presses, releases and drags, in the form that tells which button was released.
constexpr const char* mouseReportsOn = "\x1B[?1002h\x1B[?1006h";
constexpr const char* mouseReportsOff = "\x1B[?1002l\x1B[?1006l";

/// For an extension such as "Ss" that the terminal's description does not name, ncurses answers -1, not null.
bool hasCapability(const char* name) {
    const char* const value = tigetstr(name);
    return value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1;
}

void send(const char* sequence) {
    std::fputs(sequence, stdout);
    std::fflush(stdout);
}

/// Sets the text cursor's shape, 0 giving it back to the terminal.
void sendCursorShape(int shape) {
    send(tiparm(tigetstr("Ss"), shape));
}

/// What endwin() and suspend() send, made ready for a moment when nothing but write() may be called.
std::string restoringSequences(bool mouse) {
    std::string bytes = "\x18";  // CAN: a sequence that the signal broke off in mid-write ends here
    if (mouse) {
        bytes += mouseReportsOff;
    }
    const auto add = [&bytes](const char* name, auto... parameters) {
        if (hasCapability(name)) {
            bytes += tiparm(tigetstr(name), parameters...);
        }
    };
    add("sgr0");
    add("op");
    add("cup", 998, 0);  // the last line, since a terminal stops the cursor at its edge
    add("Ss", 0);
    add("cnorm");
    add("rmcup");
    add("rmkx");
    return bytes;
}

/// Ctrl+Z, Ctrl+\ and Ctrl+S are keys, as on the PC: one stroke must not stop or end the program, and Ctrl+S
/// would look like a hang.
void disableStopKeys() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_cc[VSUSP] = _POSIX_VDISABLE;
        modes.c_cc[VQUIT] = _POSIX_VDISABLE;
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    }
}

void drawCell(TextPos at, Cell cell) {
    const TerminalColours colours = terminalColoursOf(cell.colours, COLORS);
    const attr_t attributes = (colours.bold ? A_BOLD : A_NORMAL) | (colours.dim ? A_DIM : A_NORMAL) |
                              (colours.reverse ? A_REVERSE : A_NORMAL) |
                              (cell.colours.blinking ? A_BLINK : A_NORMAL);
    const int pair = has_colors() ? std::max(alloc_pair(colours.fore, colours.back), 0) : 0;
    const std::array<wchar_t, 2> glyph{static_cast<wchar_t>(glyphOf(cell.character))};
    cchar_t character{};
    setcchar(&character, glyph.data(), attributes, static_cast<short>(pair), nullptr);
    mvadd_wch(at.row - 1, at.col - 1, &character);
}

bool isLargeEnough() {
    return LINES >= textRows && COLS >= textColumns;
}

void drawRequestToEnlarge() {
    const std::string request =
        concat("Bitte das Terminal auf mindestens 80 x 25 Zeichen vergrößern (jetzt "_cp,
               std::to_string(COLS), " x ", std::to_string(LINES), ").");
    erase();
    addstr(toUtf8(request).c_str());
    curs_set(0);
}

/// In the milliseconds of poll(), rounded up so that no sleep ends early.
int timeoutUntil(TimePoint deadline, TimePoint now) {
    if (deadline <= now) {
        return 0;
    }
    const std::chrono::milliseconds longest(std::numeric_limits<int>::max());
    const Duration left = std::min<Duration>(deadline - now, longest);
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

/// Stops that are sent from outside, and the continuation after one. They are watched only while the
/// terminal is ours, so that while a child has it they take their usual course.
struct JobControl {
    SignalWatch stop{{SIGTSTP}};
    SignalWatch continuation{{SIGCONT}};
};

int descriptorOf(const std::optional<JobControl>& jobs, SignalWatch JobControl::*watch) {
    return jobs ? (*jobs.*watch).descriptor() : -1;  // poll() passes over a negative one
}

/// ncurses only draws. The input is read directly, so that one poll() waits for it and for the signals.
class TerminalHost : public Host {
public:
    explicit TerminalHost(ShutdownSignals& shutdownSignals) : shutdownSignals_(shutdownSignals) {}
    ~TerminalHost() override;

    /// Returns whether the terminal is usable.
    bool open();

    bool supports(ScreenMode mode) const override { return mode == ScreenMode::text; }
    bool mousePresent() const override { return hasCapability("kmous"); }
    void present(const Screen& screen) override;
    std::optional<InputEvent> nextEvent(TimePoint deadline) override;

    /// A terminal's pointer is the user's alone.
    void placeMouse(Point /*position*/) override {}

    void sound(int /*hertz*/, Duration /*length*/) override { beep(); }
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    std::chrono::sys_seconds utcNow() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
    void suspend() override;
    void resume() override;

private:
    void draw();
    void drawCursor();
    void adoptSize();
    void receive(TimePoint deadline);
    void readInput();
    void stopAsAsked();
    void takeBack();

    ShutdownSignals& shutdownSignals_;
    SignalWatch resizeSignal_{{SIGWINCH}};
    std::optional<JobControl> jobControl_;
    std::optional<TerminalRescue> rescue_;
    SCREEN* terminal_ = nullptr;
    bool active_ = false;
    bool ended_ = false;
    TextScreen shown_;
    std::optional<TextCursor::Shape> cursorShape_;  ///< Nothing while the terminal has its own.
    TerminalDecoder decoder_;
    TimePoint lastInput_;
};

TerminalHost::~TerminalHost() {
    if (terminal_ != nullptr) {
        suspend();
        delscreen(terminal_);
    }
}

bool TerminalHost::open() {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
        std::setlocale(LC_CTYPE, "");
    }
    // The terminal's true size counts, not what LINES and COLUMNS once said.
    use_env(false);
    use_tioctl(true);
    termios userModes{};
    tcgetattr(STDOUT_FILENO, &userModes);
    // newterm() already sets the terminal's modes, so they are guarded from before it.
    rescue_.emplace("", userModes);
    rescue_->guard(true);
    terminal_ = newterm(nullptr, stdout, stdin);
    if (terminal_ == nullptr) {
        rescue_.reset();
        return false;
    }
    // The handlers that ncurses has just installed would draw into a child's screen, or outlast ours.
    for (const int number : {SIGINT, SIGTERM, SIGTSTP, SIGWINCH}) {
        std::signal(number, SIG_DFL);
    }
    if (!hasCapability("cup")) {
        endwin();
        rescue_->guard(false);
        return false;
    }
    rescue_->restoreWith(restoringSequences(mousePresent()));
    start_color();
    cbreak();
    noecho();
    typeahead(-1);
    disableStopKeys();
    def_prog_mode();
    resume();
    return true;
}

void TerminalHost::present(const Screen& screen) {
    if (screen.text != shown_) {
        shown_ = screen.text;
        draw();
    }
}

std::optional<InputEvent> TerminalHost::nextEvent(TimePoint deadline) {
    for (bool expired = false; !ended_; expired = now() >= deadline && isLargeEnough()) {
        std::optional<InputEvent> event = decoder_.takeEvent();
        if (event || expired) {
            return event;
        }
        receive(isLargeEnough() ? deadline : never);
    }
    throw ShutdownRequest();
}

void TerminalHost::suspend() {
    if (!std::exchange(active_, false)) {
        return;
    }
    if (mousePresent()) {
        send(mouseReportsOff);
    }
    if (std::exchange(cursorShape_, std::nullopt)) {
        sendCursorShape(0);
    }
    tcflush(STDIN_FILENO, TCIFLUSH);  // a late mouse report would be typed into the shell
    endwin();
    rescue_->guard(false);
    jobControl_.reset();
}

void TerminalHost::resume() {
    active_ = true;
    jobControl_.emplace();
    rescue_->guard(true);
    reset_prog_mode();
    if (mousePresent()) {
        send(mouseReportsOn);
    }
    adoptSize();
}

void TerminalHost::draw() {
    if (!active_) {
        return;
    }
    if (isLargeEnough()) {
        forEachCell(wholeTextScreen, [this](TextPos at) { drawCell(at, shown_.at(at)); });
        drawCursor();
    } else {
        drawRequestToEnlarge();
    }
    refresh();
}

void TerminalHost::drawCursor() {
    const std::optional<TextCursor>& cursor = shown_.cursor();
    const bool visible = cursor && wholeTextScreen.contains(cursor->at);
    curs_set(visible ? 1 : 0);
    if (!visible) {
        return;
    }
    wmove(stdscr, cursor->at.row - 1, cursor->at.col - 1);
    if (cursorShape_ != cursor->shape && hasCapability("Ss")) {
        constexpr int blinkingBlock = 1;
        constexpr int blinkingUnderline = 3;
        cursorShape_ = cursor->shape;
        sendCursorShape(cursorShape_ == TextCursor::Shape::block ? blinkingBlock : blinkingUnderline);
    }
}

void TerminalHost::adoptSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
    clear();
    draw();
}

/// Sleeps until anything happens, and deals with that.
void TerminalHost::receive(TimePoint deadline) {
    const TimePoint decision = decoder_.undecided() ? lastInput_ + escapeDelay : never;
    std::array<pollfd, 5> sources{
        {{.fd = STDIN_FILENO, .events = POLLIN},
         {.fd = resizeSignal_.descriptor(), .events = POLLIN},
         {.fd = shutdownSignals_.descriptor(), .events = POLLIN},
         {.fd = descriptorOf(jobControl_, &JobControl::stop), .events = POLLIN},
         {.fd = descriptorOf(jobControl_, &JobControl::continuation), .events = POLLIN}}};
    const auto& [input, resize, shutdown, stop, continuation] = sources;
    poll(sources.data(), sources.size(), timeoutUntil(std::min(deadline, decision), now()));

    if (resize.revents != 0 && resizeSignal_.take()) {
        adoptSize();
    }
    if (input.revents != 0) {
        readInput();
    } else if (now() >= decision) {
        decoder_.decide();
    }
    if (shutdown.revents != 0 && shutdownSignals_.requested()) {
        ended_ = true;
    }
    if (stop.revents != 0 && jobControl_->stop.take()) {
        stopAsAsked();
    } else if (continuation.revents != 0 && jobControl_->continuation.take()) {
        takeBack();
    }
}

/// The shell gets the terminal as the user had it, and after `fg` all is drawn anew.
void TerminalHost::stopAsAsked() {
    suspend();
    raise(SIGTSTP);  // no longer watched, it stops the program here, until SIGCONT
    resume();
}

/// After a stop that could not be seen coming (SIGSTOP), the terminal may be in any state.
void TerminalHost::takeBack() {
    suspend();
    resume();
}

void TerminalHost::readInput() {
    std::array<char, 1024> bytes{};
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count <= 0) {
        ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);  // the terminal is gone
    } else if (isLargeEnough()) {  // what is typed at the request to enlarge is not meant for the program
        decoder_.feed({bytes.data(), static_cast<std::size_t>(count)});
        lastInput_ = now();
    }
}

}  // namespace

std::unique_ptr<Host> openTerminalHost(ShutdownSignals& shutdownSignals) {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        return nullptr;
    }
    auto host = std::make_unique<TerminalHost>(shutdownSignals);
    return host->open() ? std::move(host) : nullptr;
}

}  // namespace orvantis
