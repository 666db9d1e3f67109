#include "WindingFields.h"

#include "SharedQuantities.h"

using namespace Quantities;
using namespace Units;

namespace {

// Where each figure stands: the round wire's layers, the rectangular wire's, and the turns laid
// wire beside wire along the height.
constexpr TKinds RoundWire = Only({TWindingKind::RoundLayer});
constexpr TKinds RectangularWire = Only({TWindingKind::Cylindrical, TWindingKind::Disc, TWindingKind::Helical});
constexpr TKinds NotRound = RectangularWire | Only({TWindingKind::Foil});
constexpr TKinds WireBesideWire = Only({TWindingKind::Cylindrical, TWindingKind::Helical});
constexpr TKinds LayersOfWire = Only({TWindingKind::Cylindrical, TWindingKind::RoundLayer});

}  // namespace

// ---- The LV winding

const TFields<TRectangularConductor> RectangularConductorFields{
    {{"Thickness", &TRectangularConductor::Thickness, {"a", "толщина провода", Millimetre}, RectangularWire},
     {"Width", &TRectangularConductor::Width, {"b", "ширина провода", Millimetre}, RectangularWire},
     {"CornerRadius", &TRectangularConductor::CornerRadius, {"r", "радиус закругления провода", Millimetre},
      RectangularWire}},
    {{"AxialCount", &TRectangularConductor::AxialCount, {"nос", "параллельных проводов по высоте витка"},
      RectangularWire},
     {"RadialCount", &TRectangularConductor::RadialCount, {"nрад", "параллельных проводов по радиусу"},
      RectangularWire}}};

const TFields<TRectangularCandidate> RectangularCandidateFields{
    {{"SectionDeviation", &TRectangularCandidate::SectionDeviation, {"", "отклонение сечения", Percent, 5, 2}},
     {"HeightDeviation", &TRectangularCandidate::HeightDeviation, {"", "отклонение высоты витка", Percent, 5, 2}}}};

const TFields<TLvWindingInput> LvInputFields{
    {{"PhaseVoltage", &TLvWindingInput::PhaseVoltage, PhaseVoltageLv},
     {"PhaseCurrent", &TLvWindingInput::PhaseCurrent, PhaseCurrentLv},
     {"RatedPower", &TLvWindingInput::RatedPower, RatedPower},
     {"LineVoltage", &TLvWindingInput::LineVoltage, {"UНН", "линейное напряжение НН", Kilovolt}},
     {"LimbCount", &TLvWindingInput::LimbCount, LimbCount},
     {"Frequency", &TLvWindingInput::Frequency, Frequency},
     {"MetalDensity", &TLvWindingInput::MetalDensity, MetalDensity},
     {"TurnVoltage", &TLvWindingInput::TurnVoltage, TurnVoltage},
     {"LimbSection", &TLvWindingInput::LimbSection, LimbSection},
     {"LimbInduction", &TLvWindingInput::LimbInduction, LimbInduction},
     {"WindingHeight", &TLvWindingInput::WindingHeight, WindingHeight},
     {"LimbDiameter", &TLvWindingInput::LimbDiameter, LimbDiameter},
     {"LimbToLvGap", &TLvWindingInput::LimbToLvGap, LimbToLvGap},
     {"MeanCurrentDensity", &TLvWindingInput::MeanCurrentDensity, Quantities::MeanCurrentDensity},
     {"Insulation", &TLvWindingInput::Insulation, {"2δ", "изоляция провода на две стороны", Millimetre}},
     {"LayerChannel", &TLvWindingInput::LayerChannel, {"a11", "канал между слоями", Millimetre}},
     {"InterlayerInsulation", &TLvWindingInput::InterlayerInsulation,
      {"δмсл", "междуслойная изоляция без канала", Millimetre}},
     {"CoolingShare", &TLvWindingInput::CoolingShare, CoolingShare},
     {"HeightAllowance", &TLvWindingInput::HeightAllowance, {"Δl", "припуск к высоте обмотки", Millimetre}},
     {"InductionTolerance", &TLvWindingInput::InductionTolerance, {"", "допуск индукции", Percent}},
     {"HeightTolerance", &TLvWindingInput::HeightTolerance, {"", "допуск высоты обмотки", Percent}},
     {"DensityTolerance", &TLvWindingInput::DensityTolerance, {"", "допуск плотности тока", Percent}},
     {"ConductorTolerance", &TLvWindingInput::ConductorTolerance, {"", "допуск отклонений провода", Percent}},
     {"MaxPower", &TLvWindingInput::MaxPower, {"", "наибольшая мощность обмотки", KiloVoltAmpere}},
     {"MaxTurnCurrent", &TLvWindingInput::MaxTurnCurrent, {"", "наибольший ток витка", Ampere}},
     {"MinTurnSection", &TLvWindingInput::MinTurnSection, {"", "наименьшее сечение витка", SquareMillimetre}},
     {"MaxLineVoltage", &TLvWindingInput::MaxLineVoltage, {"", "наибольшее линейное напряжение", Kilovolt}}},
    {{"Layers", &TLvWindingInput::Layers, {"nсл1", "число слоев"}}}};

