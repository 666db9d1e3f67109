// Writing the worked 250 kVA design's whole report: the PDF, the HTML with its pictures inside,
// and the pictures alone, which both formats draw first.

#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Design.h"
#include "DesignFile.h"
#include "ReferenceTables.h"
#include "ReportPictures.h"
#include "WriteReport.h"

namespace {

TDesign ExampleD()
{
    TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

void WriteExampleReport(benchmark::State& state, const char* name)
{
    const TDesign design = ExampleD();
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath(name).toStdString();
    for (auto _ : state)
        WriteReport(file, design);
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}

void DrawExamplePictures(benchmark::State& state)
{
    const TDesign design = ExampleD();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportPictures(design));
}

}  // namespace

BENCHMARK_CAPTURE(WriteExampleReport, Pdf, "report.pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteExampleReport, Html, "report.html")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawExamplePictures)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
