// The real programs in a terminal: from the start of ORVANT.EXE until the last row of the main screen has
// arrived, and the most memory that was resident by then. They should stay under 100 ms and 16 MB.
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/wait.h>

#include "os/descriptor.h"
#include "support/temporary_directory.h"

namespace orvantis {
namespace {

/// ORVANT.EXE on a terminal of its own, for a scope.
class RunningProgram {
public:
    RunningProgram() : terminal_(start()) {}
    ~RunningProgram() {
        if (process_ > 0) {
            kill(process_, SIGTERM);
            waitpid(process_, nullptr, 0);
        }
    }

    /// False if the program ends without writing it.
    bool awaitText(std::string_view text) const {
        std::string output;
        std::array<char, 4096> block{};
        while (output.find(text) == std::string::npos) {
            const ssize_t count = read(terminal_.number(), block.data(), block.size());
            if (count <= 0) {
                return false;
            }
            output.append(block.data(), count);
        }
        return true;
    }

    double peakResidentBytes() const {
        std::ifstream status("/proc/" + std::to_string(process_) + "/status");
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes * 1024;
    }

private:
    int start() {
        const winsize size{.ws_row = 25, .ws_col = 80};
        int terminal = -1;
        process_ = forkpty(&terminal, nullptr, nullptr, &size);
        if (process_ == 0) {
            execl(STARTER_PATH, STARTER_PATH, nullptr);
            _exit(EXIT_FAILURE);
        }
        return terminal;
    }

    pid_t process_ = -1;
    Descriptor terminal_;
};

void startInATerminal(benchmark::State& state) {
    const TemporaryDirectory directory;
    setenv("ORV_ROM", (directory / "orvantis").c_str(), 1);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    for ([[maybe_unused]] auto iteration : state) {
        const auto begin = std::chrono::steady_clock::now();
        const RunningProgram program;
        if (!program.awaitText("F5=Systemzeit")) {
            state.SkipWithError("The main screen did not come up.");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        state.counters["resident_bytes"] = program.peakResidentBytes();
    }
}

BENCHMARK(startInATerminal)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvantis
