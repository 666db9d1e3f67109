#include "CoreFields.h"

#include "SharedQuantities.h"

using namespace Units;

namespace {

constexpr TQuantity LimbMass{"Gс", "масса стали стержней", Kilogram};
constexpr TQuantity YokeMass{"Gя", "масса стали ярм", Kilogram};
constexpr TQuantity CornerMass{"Gу", "масса стали угла", Kilogram};
constexpr TQuantity YokeSection{"Пя", "активное сечение ярма", SquareCentimetre};
constexpr TQuantity ObliqueSection{"Пкос", "сечение косого стыка", SquareCentimetre};
constexpr TQuantity NoLoadCurrent{"i0", "ток холостого хода", KeptPercent};

}  // namespace

// ---- Magnetic system

const TFields<TMagneticSystemInput> CoreInputFields{
    {{"LimbDiameter", &TMagneticSystemInput::LimbDiameter, Quantities::LimbDiameter},
     {"TurnVoltage", &TMagneticSystemInput::TurnVoltage, Quantities::TurnVoltage},
     {"Frequency", &TMagneticSystemInput::Frequency, Quantities::Frequency},
     {"StackingFactor", &TMagneticSystemInput::StackingFactor, Quantities::StackingFactor},
     {"WindingHeight", &TMagneticSystemInput::WindingHeight, Quantities::LvHeight},
     {"WindingToYoke", &TMagneticSystemInput::WindingToYoke, Quantities::WindingToYoke},
     {"LimbPitch", &TMagneticSystemInput::LimbPitch, Quantities::LimbPitch},
     {"PlateGrid", &TMagneticSystemInput::PlateGrid, {"Δ", "шаг ширин пластин", Millimetre}},
     {"SteelDensity", &TMagneticSystemInput::SteelDensity, {"γст", "плотность стали", Density}},
     {"IdealFill", &TMagneticSystemInput::IdealFill, {"kкр", "коэффициент заполнения круга идеального сечения"}}},
    {{"Limbs", &TMagneticSystemInput::Limbs, {"c", "число стержней"}}}};

const TFields<TCorePack> CorePackFields{
    {{"Width", &TCorePack::Width, {"aᵢ", "ширина пластин", Millimetre}},
     {"Thickness", &TCorePack::Thickness, {"bᵢ", "толщина пакета", Millimetre}},
     {"HalfHeight", &TCorePack::HalfHeight, {"hᵢ", "половина высоты", Millimetre}}}};

const TFields<TMagneticSystemResult> CoreResultFields{
    {{"SteppedArea", &TMagneticSystemResult::SteppedArea, {"Пф", "площадь ступенчатой фигуры", SquareCentimetre}},
     {"FillFactor", &TMagneticSystemResult::FillFactor, {"kкр", "коэффициент заполнения круга"}},
     {"LimbSection", &TMagneticSystemResult::LimbSection, Quantities::LimbSection},
     {"YokeSection", &TMagneticSystemResult::YokeSection, YokeSection},
     {"ObliqueSection", &TMagneticSystemResult::ObliqueSection, ObliqueSection},
     {"CornerVolume", &TMagneticSystemResult::CornerVolume, {"Vу", "объем угла", CubicCentimetre}},
     {"LimbLength", &TMagneticSystemResult::LimbLength, Quantities::LimbLength},
     {"LimbPitch", &TMagneticSystemResult::LimbPitch, Quantities::LimbPitch},
     {"YokeWidth", &TMagneticSystemResult::YokeWidth, Quantities::YokeHeight},
     {"CornerMass", &TMagneticSystemResult::CornerMass, CornerMass},
     {"YokeStraightMass", &TMagneticSystemResult::YokeStraightMass, {"Gя′", "масса прямых участков ярм", Kilogram}},
     {"YokeMass", &TMagneticSystemResult::YokeMass, YokeMass},
     {"LimbWindowMass", &TMagneticSystemResult::LimbWindowMass, {"Gс′", "масса стержней в окне", Kilogram}},
     {"LimbJointMass", &TMagneticSystemResult::LimbJointMass, {"Gс″", "масса стержней в пределах ярм", Kilogram}},
     {"LimbMass", &TMagneticSystemResult::LimbMass, LimbMass},
     {"SteelMass", &TMagneticSystemResult::SteelMass, {"Gст", "масса стали", Kilogram}},
     {"LimbInduction", &TMagneticSystemResult::LimbInduction, Quantities::LimbInduction},
     {"YokeInduction", &TMagneticSystemResult::YokeInduction, {"Bя", "индукция в ярме", Tesla}},
     {"ObliqueInduction", &TMagneticSystemResult::ObliqueInduction, {"Bкос", "индукция в косом стыке", Tesla}}}};

