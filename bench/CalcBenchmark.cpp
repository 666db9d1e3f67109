// The number texts against the standard library's readers and writers on the same inputs, and
// whole calculations as one button press makes them. Prints each ratio to its peer at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "AutoTransformer.h"
#include "Extended.h"
#include "QuantityText.h"
#include "Transformer.h"

namespace {

// The window's default inputs, in the comma form the window reads and the point form the C
// library reads.
const std::array<const char*, 10> CommaTexts = {"100",    "3",   "35",  "0,4", "1970",
                                                "6,5",    "100000", "231", "121", "11"};
const std::array<const char*, 10> PointTexts = {"100",    "3",   "35",  "0.4", "1970",
                                                "6.5",    "100000", "231", "121", "11"};

// Results as the windows show them.
const std::array<long double, 8> Values = {
    TReal48::Round(0.23094010767585L).Value(), TReal48::Round(20.2072594216369L).Value(),
    TReal48::Round(144.337567297406L).Value(), TReal48::Round(1.64957219768464L).Value(),
    TReal48::Round(33.3333333333333L).Value(), TReal48::Round(15873.0158730159L).Value(),
    TReal48::Round(47619047.6190476L).Value(), TReal48::Round(-0.90909090909091L).Value(),
};

void ParseQuantityBench(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : CommaTexts)
            benchmark::DoNotOptimize(ParseQuantity(text, U','));
}
BENCHMARK(ParseQuantityBench)->Name("parse/ParseQuantity");

void StrtoldBench(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : PointTexts)
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
}
BENCHMARK(StrtoldBench)->Name("parse/strtold");

void FromCharsBench(benchmark::State& state)
{
    std::vector<std::string_view> texts(PointTexts.begin(), PointTexts.end());
    for (auto _ : state)
        for (const std::string_view text : texts) {
            long double value;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
}
BENCHMARK(FromCharsBench)->Name("parse/from_chars");

void FormatQuantityBench(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (const long double value : Values)
            benchmark::DoNotOptimize(FormatQuantity(value, precision, U','));
}
BENCHMARK(FormatQuantityBench)->Name("format/FormatQuantity")->Arg(5)->Arg(7);

void SnprintfBench(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    char buffer[64];
    for (auto _ : state)
        for (const long double value : Values) {
            std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, value);
            benchmark::DoNotOptimize(std::string(buffer));
        }
}
BENCHMARK(SnprintfBench)->Name("format/snprintf")->Arg(5)->Arg(7);

void ToCharsBench(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    char buffer[64];
    for (auto _ : state)
        for (const long double value : Values) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                              std::chars_format::general, precision);
            benchmark::DoNotOptimize(std::string(buffer, result.ptr));
        }
}
BENCHMARK(ToCharsBench)->Name("format/to_chars")->Arg(5)->Arg(7);

// One press of "РАСЧЕТ ТРАНСФОРМАТОРА": seven texts read and stored, the calculation, eight
// texts written with their units.
void TransformerPressBench(benchmark::State& state)
{
    for (auto _ : state) {
        TTransformerInput in;
        in.RatedPower = Store(ParseQuantity("100", U','));
        in.LimbCount = Store(ParseQuantity("3", U','));
        in.PhaseCount = Store(ParseQuantity("3", U','));
        in.HighVoltage = Store(ParseQuantity("35", U','));
        in.LowVoltage = Store(ParseQuantity("0,4", U','));
        in.ShortCircuitLoss = Store(ParseQuantity("1970", U','));
        in.ShortCircuitVoltage = Store(ParseQuantity("6,5", U','));
        in.Connection = wcStar;
        const TTransformerResult r = CalcTransformer(in, [](std::string_view) {});
        for (const TReal48 v : {r.PhaseVoltageLV, r.PhaseVoltageHV, r.PhaseCurrentLV, r.PhaseCurrentHV,
                                r.LimbPower, r.PhasePower, r.ActiveScVoltage, r.ReactiveScVoltage})
            benchmark::DoNotOptimize(FormatQuantity(v.Value(), 5, U',') + " кВ");
    }
}
BENCHMARK(TransformerPressBench)->Name("press/transformer");

// One press of "РАСЧЕТ АВТОТРАНСФОРМАТОРА": six texts, the calculation, eight texts.
void AutoTransformerPressBench(benchmark::State& state)
{
    for (auto _ : state) {
        TAutoTransformerInput in;
        in.ThroughPower = Store(ParseQuantity("100000", U','));
        in.PhaseCount = Store(ParseQuantity("3", U','));
        in.LimbCount = Store(ParseQuantity("3", U','));
        in.LineVoltage = Store(ParseQuantity("231", U','));
        in.LineVoltagePrime = Store(ParseQuantity("121", U','));
        in.NetworkShortCircuitVoltage = Store(ParseQuantity("11", U','));
        in.Connection = wcStar;
        in.Direction = vdStepDown;
        const TAutoTransformerOutput out = CalcAutoTransformer(in);
        const TAutoTransformerResult& r = out.Result;
        for (const TReal48 v : {r.LimbPower, r.TypePower, r.VoltageU1, r.VoltageU2, r.CurrentI1,
                                r.CurrentI2, r.PhaseVoltageUf, r.PhaseVoltageUf2})
            benchmark::DoNotOptimize(FormatQuantity(v.Value(), 7, U',') + " кВ");
    }
}
BENCHMARK(AutoTransformerPressBench)->Name("press/autotransformer");

// Keeps every run's time per iteration, to set each against its peer.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

void PrintRatio(const RatioReporter& r, const std::string& ours, const std::string& peer,
                const char* target)
{
    const auto a = r.nanoseconds.find(ours), b = r.nanoseconds.find(peer);
    if (a == r.nanoseconds.end() || b == r.nanoseconds.end())
        return;
    std::printf("%-28s / %-22s = %5.2f   (target %s)\n", ours.c_str(), peer.c_str(),
                a->second / b->second, target);
}

} // namespace

int main(int argc, char** argv)
{
    SetArithmeticControl();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of time per iteration:\n");
    PrintRatio(reporter, "parse/ParseQuantity", "parse/strtold", "<= 0.5");
    PrintRatio(reporter, "parse/ParseQuantity", "parse/from_chars", "<= 1");
    for (const char* p : {"5", "7"}) {
        const std::string ours = std::string("format/FormatQuantity/") + p;
        PrintRatio(reporter, ours, std::string("format/snprintf/") + p, "<= 0.25");
        PrintRatio(reporter, ours, std::string("format/to_chars/") + p, "<= 1");
    }
    for (const char* press : {"press/transformer", "press/autotransformer"}) {
        const auto it = reporter.nanoseconds.find(press);
        if (it != reporter.nanoseconds.end())
            std::printf("%-28s   %8.0f ns     (target < 2000 ns)\n", press, it->second);
    }
    benchmark::Shutdown();
}
