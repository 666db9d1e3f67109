#include "StageWindows.h"

#include <array>

#include <QPointer>
#include <QWidget>

#include "CurrentDesign.h"
#include "HvWindingWindow.h"
#include "LvWindingWindow.h"
#include "MainDimensionsWindow.h"
#include "Windows.h"

namespace {

std::array<QPointer<QWidget>, StageCount> Windows;

QWidget* MakeStageWindow(TStage stage, const TStageNeighbours& neighbours)
{
    switch (stage) {
    case TStage::MainDimensions:
        return new TMainDimensionsWindow(CurrentDesign(), neighbours);
    case TStage::LvWinding:
        return new TLvWindingWindow(CurrentDesign(), neighbours);
    case TStage::HvWinding:
        return new THvWindingWindow(CurrentDesign(), neighbours);
    default:
        return nullptr;
    }
}

}  // namespace

bool HasStageWindow(TStage stage)
{
    return stage >= TStage::ElectricalQuantities && stage <= TStage::HvWinding;
}

void ShowStageWindow(TStage stage, const TStageNeighbours& neighbours)
{
    if (stage == TStage::ElectricalQuantities) {
        if (neighbours.FirstStage)
            MakeVisible(neighbours.FirstStage);
        return;
    }
    if (!HasStageWindow(stage) || !neighbours.MainWindow)
        return;
    QPointer<QWidget>& window = Windows[int(stage) - 1];
    if (!window) {
        window = MakeStageWindow(stage, neighbours);
        QObject::connect(neighbours.MainWindow, &QObject::destroyed, [stage] { delete Windows[int(stage) - 1]; });
    }
    MakeVisible(window);
}

QString StageCaption(TStage stage)
{
    switch (stage) {
    case TStage::ElectricalQuantities:
        return QStringLiteral("Расчет основных электрических величин");
    case TStage::MainDimensions:
        return QStringLiteral("Расчет основных размеров трансформатора");
    case TStage::LvWinding:
        return QStringLiteral("Расчет обмотки низкого напряжения");
    case TStage::HvWinding:
        return QStringLiteral("Расчет обмотки высокого напряжения");
    default:
        return {};
    }
}

QString StageShortName(TStage stage)
{
    switch (stage) {
    case TStage::ElectricalQuantities:
        return QStringLiteral("Электрические величины");
    case TStage::MainDimensions:
        return QStringLiteral("Основные размеры");
    case TStage::LvWinding:
        return QStringLiteral("Обмотка НН");
    case TStage::HvWinding:
        return QStringLiteral("Обмотка ВН");
    default:
        return {};
    }
}
