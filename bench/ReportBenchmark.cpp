// Writing the worked 250 kVA design's whole report, stages 1 to 10: the PDF, the HTML with its
// pictures inside, the pictures alone, which both formats draw first, and the HTML's text alone.

#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "Design.h"
#include "DesignFile.h"
#include "DesignFileIo.h"
#include "ReferenceTables.h"
#include "ReportHtml.h"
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

void BuildExampleText(benchmark::State& state)
{
    const TDesign design = ExampleD();
    const QDate date = QDate::currentDate();
    qsizetype size = 0;
    for (auto _ : state)
        size = ReportHtml(design, {}, date).size();
    state.counters["characters"] = double(size);
}

}  // namespace

BENCHMARK_CAPTURE(WriteExampleReport, Pdf, "report.pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteExampleReport, Html, "report.html")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawExamplePictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildExampleText)->Unit(benchmark::kMillisecond);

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
