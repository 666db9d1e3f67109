// The design stages as a window or the command line runs them, on the worked 250 kVA design:
// each stage with its checks, the beta sweep, the conductor candidates, the no-load chart, the
// tank's smallest arrangement, each stage from the design and its tables, and saving
// and loading the design file, with a save's work apart from the disk and the disk's floor under
// it. The save's figures move with other work on the disk: run them with
//   --benchmark_filter='^(Save|DesignFileText|LoadDesign)' --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "IndentedJson.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "StageTable.h"
#include "WindingConductors.h"

namespace {

const TDesign& Example()
{
    static const TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    return design;
}

// Beside the benchmark in its build folder: on the disk where the user's data folder is, as the
// temporary folder or a memory file system need not be, for the flush to the disk is part of
// saving.
std::filesystem::path Scratch()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() /
           ("velkor-design-benchmark-" + std::to_string(::getpid()) + ".json");
}

void MainDimensionsStage(benchmark::State& state)
{
    const TMainDimensionsInput input = Example().MainDimensions->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMainDimensions(input));
}
BENCHMARK(MainDimensionsStage);

void BetaSweepOfStandardBetas(benchmark::State& state)
{
    const TDesign& design = Example();
    const TBetaSweepInput input =
        BetaSweepInputOf(design, design.MainDimensions->Values, BuiltInReferenceTables());
    for (auto _ : state)
        benchmark::DoNotOptimize(SweepBeta(input, StandardBetas()));
}
BENCHMARK(BetaSweepOfStandardBetas);


void LvWindingStage(benchmark::State& state)
{
    const TLvWindingInput input = Example().LvWinding->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcLvWinding(input));
}
BENCHMARK(LvWindingStage);

// Every size and parallel arrangement of the rectangular wire table, sorted.
void LvConductorCandidates(benchmark::State& state)
{
    const TRectangularWireSearch search = LvConductorSearch(Example().LvWinding->Input);
    for (auto _ : state)
        benchmark::DoNotOptimize(RectangularCandidates(search));
}
BENCHMARK(LvConductorCandidates);

void HvWindingStage(benchmark::State& state)
{
    const THvWindingInput input = Example().HvWinding->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcHvWinding(input));
}
BENCHMARK(HvWindingStage);

void HvConductorCandidates(benchmark::State& state)
{
    const TRoundWireSearch search = HvConductorSearch(Example().HvWinding->Input);
    for (auto _ : state)
        benchmark::DoNotOptimize(RoundCandidates(search));
}
BENCHMARK(HvConductorCandidates);


void ShortCircuitLossesStage(benchmark::State& state)
{
    const TShortCircuitLossesInput input = Example().ShortCircuitLosses->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcShortCircuitLosses(input));
}
BENCHMARK(ShortCircuitLossesStage);

void ShortCircuitVoltageStage(benchmark::State& state)
{
    const TShortCircuitVoltageInput input = Example().ShortCircuitVoltage->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcShortCircuitVoltage(input));
}
BENCHMARK(ShortCircuitVoltageStage);


void MagneticSystemStage(benchmark::State& state)
{
    const TMagneticSystemInput input = Example().MagneticSystem->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcMagneticSystem(input));
}
BENCHMARK(MagneticSystemStage);

void NoLoadStage(benchmark::State& state)
{
    const TNoLoadInput input = Example().NoLoad->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcNoLoad(input));
}
BENCHMARK(NoLoadStage);

// The chart's 21 points and the design's, each the stage's formulas again.
void NoLoadChart(benchmark::State& state)
{
    const TDesign& design = Example();
    const TMagneticSystemStage& core = *design.MagneticSystem;
    const TSteelData& steel = BuiltInReferenceTables().Steel(design.Rating.SteelGrade);
    for (auto _ : state)
        benchmark::DoNotOptimize(NoLoadAgainstInduction(design.NoLoad->Input, steel, core.Result.LimbInduction,
                                                        core.Result.YokeInduction, core.Input.LimbInductionRange));
}
BENCHMARK(NoLoadChart);


void WindingThermalStage(benchmark::State& state)
{
    const TWindingThermalInput input = Example().WindingThermal->Input;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcWindingThermal(input));
}
BENCHMARK(WindingThermalStage);

// The automatic rows and the smallest arrangement's search over every row count, on the worked
// tank, on one three times as hot (four rows, no arrangement enough: every search runs to its
// end), and with radiators.
void TankThermalStage(benchmark::State& state)
{
    TTankThermalInput input = Example().TankThermal->Input;
    input.ShortCircuitLoss *= double(state.range(0));
    input.NoLoadLoss *= double(state.range(0));
    input.Cooling = state.range(1) ? TTankCooling::Radiators : TTankCooling::TubeRows;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcTankThermal(input));
}
BENCHMARK(TankThermalStage)->ArgNames({"losses", "radiators"})->Args({1, 0})->Args({3, 0})->Args({1, 1})->Args({3, 1});


// Each stage through the design as its window's button runs it: the table values, the stage
// and what its window shows beside it (the beta sweep, the conductor candidates, the chart).
void ComputeStageOfTheDesign(benchmark::State& state, TStage stage)
{
    TDesign design = Example();
    const auto compute = StageRow(stage).Compute;
    for (auto _ : state) {
        compute(design, BuiltInReferenceTables());
        benchmark::DoNotOptimize(design);
    }
}
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, MainDimensions, TStage::MainDimensions);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, LvWinding, TStage::LvWinding);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, HvWinding, TStage::HvWinding);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, ShortCircuitLosses, TStage::ShortCircuitLosses);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, ShortCircuitVoltage, TStage::ShortCircuitVoltage);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, MagneticSystem, TStage::MagneticSystem);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, NoLoad, TStage::NoLoad);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, WindingThermal, TStage::WindingThermal);
BENCHMARK_CAPTURE(ComputeStageOfTheDesign, TankThermal, TStage::TankThermal);

void SaveDesignFile(benchmark::State& state)
{
    const std::filesystem::path file = Scratch();
    for (auto _ : state)
        SaveDesign(file, Example());
    std::filesystem::remove(file);
}
BENCHMARK(SaveDesignFile);

// A save's own work, without the disk: the document made from the design and its text.
void DesignFileText(benchmark::State& state)
{
    std::string text;
    for (auto _ : state) {
        text.clear();
        AppendIndentedJson(text, DesignToJson(Example()));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(DesignFileText);

// The disk's floor under a save: the same text written to a new file beside the target, flushed
// and renamed over it, with no design to turn into text. A save takes this and DesignFileText.
void SaveFloorOfTheDisk(benchmark::State& state)
{
    const std::filesystem::path file = Scratch();
    std::string text;
    AppendIndentedJson(text, DesignToJson(Example()));
    const std::filesystem::path temporary = file.string() + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != ssize_t(text.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
            state.SkipWithError("the disk refused the text");
            break;
        }
    }
    state.counters["bytes"] = double(text.size());
    std::filesystem::remove(file);
}
BENCHMARK(SaveFloorOfTheDisk);

void LoadDesignFile(benchmark::State& state)
{
    const std::filesystem::path file = Scratch();
    SaveDesign(file, Example());
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadDesign(file));
    std::filesystem::remove(file);
}
BENCHMARK(LoadDesignFile);

} // namespace

BENCHMARK_MAIN();