// ---- No-load losses and current

const TFields<TNoLoadInput> NoLoadInputFields{
    {{"RatedPower", &TNoLoadInput::RatedPower, Quantities::RatedPower},
     {"RatedNoLoadLoss", &TNoLoadInput::RatedNoLoadLoss, {"Pх,зад", "потери холостого хода по заданию", Watt}},
     {"RatedNoLoadCurrent", &TNoLoadInput::RatedNoLoadCurrent,
      {"i0,зад", "ток холостого хода по заданию", KeptPercent}},
     {"RatedShortCircuitLoss", &TNoLoadInput::RatedShortCircuitLoss, Quantities::RatedShortCircuitLoss},
     {"ShortCircuitLoss", &TNoLoadInput::ShortCircuitLoss, Quantities::ShortCircuitLoss},
     {"PowerFactor", &TNoLoadInput::PowerFactor, {"cos φ", "коэффициент мощности нагрузки"}},
     {"LossTolerance", &TNoLoadInput::LossTolerance, {"", "допуск потерь", Percent}},
     {"LossLimit", &TNoLoadInput::LossLimit, {"", "допуск потерь по стандарту", Percent}},
     {"CurrentTolerance", &TNoLoadInput::CurrentTolerance, {"", "допуск тока", Percent}},
     {"CurrentLimit", &TNoLoadInput::CurrentLimit, {"", "допуск тока по стандарту", Percent}},
     {"TotalTolerance", &TNoLoadInput::TotalTolerance, {"", "допуск суммы потерь", Percent}},
     {"TotalLimit", &TNoLoadInput::TotalLimit, {"", "допуск суммы потерь по стандарту", Percent}}}};

const TFields<TCoreMasses> CoreMassesFields{
    {{"LimbMass", &TCoreMasses::LimbMass, LimbMass},
     {"YokeMass", &TCoreMasses::YokeMass, YokeMass},
     {"CornerMass", &TCoreMasses::CornerMass, CornerMass},
     {"LimbSection", &TCoreMasses::LimbSection, Quantities::LimbSection},
     {"YokeSection", &TCoreMasses::YokeSection, YokeSection},
     {"ObliqueSection", &TCoreMasses::ObliqueSection, ObliqueSection}}};

const TFields<TNoLoadSpecific> NoLoadSpecificFields{
    {{"LimbLoss", &TNoLoadSpecific::LimbLoss, {"pс", "удельные потери в стержне", WattPerKilogram}},
     {"YokeLoss", &TNoLoadSpecific::YokeLoss, {"pя", "удельные потери в ярме", WattPerKilogram}},
     {"ObliqueJointLoss", &TNoLoadSpecific::ObliqueJointLoss, {"pз,кос", "потери в косом стыке", WattPerSquareMetre}},
     {"LimbJointLoss", &TNoLoadSpecific::LimbJointLoss,
      {"pз,пр.с", "потери в прямом стыке стержня", WattPerSquareMetre}},
     {"YokeJointLoss", &TNoLoadSpecific::YokeJointLoss, {"pз,пр.я", "потери в прямом стыке ярма", WattPerSquareMetre}},
     {"LimbPower", &TNoLoadSpecific::LimbPower,
      {"qс", "удельная намагничивающая мощность стержня", VoltAmperePerKilogram}},
     {"YokePower", &TNoLoadSpecific::YokePower, {"qя", "удельная намагничивающая мощность ярма", VoltAmperePerKilogram}},
     {"ObliqueJointPower", &TNoLoadSpecific::ObliqueJointPower,
      {"qз,кос", "намагничивающая мощность косого стыка", VoltAmperePerSquareMetre}},
     {"LimbJointPower", &TNoLoadSpecific::LimbJointPower,
      {"qз,пр.с", "намагничивающая мощность прямого стыка стержня", VoltAmperePerSquareMetre}},
     {"YokeJointPower", &TNoLoadSpecific::YokeJointPower,
      {"qз,пр.я", "намагничивающая мощность прямого стыка ярма", VoltAmperePerSquareMetre}}}};