const TFields<TLvWindingResult> LvResultFields{
    {{"TurnVoltage", &TLvWindingResult::TurnVoltage, TurnVoltage},
     {"LimbInduction", &TLvWindingResult::LimbInduction, LimbInduction},
     {"RequiredSection", &TLvWindingResult::RequiredSection, {"П1′", "требуемое сечение витка", SquareMillimetre}},
     {"TargetTurnHeight", &TLvWindingResult::TargetTurnHeight,
      {"hв1′", "ориентировочная высота витка", Millimetre}, WireBesideWire},
     {"ConductorSection", &TLvWindingResult::ConductorSection, {"П″", "сечение провода", SquareMillimetre},
      NotRound},
     {"InsulatedThickness", &TLvWindingResult::InsulatedThickness,
      {"a′", "толщина провода в изоляции", Millimetre}, WireBesideWire},
     {"InsulatedWidth", &TLvWindingResult::InsulatedWidth, {"b′", "ширина провода в изоляции", Millimetre},
      WireBesideWire},
     {"Section", &TLvWindingResult::Section, {"П1", "сечение витка", SquareMillimetre}},
     {"CurrentDensity", &TLvWindingResult::CurrentDensity, LvCurrentDensity},
     {"TurnHeight", &TLvWindingResult::TurnHeight, {"hв1", "высота витка", Millimetre},
      Only({TWindingKind::Cylindrical, TWindingKind::Helical, TWindingKind::Foil})},
     {"Height", &TLvWindingResult::Height, LvHeight},
     {"RadialSize", &TLvWindingResult::RadialSize, LvRadialSize},
     {"InnerDiameter", &TLvWindingResult::InnerDiameter, {"D1′", "внутренний диаметр", Metre}},
     {"OuterDiameter", &TLvWindingResult::OuterDiameter, LvOuterDiameter},
     {"MeanDiameter", &TLvWindingResult::MeanDiameter, {"D1ср", "средний диаметр", Metre}},
     {"CoolingSurface", &TLvWindingResult::CoolingSurface, {"П01", "охлаждаемая поверхность", SquareMetre}},
     {"MetalMass", &TLvWindingResult::MetalMass, {"Gо1", "масса металла обмотки", Kilogram}}},
    {{"Turns", &TLvWindingResult::Turns, LvTurns},
     {"TurnsPerLayer", &TLvWindingResult::TurnsPerLayer, {"wсл1", "витков в слое"}, LayersOfWire},
     {"ParallelCount", &TLvWindingResult::ParallelCount, {"nв1", "параллельных проводов в витке"},
      RectangularWire},
     {"CoolingFaces", &TLvWindingResult::CoolingFaces, {"n", "число охлаждаемых поверхностей"}}}};

