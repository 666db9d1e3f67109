#include "BetaSweepChart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLibrary>

#include "BetaSweepChartModule.h"

namespace {

struct TChartModule {
    TBetaSweepChartViewProc View = nullptr;
    TRenderBetaSweepChartProc Render = nullptr;
};

// The module lies in lib/velkor/modules beside the programs' bin, in the build tree as installed;
// tests that are not programs of the package name its folder.
QString ModuleFolder()
{
    const QString folder = qEnvironmentVariable("VELKOR_MODULE_DIR");
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/../lib/velkor/modules" : folder;
}

// Loaded once; a module that is missing or lacks an entry point leaves both entries empty.
const TChartModule& ChartModule()
{
    static const TChartModule module = [] {
        QLibrary library(ModuleFolder() + "/velkor-charts");
        TChartModule loaded;
        if (!library.load())
            return loaded;
        loaded.View = reinterpret_cast<TBetaSweepChartViewProc>(library.resolve(BetaSweepChartViewName));
        loaded.Render =
            reinterpret_cast<TRenderBetaSweepChartProc>(library.resolve(RenderBetaSweepChartName));
        if (!loaded.View || !loaded.Render)
            return TChartModule{};
        return loaded;
    }();
    return module;
}

TBetaSweepChartData ChartData(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta,
                              char32_t decimalMark)
{
    return {sweep.data(), sweep.size(), chosenBeta, decimalMark};
}

}  // namespace

bool BetaSweepChartAvailable()
{
    return ChartModule().View != nullptr;
}

QString BetaSweepChartUnavailableText()
{
    return QStringLiteral("График не показан: не удалось загрузить модуль графиков velkor-charts.");
}

QWidget* MakeBetaSweepChartView(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta,
                                QWidget* parent)
{
    if (const TBetaSweepChartViewProc view = ChartModule().View) {
        const TBetaSweepChartData data = ChartData(sweep, chosenBeta, DecimalMark);
        return view(&data, parent);
    }
    auto* label = new QLabel(BetaSweepChartUnavailableText(), parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QImage RenderBetaSweepChart(const std::vector<TBetaSweepPoint>& sweep, double chosenBeta, QSize size,
                            double scale, char32_t decimalMark)
{
    const TRenderBetaSweepChartProc render = ChartModule().Render;
    if (!render || size.isEmpty())
        return {};
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TBetaSweepChartData data = ChartData(sweep, chosenBeta, decimalMark);
    render(&data, size.width(), size.height(), &image);
    return image;
}
