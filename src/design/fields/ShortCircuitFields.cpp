#include "ShortCircuitFields.h"

#include "SharedQuantities.h"

using namespace Units;

namespace {

}  // namespace

// ---- Short-circuit losses

const TFields<TWindingLossInput> WindingLossInputFields{
    {{"CurrentDensity", &TWindingLossInput::CurrentDensity, {"J", "плотность тока", CurrentDensity}},
     {"MetalMass", &TWindingLossInput::MetalMass,
      {"Gо", "масса металла обмотки (ВН — на номинальном ответвлении)", Kilogram}},
     {"Section", &TWindingLossInput::Section, {"П", "сечение витка", SquareMillimetre}},
     {"RadialSize", &TWindingLossInput::RadialSize, {"a", "радиальный размер провода без изоляции", Millimetre}},
     {"AxialSize", &TWindingLossInput::AxialSize, {"b", "осевой размер провода без изоляции", Millimetre}},
     {"EddyConstant", &TWindingLossInput::EddyConstant, {"K", "постоянная добавочных потерь"}},
     {"LeadLengthFactor", &TWindingLossInput::LeadLengthFactor, {"", "отношение lотв/l1"}},
     {"CoolingSurface", &TWindingLossInput::CoolingSurface, {"П0", "охлаждаемая поверхность", SquareMetre}}},
    {{"AxialConductors", &TWindingLossInput::AxialConductors, {"m", "проводов по высоте обмотки"}},
     {"RadialConductors", &TWindingLossInput::RadialConductors, {"n", "проводов по радиусу обмотки"}}}};

const TFields<TShortCircuitLossesInput> LossesInputFields{
    {{"RatedPower", &TShortCircuitLossesInput::RatedPower, Quantities::RatedPower},
     {"RatedLoss", &TShortCircuitLossesInput::RatedLoss, Quantities::RatedShortCircuitLoss},
     {"WindingHeight", &TShortCircuitLossesInput::WindingHeight, Quantities::LvHeight},
     {"LossConstant", &TShortCircuitLossesInput::LossConstant, {"kP", "постоянная потерь ρ/γ"}},
     {"MetalDensity", &TShortCircuitLossesInput::MetalDensity, Quantities::MetalDensity},
     {"FieldCoefficient", &TShortCircuitLossesInput::FieldCoefficient, {"kр", "коэффициент в βд"}},
     {"TankLossFactor", &TShortCircuitLossesInput::TankLossFactor, {"kб", "коэффициент потерь в баке"}},
     {"LossTolerance", &TShortCircuitLossesInput::LossTolerance, {"", "допуск потерь", Percent}},
     {"LossLimit", &TShortCircuitLossesInput::LossLimit, {"", "допуск потерь по стандарту", Percent}},
     {"MaxEddyFactor", &TShortCircuitLossesInput::MaxEddyFactor, {"", "наибольший коэффициент добавочных потерь"}},
     {"MaxHeatFlux", &TShortCircuitLossesInput::MaxHeatFlux,
      {"", "наибольшая плотность теплового потока", WattPerSquareMetre}}}};

const TFields<TWindingLosses> WindingLossesFields{
    {{"BasicLoss", &TWindingLosses::BasicLoss, {"Pосн", "основные потери", Watt}},
     {"FieldFill", &TWindingLosses::FieldFill, {"βд", "коэффициент заполнения поля"}},
     {"EddyFactor", &TWindingLosses::EddyFactor, {"kд", "коэффициент добавочных потерь"}},
     {"LeadLength", &TWindingLosses::LeadLength, {"lотв", "длина отводов", Metre}},
     {"LeadMass", &TWindingLosses::LeadMass, {"Gотв", "масса металла отводов", Kilogram}},
     {"LeadLoss", &TWindingLosses::LeadLoss, {"Pотв", "потери в отводах", Watt}},
     {"HeatFlux", &TWindingLosses::HeatFlux, {"q", "плотность теплового потока", WattPerSquareMetre}}}};

const TFields<TShortCircuitLossesResult> LossesResultFields{
    {{"TankLoss", &TShortCircuitLossesResult::TankLoss, {"Pб", "потери в баке и конструкциях", Watt}},
     {"Loss", &TShortCircuitLossesResult::Loss, Quantities::ShortCircuitLoss},
     {"LossDeviation", &TShortCircuitLossesResult::LossDeviation, {"ΔPк", "отклонение от заданных", Percent, 5, 2}}}};

// ---- Short-circuit voltage and forces

const TFields<TWindingShortCircuitInput> WindingScInputFields{
    {{"PhaseCurrent", &TWindingShortCircuitInput::PhaseCurrent, {"Iф", "фазный ток", Ampere}},
     {"Section", &TWindingShortCircuitInput::Section, {"П", "сечение витка", SquareMillimetre}},
     {"CurrentDensity", &TWindingShortCircuitInput::CurrentDensity, {"J", "плотность тока", CurrentDensity}}},
    {{"Turns", &TWindingShortCircuitInput::Turns, {"w", "число витков (ВН — на номинальном ответвлении)"}}}};