// ---- The HV winding

const TFields<TRoundCandidate> RoundCandidateFields{
    {{"Diameter", &TRoundCandidate::Diameter, {"d", "диаметр провода", Millimetre}, RoundWire},
     {"SectionDeviation", &TRoundCandidate::SectionDeviation, {"", "отклонение сечения", Percent, 5, 2}}},
    {{"ParallelCount", &TRoundCandidate::ParallelCount, {"nв2", "число параллельных проводов"}, RoundWire}}};

const TFields<THvWindingInput> HvInputFields{
    {{"PhaseVoltage", &THvWindingInput::PhaseVoltage, PhaseVoltageHv},
     {"PhaseCurrent", &THvWindingInput::PhaseCurrent, PhaseCurrentHv},
     {"VoltageRatio", &THvWindingInput::VoltageRatio, {"Uф2/Uф1", "отношение фазных напряжений"}},
     {"RatedPower", &THvWindingInput::RatedPower, RatedPower},
     {"VoltageClass", &THvWindingInput::VoltageClass, {"Uкл", "класс напряжения обмотки ВН", Kilovolt}},
     {"LimbCount", &THvWindingInput::LimbCount, LimbCount},
     {"MetalDensity", &THvWindingInput::MetalDensity, MetalDensity},
     {"TurnVoltage", &THvWindingInput::TurnVoltage, TurnVoltage},
     {"MeanCurrentDensity", &THvWindingInput::MeanCurrentDensity, Quantities::MeanCurrentDensity},
     {"LvCurrentDensity", &THvWindingInput::LvCurrentDensity, LvCurrentDensity},
     {"WindingHeight", &THvWindingInput::WindingHeight, LvHeight},
     {"LvOuterDiameter", &THvWindingInput::LvOuterDiameter, LvOuterDiameter},
     {"LvHvGap", &THvWindingInput::LvHvGap, LvHvGap},
     {"HvHvGap", &THvWindingInput::HvHvGap, HvHvGap},
     {"TapRange", &THvWindingInput::TapRange, {"", "регулирование напряжения ±", {"%", "%", 1}}},
     {"TapStep", &THvWindingInput::TapStep, {"", "ступень регулирования", {"%", "%", 1}}},
     {"WireDiameter", &THvWindingInput::WireDiameter, {"d", "диаметр провода", Millimetre}},
     {"Insulation", &THvWindingInput::Insulation, {"2δ", "изоляция провода на две стороны", Millimetre}},
     {"MinSectionShare", &THvWindingInput::MinSectionShare, {"", "наименьшая доля требуемого сечения", Percent}},
     {"SheetThickness", &THvWindingInput::SheetThickness, {"", "толщина листа кабельной бумаги", Millimetre}},
     {"CoilChannel", &THvWindingInput::CoilChannel, {"a22′", "канал между катушками", Millimetre}},
     {"ScreenThickness", &THvWindingInput::ScreenThickness, {"δэ", "толщина электростатического экрана", Millimetre}},
     {"CoolingShare", &THvWindingInput::CoolingShare, CoolingShare},
     {"DensityTolerance", &THvWindingInput::DensityTolerance, {"", "допуск плотности тока", Percent}},
     {"MaxPower", &THvWindingInput::MaxPower, {"", "наибольшая мощность обмотки", KiloVoltAmpere}},
     {"MaxPhaseCurrent", &THvWindingInput::MaxPhaseCurrent, {"", "наибольший фазный ток", Ampere}},
     {"MaxVoltageClass", &THvWindingInput::MaxVoltageClass, {"", "наибольший класс напряжения", Kilovolt}}},
    {{"LvTurns", &THvWindingInput::LvTurns, LvTurns},
     {"ParallelWires", &THvWindingInput::ParallelWires, {"nв2", "число параллельных проводов"}},
     {"MaxParallel", &THvWindingInput::MaxParallel, {"", "наибольшее число параллельных проводов"}},
     {"InnerCoilLayers", &THvWindingInput::InnerCoilLayers, {"nсл2′", "слоев во внутренней катушке"}},
     {"InterlayerSheets", &THvWindingInput::InterlayerSheets, {"", "листов кабельной бумаги между слоями"}}}};

