// The engine's speed. All bodies should take at most 1.5 times as long as ERFA's eight planets and Moon, and
// allocate nothing; a rise and set table of 10000 lines should take well under 1.5 s.
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>
#include <erfa.h>

#include "engine/ephemeris.h"
#include "engine/rise_set.h"

namespace {

// The replaced operator new has nowhere else to count.
std::atomic<long> allocations = 0;

}  // namespace

// Inlined, these would look to GCC like a mismatched new and free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace orvantis {
namespace {

/// A different day for every iteration, within a century of J2000.
double nextDay(double days) {
    return days < daysPerCentury ? days + 1.3 : -daysPerCentury;
}

void allBodiesByTheEngine(benchmark::State& state) {
    double days = 0;
    const long before = allocations;
    for ([[maybe_unused]] auto iteration : state) {
        days = nextDay(days);
        benchmark::DoNotOptimize(computeAllBodies(days / daysPerCentury, Body::pluto));
    }
    const long made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(allBodiesByTheEngine);

void planetsAndMoonByErfa(benchmark::State& state) {
    constexpr double j2000 = julianDateOfMjdZero + mjdOfJ2000;
    double days = 0;
    double positionAndVelocity[2][3];  // NOLINT(*-avoid-c-arrays): ERFA's interface
    for ([[maybe_unused]] auto iteration : state) {
        days = nextDay(days);
        for (int planet = 1; planet <= 8; ++planet) {
            eraPlan94(j2000, days, planet, positionAndVelocity);
        }
        eraMoon98(j2000, days, positionAndVelocity);
        benchmark::DoNotOptimize(positionAndVelocity);
    }
}
BENCHMARK(planetsAndMoonByErfa);

/// Mars has the longest series.
void riseSetTableOf10000Lines(benchmark::State& state) {
    const Observer observer{"Berlin", 52.52F, -13.4F, 1};
    for ([[maybe_unused]] auto iteration : state) {
        for (int line = 0; line < 10000; ++line) {
            const ObserverDay day(
                computeTimeScales(stepInstant({}, line, observer.zoneOffsetHours), observer), observer);
            benchmark::DoNotOptimize(computeRiseSetTimes(Body::sun, day));
            benchmark::DoNotOptimize(computeRiseSetTimes(Body::mars, day));
        }
    }
}
BENCHMARK(riseSetTableOf10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvantis
