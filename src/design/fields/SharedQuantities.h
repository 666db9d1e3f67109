#pragma once

#include "Quantity.h"

// The quantities that one stage gives and later stages take: named here once for every record
// that holds them.
namespace Quantities {

inline constexpr TQuantity RatedPower{"S", "номинальная мощность", Units::KiloVoltAmpere};
inline constexpr TQuantity Frequency{"f", "частота", Units::Hertz};
inline constexpr TQuantity LimbCount{"c", "число активных стержней"};
inline constexpr TQuantity PhaseVoltageLv{"Uф1", "фазное напряжение обмотки НН", Units::Volt};
inline constexpr TQuantity PhaseCurrentLv{"Iф1", "фазный ток обмотки НН", Units::Ampere};
inline constexpr TQuantity PhaseVoltageHv{"Uф2", "фазное напряжение обмотки ВН", Units::Volt};
inline constexpr TQuantity PhaseCurrentHv{"Iф2", "фазный ток обмотки ВН", Units::Ampere};
inline constexpr TQuantity TurnVoltage{"uв", "напряжение витка", Units::Volt};
inline constexpr TQuantity LimbSection{"Пс", "активное сечение стержня", Units::SquareCentimetre};
inline constexpr TQuantity LimbInduction{"Bс", "индукция в стержне", Units::Tesla};
inline constexpr TQuantity WindingHeight{"l", "высота обмоток", Units::Metre};
inline constexpr TQuantity LimbDiameter{"dн", "диаметр стержня", Units::Metre};
inline constexpr TQuantity LimbToLvGap{"a01", "расстояние от стержня до обмотки НН", Units::Millimetre};
inline constexpr TQuantity LvHvGap{"a12", "канал между обмотками НН и ВН", Units::Millimetre};
inline constexpr TQuantity HvHvGap{"a22", "расстояние между обмотками ВН соседних стержней", Units::Millimetre};
inline constexpr TQuantity MeanCurrentDensity{"Jср", "средняя плотность тока", Units::CurrentDensity};
inline constexpr TQuantity LvTurns{"w1", "число витков обмотки НН"};
inline constexpr TQuantity LvCurrentDensity{"J1", "плотность тока обмотки НН", Units::CurrentDensity};
inline constexpr TQuantity HvCurrentDensity{"J2", "плотность тока обмотки ВН", Units::CurrentDensity};
inline constexpr TQuantity LvHeight{"l1", "высота обмотки", Units::Metre};
inline constexpr TQuantity LvOuterDiameter{"D1″", "наружный диаметр обмотки НН", Units::Metre};
inline constexpr TQuantity HvOuterDiameter{"D2″", "наружный диаметр обмотки ВН", Units::Metre};
inline constexpr TQuantity MetalDensity{"γ", "плотность металла обмоток", Units::Density};
inline constexpr TQuantity LimbPower{"S′", "мощность одного стержня", Units::KiloVoltAmpere};
inline constexpr TQuantity RatedShortCircuitLoss{"Pк,зад", "потери короткого замыкания по заданию", Units::Watt};
inline constexpr TQuantity ShortCircuitLoss{"Pк", "потери короткого замыкания", Units::Watt};
inline constexpr TQuantity LvRadialSize{"a1", "радиальный размер обмотки НН", Units::Millimetre};
inline constexpr TQuantity HvRadialSize{"a2", "радиальный размер обмотки ВН", Units::Millimetre};
inline constexpr TQuantity StackingFactor{"kз", "коэффициент заполнения пакета сталью"};
inline constexpr TQuantity WindingToYoke{"l0", "расстояние от обмотки до ярма", Units::Millimetre};
inline constexpr TQuantity LimbPitch{"C", "расстояние между осями стержней", Units::Metre};
inline constexpr TQuantity LimbLength{"lс", "длина стержня (высота окна)", Units::Metre};
inline constexpr TQuantity YokeHeight{"a1я", "высота ярма (ширина наибольшей пластины ярма)", Units::Millimetre};
inline constexpr TQuantity NoLoadLoss{"Pх", "потери холостого хода", Units::Watt};
inline constexpr TQuantity CoolingShare{"k", "доля поверхности, не закрытая рейками"};

}  // namespace Quantities