const TFields<THvWindingResult> HvResultFields{
    {{"TargetCurrentDensity", &THvWindingResult::TargetCurrentDensity,
      {"J2′", "ориентировочная плотность тока", Units::CurrentDensity}},
     {"RequiredSection", &THvWindingResult::RequiredSection, {"П2′", "требуемое сечение витка", SquareMillimetre}},
     {"RequiredDiameter", &THvWindingResult::RequiredDiameter, {"d′расч", "расчетный диаметр провода", Millimetre},
      RoundWire},
     {"InsulatedDiameter", &THvWindingResult::InsulatedDiameter, {"d′", "диаметр провода в изоляции", Millimetre},
      RoundWire},
     {"Section", &THvWindingResult::Section, {"П2", "сечение витка", SquareMillimetre}},
     {"CurrentDensity", &THvWindingResult::CurrentDensity, HvCurrentDensity},
     {"InterlayerVoltage", &THvWindingResult::InterlayerVoltage, {"Uмсл", "напряжение двух слоев", Volt}, RoundWire},
     {"InterlayerInsulation", &THvWindingResult::InterlayerInsulation,
      {"δмсл", "междуслойная изоляция", Millimetre}, RoundWire},
     {"InterlayerOverhang", &THvWindingResult::InterlayerOverhang,
      {"", "выступ междуслойной изоляции за торец", Millimetre}, RoundWire},
     {"RadialSize", &THvWindingResult::RadialSize, HvRadialSize},
     {"InnerDiameter", &THvWindingResult::InnerDiameter, {"D2′", "внутренний диаметр", Metre}},
     {"OuterDiameter", &THvWindingResult::OuterDiameter, Quantities::HvOuterDiameter},
     {"MeanDiameter", &THvWindingResult::MeanDiameter, {"D2ср", "средний диаметр", Metre}},
     {"LimbPitch", &THvWindingResult::LimbPitch, LimbPitch},
     {"CoolingSurface", &THvWindingResult::CoolingSurface, {"П02", "охлаждаемая поверхность", SquareMetre}},
     {"MetalMass", &THvWindingResult::MetalMass, {"Gо2", "масса металла обмотки, все витки", Kilogram}},
     {"NominalMetalMass", &THvWindingResult::NominalMetalMass,
      {"Gо2н", "масса металла витков номинального ответвления", Kilogram}}},
    {{"NominalTurns", &THvWindingResult::NominalTurns, {"w2н", "витков ВН на номинальном ответвлении"}},
     {"TapStepTurns", &THvWindingResult::TapStepTurns, {"wр", "витков на ступень"}},
     {"Turns", &THvWindingResult::Turns, {"w2", "витков на верхнем ответвлении"}},
     {"TurnsPerLayer", &THvWindingResult::TurnsPerLayer, {"wсл2", "витков в слое"}, RoundWire},
     {"Layers", &THvWindingResult::Layers, {"nсл2", "число слоев"}, RoundWire},
     {"InterlayerSheets", &THvWindingResult::InterlayerSheets, {"", "листов кабельной бумаги между слоями"},
      RoundWire},
     {"InnerCoilLayers", &THvWindingResult::InnerCoilLayers, {"nсл2′", "слоев во внутренней катушке"}, RoundWire},
     {"OuterCoilLayers", &THvWindingResult::OuterCoilLayers, {"nсл2″", "слоев в наружной катушке"}, RoundWire},
     {"CoilChannels", &THvWindingResult::CoilChannels, {"nк", "каналов между катушками"}, RoundWire},
     {"CoolingFaces", &THvWindingResult::CoolingFaces, {"n", "число охлаждаемых поверхностей"}}}};
