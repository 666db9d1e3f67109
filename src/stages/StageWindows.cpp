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

std::array<QPointer<QWidget>, StageCount> Windows;

// Of the stages that have a window, first to last.
const struct {
    const char* Caption;
    const char* Short;
} Names[] = {
    {"Расчет основных электрических величин", "Электрические величины"},
    {"Расчет основных размеров трансформатора", "Основные размеры"},
    {"Расчет обмотки низкого напряжения", "Обмотка НН"},
    {"Расчет обмотки высокого напряжения", "Обмотка ВН"},
    {"Расчет потерь короткого замыкания", "Потери КЗ"},
    {"Расчет напряжения КЗ и механических сил в обмотках", "Напряжение и силы КЗ"},
    {"Расчет магнитной системы трансформатора", "Магнитная система"},
    {"Определение потерь холостого хода", "Потери ХХ"},
    {"Тепловой расчет обмоток", "Нагрев обмоток"},
    {"Тепловой расчет бака", "Бак"},
};

QWidget* MakeStageWindow(TStage stage, const TStageNeighbours& neighbours)
{
    switch (stage) {
    case TStage::MainDimensions:
        return new TMainDimensionsWindow(CurrentDesign(), neighbours);
    case TStage::LvWinding:
        return new TLvWindingWindow(CurrentDesign(), neighbours);
    case TStage::HvWinding:
        return new THvWindingWindow(CurrentDesign(), neighbours);
    case TStage::ShortCircuitLosses:
        return new TShortCircuitLossesWindow(CurrentDesign(), neighbours);
    case TStage::ShortCircuitVoltage:
        return new TShortCircuitVoltageWindow(CurrentDesign(), neighbours);
    case TStage::MagneticSystem:
        return new TMagneticSystemWindow(CurrentDesign(), neighbours);
    case TStage::NoLoad:
        return new TNoLoadWindow(CurrentDesign(), neighbours);
    case TStage::WindingThermal:
        return new TWindingThermalWindow(CurrentDesign(), neighbours);
    case TStage::TankThermal:
        return new TTankThermalWindow(CurrentDesign(), neighbours);
    default:
        return nullptr;
    }
}

}  // namespace

bool HasStageWindow(TStage stage)
{
    return int(stage) >= 1 && int(stage) <= int(std::size(Names));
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
    QPointer<QWidget>& window = Windows[int(stage) - 1];
    if (!window) {
        window = MakeStageWindow(stage, neighbours);
        QObject::connect(neighbours.MainWindow, &QObject::destroyed, [stage] { delete Windows[int(stage) - 1]; });
    }
    BringToFront(window);
}

QString StageCaption(TStage stage)
{
    return HasStageWindow(stage) ? QString::fromUtf8(Names[int(stage) - 1].Caption) : QString();
}

QString StageShortName(TStage stage)
{
    return HasStageWindow(stage) ? QString::fromUtf8(Names[int(stage) - 1].Short) : QString();
}
