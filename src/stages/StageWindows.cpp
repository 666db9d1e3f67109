#include "StageWindows.h"

#include <array>
#include <iterator>

#include <QPointer>
#include <QWidget>

#include "CurrentDesign.h"
#include "HvWindingWindow.h"
#include "LvWindingWindow.h"
#include "MagneticSystemWindow.h"
#include "MainDimensionsWindow.h"
#include "NoLoadWindow.h"
#include "ShortCircuitLossesWindow.h"
#include "ShortCircuitVoltageWindow.h"
#include "StageTable.h"
#include "TankThermalWindow.h"
#include "WindingThermalWindow.h"
#include "Windows.h"

namespace {

std::array<QPointer<QWidget>, StageCount> OpenWindows;

template <class Window>
QWidget* Make(const TStageNeighbours& neighbours)
{
    return new Window(CurrentDesign(), neighbours);
}

// Each stage's window, first to last: its short name on the buttons that lead to it, and how it
// is made (none for the first, which is the electrical quantities window). Its caption is the
// stage's title.
const struct {
    const char* Short;
    QWidget* (*Make)(const TStageNeighbours&);
} WindowRows[] = {
    {"Электрические величины", nullptr},
    {"Основные размеры", Make<TMainDimensionsWindow>},
    {"Обмотка НН", Make<TLvWindingWindow>},
    {"Обмотка ВН", Make<THvWindingWindow>},
    {"Потери КЗ", Make<TShortCircuitLossesWindow>},
    {"Напряжение и силы КЗ", Make<TShortCircuitVoltageWindow>},
    {"Магнитная система", Make<TMagneticSystemWindow>},
    {"Потери ХХ", Make<TNoLoadWindow>},
    {"Нагрев обмоток", Make<TWindingThermalWindow>},
    {"Бак", Make<TTankThermalWindow>},
};
static_assert(std::size(WindowRows) == StageCount);

}  // namespace

bool HasStageWindow(TStage stage)
{
    return int(stage) >= 1 && int(stage) <= int(std::size(WindowRows));
}

void ShowStageWindow(TStage stage, const TStageNeighbours& neighbours)
{
    if (stage == TStage::ElectricalQuantities) {
        if (neighbours.FirstStage)
            BringToFront(neighbours.FirstStage);
        return;
    }
    if (!HasStageWindow(stage) || !neighbours.MainWindow)
        return;
    QPointer<QWidget>& window = OpenWindows[int(stage) - 1];
    if (!window) {
        window = WindowRows[int(stage) - 1].Make(neighbours);
        QObject::connect(neighbours.MainWindow, &QObject::destroyed, [stage] { delete OpenWindows[int(stage) - 1]; });
    }
    BringToFront(window);
}

QString StageCaption(TStage stage)
{
    if (!HasStageWindow(stage))
        return {};
    const std::string_view title = StageRow(stage).Title;
    return QString::fromUtf8(title.data(), qsizetype(title.size()));
}

QString StageShortName(TStage stage)
{
    return HasStageWindow(stage) ? QString::fromUtf8(WindowRows[int(stage) - 1].Short) : QString();
}
