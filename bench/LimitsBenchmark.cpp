// The limits of the worked 250 kVA design: as a search holds each candidate to them (the
// stages' numbers measured and tallied, no text), and as a window or the report lists them
// with their names and the verdict.
#include <benchmark/benchmark.h>

#include "DesignFileIo.h"
#include "DesignLimits.h"

namespace {

const TDesign& Example()
{
    static const TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    return design;
}

void MeasureAndTally(benchmark::State& state)
{
    const TDesign& d = Example();
    for (auto _ : state) {
        TLimitMeasures measures;
        MeasureLimits(d.MainDimensions->Input, d.MainDimensions->Result, measures);
        MeasureLimits(d.ShortCircuitLosses->Input, d.ShortCircuitLosses->Result, measures);
        MeasureLimits(d.ShortCircuitVoltage->Input, d.ShortCircuitVoltage->Result, measures);
        MeasureLimits(d.MagneticSystem->Input, d.MagneticSystem->Result, measures);
        MeasureLimits(d.NoLoad->Input, d.NoLoad->Result, measures);
        MeasureLimits(d.TankThermal->Input, d.TankThermal->Result, measures);
        benchmark::DoNotOptimize(TallyLimits(measures));
    }
}
BENCHMARK(MeasureAndTally);

void ListedWithTheVerdict(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<TDesignLimit> limits = DesignLimits(Example());
        benchmark::DoNotOptimize(DesignVerdict(limits));
    }
}
BENCHMARK(ListedWithTheVerdict);

}  // namespace

BENCHMARK_MAIN();
