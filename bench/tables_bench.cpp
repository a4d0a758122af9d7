// Tables of 10000 lines, from the key that starts them to the closed file, progress line included.
// An ephemeris should take under 0.2 s, and a planet's rise and set times at most ten ephemerides of the same
// run, which the last line says.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "dialogs/table_dialogs.h"
#include "support/scripted_pc.h"

namespace orvantis {
namespace {

using TableMaker = void (*)(Desktop&, const Session&);

/// The keys choose the object and leave the focus in the step's field.
void table(benchmark::State& state, TableMaker make, const char* file, const std::vector<Key>& keys) {
    ScriptedPc pc;
    pc.system.installPackage();
    const Session session = loadStartData(pc.machine, ScreenMode::vga);
    Desktop desktop(pc.machine, ScreenMode::vga);

    for ([[maybe_unused]] auto iteration : state) {
        pc.system.disk.contents.erase(file);
        pc.start([&] { make(desktop, session); });
        for (const Key key : keys) {
            pc.press(key);
        }
        pc.type("1\t10000\r");
    }
    state.counters["bytes"] = static_cast<double>(pc.system.disk.contents.at(file).size());
}

// The dialog runs on a thread of its own, whose time only the wall clock sees.
void onTheWallClock(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(table, ephemerisOfMars, makeEphemerisTable, "MARS.EPH", {altKey('m'), altKey('a')})
    ->Apply(onTheWallClock);
BENCHMARK_CAPTURE(table, riseAndSetOfMars, makeRiseSetTable, "AU_ZEIT.EPH",
                  {Key::down, Key::down, Key::down, Key::down, Key::down, Key::enter})
    ->Apply(onTheWallClock);

/// Shows the runs as usual and keeps the fastest time of each table, the one that the other builds on this
/// machine disturbed least.
class FastestRuns : public benchmark::ConsoleReporter {
public:
    FastestRuns() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median stands in for the runs where only the aggregates are shown.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                const double seconds = run.GetAdjustedRealTime();
                double& kept = fastest_.try_emplace(run.run_name.str(), seconds).first->second;
                kept = std::min(kept, seconds);
            }
        }
    }

    /// How many ephemerides a rise and set table costs, if both ran.
    void printRatio() const {
        const auto ephemeris = fastest_.find("table/ephemerisOfMars/real_time");
        const auto riseAndSet = fastest_.find("table/riseAndSetOfMars/real_time");
        if (ephemeris != fastest_.end() && riseAndSet != fastest_.end()) {
            std::printf("A rise and set table costs %.1f ephemerides (at most 10).\n",
                        riseAndSet->second / ephemeris->second);
        }
    }

private:
    std::map<std::string, double> fastest_;
};

}  // namespace
}  // namespace orvantis

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    orvantis::FastestRuns reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
