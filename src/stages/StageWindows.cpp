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

// Each stage's window, first to last: its caption, its short name on the buttons that lead to
// it, and how it is made (none for the first, which is the electrical quantities window).
const struct {
    const char* Caption;
    const char* Short;
    QWidget* (*Make)(const TStageNeighbours&);
} WindowRows[] = {
    {"Расчет основных электрических величин", "Электрические величины", nullptr},
    {"Расчет основных размеров трансформатора", "Основные размеры", Make<TMainDimensionsWindow>},
    {"Расчет обмотки низкого напряжения", "Обмотка НН", Make<TLvWindingWindow>},
    {"Расчет обмотки высокого напряжения", "Обмотка ВН", Make<THvWindingWindow>},
    {"Расчет потерь короткого замыкания", "Потери КЗ", Make<TShortCircuitLossesWindow>},
    {"Расчет напряжения КЗ и механических сил в обмотках", "Напряжение и силы КЗ", Make<TShortCircuitVoltageWindow>},
    {"Расчет магнитной системы трансформатора", "Магнитная система", Make<TMagneticSystemWindow>},
    {"Определение потерь холостого хода", "Потери ХХ", Make<TNoLoadWindow>},
    {"Тепловой расчет обмоток", "Нагрев обмоток", Make<TWindingThermalWindow>},
    {"Тепловой расчет бака", "Бак", Make<TTankThermalWindow>},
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
    return HasStageWindow(stage) ? QString::fromUtf8(WindowRows[int(stage) - 1].Caption) : QString();
}

QString StageShortName(TStage stage)
{
    return HasStageWindow(stage) ? QString::fromUtf8(WindowRows[int(stage) - 1].Short) : QString();
}
