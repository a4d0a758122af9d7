// Tables of 10000 lines, from the key that starts them to the closed file, progress line included.
// An ephemeris should take under 0.2 s, and a planet's rise and set times under 1.5 s.
#include <vector>

#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace orvantis