const TFields<TShortCircuitHeating> ShortCircuitHeatingFields{
    {{"IecConstant", &TShortCircuitHeating::IecConstant, {"K", "постоянная нагрева по МЭК 60076-5"}},
     {"IecBase", &TShortCircuitHeating::IecBase, {"T", "постоянная металла по МЭК 60076-5", Celsius}},
     {"TextbookConstant", &TShortCircuitHeating::TextbookConstant, {"K", "постоянная нагрева учебника"}},
     {"MaxTemperature", &TShortCircuitHeating::MaxTemperature,
      {"θк,доп", "допустимая температура после КЗ", Celsius}},
     {"MaxStress", &TShortCircuitHeating::MaxStress, {"σдоп", "допустимое напряжение в проводе", Megapascal}}}};

const TFields<TShortCircuitVoltageInput> VoltageInputFields{
    {{"RatedPower", &TShortCircuitVoltageInput::RatedPower, Quantities::RatedPower},
     {"LimbPower", &TShortCircuitVoltageInput::LimbPower, Quantities::LimbPower},
     {"Frequency", &TShortCircuitVoltageInput::Frequency, Quantities::Frequency},
     {"TurnVoltage", &TShortCircuitVoltageInput::TurnVoltage, Quantities::TurnVoltage},
     {"RatedVoltage", &TShortCircuitVoltageInput::RatedVoltage,
      {"uк,зад", "напряжение короткого замыкания по заданию", KeptPercent}},
     {"Loss", &TShortCircuitVoltageInput::Loss, Quantities::ShortCircuitLoss},
     {"WindingHeight", &TShortCircuitVoltageInput::WindingHeight, Quantities::LvHeight},
     {"LvRadialSize", &TShortCircuitVoltageInput::LvRadialSize, Quantities::LvRadialSize},
     {"HvRadialSize", &TShortCircuitVoltageInput::HvRadialSize, Quantities::HvRadialSize},
     {"LvHvGap", &TShortCircuitVoltageInput::LvHvGap, Quantities::LvHvGap},
     {"LvOuterDiameter", &TShortCircuitVoltageInput::LvOuterDiameter, Quantities::LvOuterDiameter},
     {"TapZoneFactor", &TShortCircuitVoltageInput::TapZoneFactor, {"kq", "коэффициент зон регулирования"}},
     {"NetworkPower", &TShortCircuitVoltageInput::NetworkPower, {"Sк", "мощность короткого замыкания сети", KiloVoltAmpere}},
     {"Duration", &TShortCircuitVoltageInput::Duration, {"tк", "длительность короткого замыкания", Second}},
     {"InitialTemperature", &TShortCircuitVoltageInput::InitialTemperature,
      {"θн", "начальная температура обмотки", Celsius}},
     {"VoltageTolerance", &TShortCircuitVoltageInput::VoltageTolerance, {"", "допуск напряжения КЗ", Percent}},
     {"VoltageLimit", &TShortCircuitVoltageInput::VoltageLimit, {"", "допуск напряжения КЗ по стандарту", Percent}}}};

const TFields<TWindingShortCircuit> WindingScFields{
    {{"SteadyCurrent", &TWindingShortCircuit::SteadyCurrent, {"Iк.у", "установившийся ток короткого замыкания", Ampere}},
     {"PeakCurrent", &TWindingShortCircuit::PeakCurrent, {"iк.max", "ударный ток короткого замыкания", Ampere}},
     {"Stress", &TWindingShortCircuit::Stress,
      {"σ", "механическое напряжение в проводе", Megapascal}},
     {"ShortCircuitDensity", &TWindingShortCircuit::ShortCircuitDensity,
      {"Jк", "плотность тока короткого замыкания", CurrentDensity}},
     {"Temperature", &TWindingShortCircuit::Temperature,
      {"θк", "температура после короткого замыкания (МЭК 60076-5)", Celsius}},
     {"TextbookTemperature", &TWindingShortCircuit::TextbookTemperature,
      {"θк,уч", "температура по формуле учебника, для сравнения", Celsius}}}};

const TFields<TShortCircuitVoltageResult> VoltageResultFields{
    {{"ActiveVoltage", &TShortCircuitVoltageResult::ActiveVoltage, {"uа", "активная составляющая", KeptPercent}},
     {"GapDiameter", &TShortCircuitVoltageResult::GapDiameter, {"d12", "средний диаметр канала между обмотками", Metre}},
     {"Beta", &TShortCircuitVoltageResult::Beta, {"β", "отношение π·d12/l1"}},
     {"ReducedChannel", &TShortCircuitVoltageResult::ReducedChannel,
      {"aр", "ширина приведенного канала рассеяния", Millimetre}},
     {"RogowskiParameter", &TShortCircuitVoltageResult::RogowskiParameter, {"σR", "параметр Роговского"}},
     {"RogowskiCoefficient", &TShortCircuitVoltageResult::RogowskiCoefficient, {"kр", "коэффициент Роговского"}},
     {"ReactiveVoltage", &TShortCircuitVoltageResult::ReactiveVoltage, {"uр", "реактивная составляющая", KeptPercent}},
     {"Voltage", &TShortCircuitVoltageResult::Voltage, {"uк", "напряжение короткого замыкания", KeptPercent}},
     {"VoltageDeviation", &TShortCircuitVoltageResult::VoltageDeviation, {"Δuк", "отклонение от заданного", Percent, 5, 2}},
     {"PeakFactor", &TShortCircuitVoltageResult::PeakFactor, {"kм", "коэффициент ударного тока"}},
     {"RadialForce", &TShortCircuitVoltageResult::RadialForce, {"Fр", "радиальная сила", Kilonewton}},
     {"AxialForce", &TShortCircuitVoltageResult::AxialForce, {"Fос′", "осевая сила", Kilonewton}}}};