const TFields<TNoLoadCoefficients> NoLoadCoefficientFields{
    {{"Cutting", &TNoLoadCoefficients::Cutting},
     {"Burrs", &TNoLoadCoefficients::Burrs},
     {"YokeShape", &TNoLoadCoefficients::YokeShape},
     {"Pressing", &TNoLoadCoefficients::Pressing},
     {"Restacking", &TNoLoadCoefficients::Restacking},
     {"Corners", &TNoLoadCoefficients::Corners},
     {"CuttingQ", &TNoLoadCoefficients::CuttingQ},
     {"BurrsQ", &TNoLoadCoefficients::BurrsQ},
     {"YokeShapeQ", &TNoLoadCoefficients::YokeShapeQ},
     {"PressingQ", &TNoLoadCoefficients::PressingQ},
     {"RestackingQ", &TNoLoadCoefficients::RestackingQ},
     {"CornersQ", &TNoLoadCoefficients::CornersQ},
     {"PlateWidthQ", &TNoLoadCoefficients::PlateWidthQ},
     {"ObliqueJoints", &TNoLoadCoefficients::ObliqueJoints},
     {"StraightLimbJoints", &TNoLoadCoefficients::StraightLimbJoints},
     {"StraightYokeJoints", &TNoLoadCoefficients::StraightYokeJoints}}};

const TFields<TNoLoadResult> NoLoadResultFields{
    {{"Loss", &TNoLoadResult::Loss, Quantities::NoLoadLoss},
     {"LossDeviation", &TNoLoadResult::LossDeviation, {"ΔPх", "отклонение потерь от заданных", Percent, 5, 2}},
     {"MagnetisingPower", &TNoLoadResult::MagnetisingPower, {"Qх", "намагничивающая мощность", VoltAmpere}},
     {"Current", &TNoLoadResult::Current, NoLoadCurrent},
     {"ActiveCurrent", &TNoLoadResult::ActiveCurrent,
      {"i0а", "активная составляющая тока холостого хода", KeptPercent}},
     {"ReactiveCurrent", &TNoLoadResult::ReactiveCurrent,
      {"i0р", "реактивная составляющая тока холостого хода", KeptPercent}},
     {"CurrentDeviation", &TNoLoadResult::CurrentDeviation, {"Δi0", "отклонение тока от заданного", Percent, 5, 2}},
     {"Efficiency", &TNoLoadResult::Efficiency, {"η", "КПД при номинальной нагрузке", Percent}},
     {"TotalLoss", &TNoLoadResult::TotalLoss, {"Pх + Pк", "сумма потерь", Watt}},
     {"TotalDeviation", &TNoLoadResult::TotalDeviation, {"ΔΣP", "отклонение суммы потерь от заданной", Percent, 5, 2}}}};

const TFields<TNoLoadChartPoint> NoLoadChartPointFields{
    {{"LimbInduction", &TNoLoadChartPoint::LimbInduction, Quantities::LimbInduction},
     {"Loss", &TNoLoadChartPoint::Loss, Quantities::NoLoadLoss},
     {"Current", &TNoLoadChartPoint::Current, NoLoadCurrent}}};
