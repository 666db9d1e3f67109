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

#include <fast_float/fast_float.h>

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

// Every reader gets its texts with their lengths, as the window hands over a field's text.
void ParseQuantityBench(benchmark::State& state)
{
    std::vector<std::string_view> texts(CommaTexts.begin(), CommaTexts.end());
    for (auto _ : state)
        for (const std::string_view text : texts)
            benchmark::DoNotOptimize(ParseQuantity(text, U','));
}
BENCHMARK(ParseQuantityBench)->Name("parse/ParseQuantity");

// The double-precision fast paths, anchors for what reading a short text can cost at all;
// registered next to ParseQuantity, so that they run next to it in time.
void FastFloatBench(benchmark::State& state)
{
    std::vector<std::string_view> texts(PointTexts.begin(), PointTexts.end());
    for (auto _ : state)
        for (const std::string_view text : texts) {
            double value;
            fast_float::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
}
BENCHMARK(FastFloatBench)->Name("parse/fast_float double");

void FromCharsDoubleBench(benchmark::State& state)
{
    std::vector<std::string_view> texts(PointTexts.begin(), PointTexts.end());
    for (auto _ : state)
        for (const std::string_view text : texts) {
            double value;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
}
BENCHMARK(FromCharsDoubleBench)->Name("parse/from_chars double");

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

// The same values rounded to double, written by the double-precision writer at 5 digits; next
// to FormatQuantity in time.
void ToCharsDoubleBench(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    std::array<double, Values.size()> values;
    for (std::size_t i = 0; i < Values.size(); ++i)
        values[i] = static_cast<double>(Values[i]);
    char buffer[64];
    for (auto _ : state)
        for (const double value : values) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                              std::chars_format::general, precision);
            benchmark::DoNotOptimize(std::string(buffer, result.ptr));
        }
}
BENCHMARK(ToCharsDoubleBench)->Name("format/to_chars double")->Arg(5);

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

// Keeps each benchmark's time per iteration, to set each against its peer: the median of its
// repetitions, or its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

// One row of the closing table: both times per iteration, their ratio and the target.
void PrintRatio(const RatioReporter& r, const std::string& ours, const std::string& peer,
                const char* target)
{
    const auto a = r.nanoseconds.find(ours), b = r.nanoseconds.find(peer);
    if (a == r.nanoseconds.end() || b == r.nanoseconds.end())
        return;
    std::printf("| %-24s | %-26s | %7.1f | %7.1f | %5.2f | %-7s |\n", ours.c_str(), peer.c_str(),
                a->second, b->second, a->second / b->second, target);
}

} // namespace

int main(int argc, char** argv)
{
    SetArithmeticControl();
    // Each benchmark is repeated, the repetitions of all of them interleaved at random, and the
    // median kept, so that other work on the machine moves a ratio less; a
    // --benchmark_repetitions given on the command line counts instead.
    std::vector<char*> arguments(argv, argv + argc);
    bool repetitionsGiven = false;
    for (const char* argument : arguments)
        repetitionsGiven |= std::string(argument).rfind("--benchmark_repetitions", 0) == 0;
    char repetitions[] = "--benchmark_repetitions=9";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (!repetitionsGiven) {
        arguments.push_back(repetitions);
        arguments.push_back(aggregatesOnly);
        arguments.push_back(interleaved);
    }
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime per iteration (ns, median of the repetitions), each ratio within this run:\n");
    std::printf("| %-24s | %-26s | %7s | %7s | %5s | %-7s |\n", "ours", "peer", "ours", "peer",
                "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(26, '-').c_str(),
                std::string(28, '-').c_str(), std::string(9, '-').c_str(),
                std::string(9, '-').c_str(), std::string(7, '-').c_str(),
                std::string(9, '-').c_str());
    PrintRatio(reporter, "parse/ParseQuantity", "parse/strtold", "<= 0.5");
    PrintRatio(reporter, "parse/ParseQuantity", "parse/from_chars", "<= 1");
    PrintRatio(reporter, "parse/ParseQuantity", "parse/fast_float double", "<= 1.2");
    PrintRatio(reporter, "parse/ParseQuantity", "parse/from_chars double", "-");
    for (const char* p : {"5", "7"}) {
        const std::string ours = std::string("format/FormatQuantity/") + p;
        PrintRatio(reporter, ours, std::string("format/snprintf/") + p, "<= 0.25");
        PrintRatio(reporter, ours, std::string("format/to_chars/") + p, "<= 1");
    }
    PrintRatio(reporter, "format/FormatQuantity/5", "format/to_chars double/5", "<= 0.6");
    for (const char* press : {"press/transformer", "press/autotransformer"}) {
        const auto it = reporter.nanoseconds.find(press);
        if (it != reporter.nanoseconds.end())
            std::printf("%-28s   %8.0f ns     (target < 2000 ns)\n", press, it->second);
    }
    benchmark::Shutdown();
}
