#include "MainDimensionsFields.h"

#include "SharedQuantities.h"

using namespace Units;

const TFields<TMainDimensionsInput> MainDimensionsInputFields{
    {{"RatedPower", &TMainDimensionsInput::RatedPower, Quantities::RatedPower},
     {"LimbCount", &TMainDimensionsInput::LimbCount, Quantities::LimbCount},
     {"LimbPower", &TMainDimensionsInput::LimbPower, Quantities::LimbPower},
     {"ActiveScVoltage", &TMainDimensionsInput::ActiveScVoltage,
      {"ua", "активная составляющая напряжения короткого замыкания", {"%", "%", 1}}},
     {"ReactiveScVoltage", &TMainDimensionsInput::ReactiveScVoltage,
      {"up", "реактивная составляющая напряжения короткого замыкания", {"%", "%", 1}}},
     {"ShortCircuitLoss", &TMainDimensionsInput::ShortCircuitLoss, Quantities::RatedShortCircuitLoss},
     {"Frequency", &TMainDimensionsInput::Frequency, Quantities::Frequency},
     {"TestVoltageLV", &TMainDimensionsInput::TestVoltageLV, {"Uисп1", "испытательное напряжение НН", Kilovolt}},
     {"TestVoltageHV", &TMainDimensionsInput::TestVoltageHV, {"Uисп2", "испытательное напряжение ВН", Kilovolt}},
     {"LimbToLvGap", &TMainDimensionsInput::LimbToLvGap, Quantities::LimbToLvGap},
     {"LvHvGap", &TMainDimensionsInput::LvHvGap, Quantities::LvHvGap},
     {"LvHvCylinder", &TMainDimensionsInput::LvHvCylinder, {"δ12", "толщина цилиндра между НН и ВН", Millimetre}},
     {"WindingToYoke", &TMainDimensionsInput::WindingToYoke, Quantities::WindingToYoke},
     {"HvHvGap", &TMainDimensionsInput::HvHvGap, Quantities::HvHvGap},
     {"LimbInduction", &TMainDimensionsInput::LimbInduction, Quantities::LimbInduction},
     {"StackingFactor", &TMainDimensionsInput::StackingFactor, Quantities::StackingFactor},
     {"CircleFillFactor", &TMainDimensionsInput::CircleFillFactor, {"kкр", "коэффициент заполнения круга"}},
     {"ChannelCoefficient", &TMainDimensionsInput::ChannelCoefficient, {"k", "коэффициент ширины обмоток"}},
     {"RogowskiCoefficient", &TMainDimensionsInput::RogowskiCoefficient, {"kр", "коэффициент Роговского"}},
     {"Beta", &TMainDimensionsInput::Beta, {"β", "отношение π·d12/l"}},
     {"DiameterRatio", &TMainDimensionsInput::DiameterRatio, {"a", "отношение d12/d"}},
     {"HvWidthRatio", &TMainDimensionsInput::HvWidthRatio, {"b", "отношение 2·a2/d"}},
     {"BasicLossShare", &TMainDimensionsInput::BasicLossShare, {"kд", "доля основных потерь"}},
     {"CurrentDensityLimit", &TMainDimensionsInput::CurrentDensityLimit,
      {"", "наибольшая средняя плотность тока", CurrentDensity}}}};

const TFields<TDiameterCandidate> DiameterCandidateFields{
    {{"Diameter", &TDiameterCandidate::Diameter, Quantities::LimbDiameter},
     {"Beta", &TDiameterCandidate::Beta, {"βн", "отношение при dн"}}}};

const TFields<TMainDimensionsResult> MainDimensionsResultFields{
    {{"CoreFactor", &TMainDimensionsResult::CoreFactor, {"kc", "коэффициент заполнения сталью"}},
     {"ReducedChannelWidth", &TMainDimensionsResult::ReducedChannelWidth,
      {"(a1 + a2)/3", "приведенная ширина обмоток", Millimetre}},
     {"ReducedGap", &TMainDimensionsResult::ReducedGap, {"ap", "ширина приведенного канала рассеяния", Millimetre}},
     {"DiameterConstant", &TMainDimensionsResult::DiameterConstant, {"A", "постоянная диаметра", Metre}},
     {"BetaRoot", &TMainDimensionsResult::BetaRoot, {"x", "корень четвертой степени из β"}},
     {"Diameter", &TMainDimensionsResult::Diameter, {"d", "расчетный диаметр стержня", Metre}},
     {"NormalisedDiameter", &TMainDimensionsResult::NormalisedDiameter, Quantities::LimbDiameter},
     {"NormalisedBeta", &TMainDimensionsResult::NormalisedBeta, {"βн", "отношение при dн"}},
     {"ChannelDiameter", &TMainDimensionsResult::ChannelDiameter,
      {"d12", "средний диаметр канала между обмотками", Metre}},
     {"WindingHeight", &TMainDimensionsResult::WindingHeight, Quantities::WindingHeight},
     {"LimbSection", &TMainDimensionsResult::LimbSection, Quantities::LimbSection},
     {"TurnVoltage", &TMainDimensionsResult::TurnVoltage, Quantities::TurnVoltage},
     {"MeanCurrentDensity", &TMainDimensionsResult::MeanCurrentDensity, Quantities::MeanCurrentDensity},
     {"LimbPitch", &TMainDimensionsResult::LimbPitch, {"C", "расстояние между осями стержней, оценка", Metre}}}};

const TFields<TBetaSweepPoint> BetaSweepPointFields{
    {{"Beta", &TBetaSweepPoint::Beta, {"β", "отношение π·d12/l"}},
     {"Diameter", &TBetaSweepPoint::Diameter, {"d", "диаметр стержня", Metre}},
     {"LimbMass", &TBetaSweepPoint::LimbMass, {"Gс", "масса стали стержней", Kilogram}},
     {"CornerMass", &TBetaSweepPoint::CornerMass, {"Gу", "масса стали угла", Kilogram}},
     {"YokeMass", &TBetaSweepPoint::YokeMass, {"Gя", "масса стали ярм", Kilogram}},
     {"SteelMass", &TBetaSweepPoint::SteelMass, {"Gст", "масса стали", Kilogram}},
     {"MetalMass", &TBetaSweepPoint::MetalMass, {"Gо", "масса металла обмоток", Kilogram}},
     {"RelativeCost", &TBetaSweepPoint::RelativeCost, {"Cа.ч", "стоимость активной части", {"у.е.", "у.е.", 1}}},
     {"NoLoadLoss", &TBetaSweepPoint::NoLoadLoss, {"Pх", "потери холостого хода", Watt}},
     {"MagnetisingPower", &TBetaSweepPoint::MagnetisingPower, {"Qх", "намагничивающая мощность", VoltAmpere}},
     {"NoLoadCurrent", &TBetaSweepPoint::NoLoadCurrent, {"i0", "ток холостого хода", {"%", "%", 1}}},
     {"MeanCurrentDensity", &TBetaSweepPoint::MeanCurrentDensity, Quantities::MeanCurrentDensity}}};
