// The search for the design on the worked 250 kVA rating, its choices of dн and the conductors
// left free: candidates per second on one core, and the whole search on every core. Beside the
// rate by the clock, per_cpu_second counts by the processor time the search's threads had: on
// a shared machine the clock also runs while others have the core.
#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

#include "Design.h"
#include "DesignFileIo.h"
#include "DesignSearch.h"
#include "ReferenceTables.h"

namespace {

// The worked design's rating and its fixed table values; the choices the search makes, free.
const TDesign& Rating()
{
    static const TDesign design = [] {
        TDesign d = LoadDesign(VELKOR_EXAMPLE_DESIGN);
        d.Overrides.Erase(TStage::MainDimensions, "dn");
        for (const char* key : {"aw1", "bw1", "nax1", "nrad1"})
            d.Overrides.Erase(TStage::LvWinding, key);
        return d;
    }();
    return design;
}

double ProcessCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

void Search(benchmark::State& state, unsigned threads)
{
    const TDesign& design = Rating();
    const TSearchGrid grid = DefaultSearchGrid(design, BuiltInReferenceTables());
    TSearchOptions options;
    options.Threads = threads;
    std::uint64_t candidates = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuSeconds();
        const TSearchResult r = SearchDesigns(design, BuiltInReferenceTables(), grid, options);
        cpuSeconds += ProcessCpuSeconds() - cpuBefore;
        candidates += r.Evaluated + r.NotComputable;
        benchmark::DoNotOptimize(r.Best.data());
    }
    state.counters["candidates"] = benchmark::Counter(double(candidates), benchmark::Counter::kAvgIterations);
    state.counters["per_second"] = benchmark::Counter(double(candidates), benchmark::Counter::kIsRate);
    state.counters["per_cpu_second"] = double(candidates) / cpuSeconds;
    state.counters["threads"] = double(threads);
}

void SearchOnOneCore(benchmark::State& state)
{
    Search(state, 1);
}

void SearchOnEveryCore(benchmark::State& state)
{
    Search(state, std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

BENCHMARK(SearchOnOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SearchOnEveryCore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
