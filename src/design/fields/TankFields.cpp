#include "TankFields.h"

#include "SharedQuantities.h"

using namespace Units;

const TFields<TTankClearances> TankClearanceFields{
    {{"HvLeadToWinding", &TTankClearances::HvLeadToWinding,
      {"s1", "расстояние от изолированного отвода ВН до своей обмотки", Millimetre}},
     {"HvLeadToWall", &TTankClearances::HvLeadToWall, {"s2", "расстояние от отвода ВН до стенки бака", Millimetre}},
     {"HvLeadSize", &TTankClearances::HvLeadSize, {"d1", "диаметр изолированного отвода ВН", Millimetre}},
     {"LvLeadToWinding", &TTankClearances::LvLeadToWinding,
      {"s3", "расстояние от отвода НН до своей обмотки", Millimetre}},
     {"LvLeadToWall", &TTankClearances::LvLeadToWall, {"s4", "расстояние от отвода НН до стенки бака", Millimetre}},
     {"LvLeadSize", &TTankClearances::LvLeadSize, {"d2", "размер отвода (шины) НН", Millimetre}},
     {"WindingToEndWall", &TTankClearances::WindingToEndWall,
      {"s5", "расстояние от наружной обмотки до торцевой стенки бака", Millimetre}}}};

const TFields<TTubeData> TankTubeFields{
    {{"Diameter", &TTubeData::Diameter, {"dт", "наружный размер трубы поперек стенки", Millimetre}},
     {"SurfacePerMetre", &TTubeData::SurfacePerMetre, {"Пм", "поверхность 1 м трубы", SurfacePerMetre}},
     {"PitchInRow", &TTubeData::PitchInRow, {"tт", "шаг труб в ряду", Millimetre}},
     {"PitchBetweenRows", &TTubeData::PitchBetweenRows, {"tр", "шаг между рядами труб", Millimetre}},
     {"BendRadius", &TTubeData::BendRadius, {"R", "радиус изгиба трубы", Millimetre}},
     {"FirstStraight", &TTubeData::FirstStraight, {"a₁", "прямой участок трубы первого ряда у стенки", Millimetre}},
     {"TopGap", &TTubeData::TopGap, {"c", "расстояние от верха бака до концов труб", Millimetre}},
     {"BottomGap", &TTubeData::BottomGap, {"e", "расстояние от дна бака до концов труб", Millimetre}}}};

const TFields<TRadiatorData> TankRadiatorFields{
    {{"TubeSurface", &TRadiatorData::TubeSurface, {"Пк.тр", "поверхность труб одного радиатора", SquareMetre}},
     {"CollectorSurface", &TRadiatorData::CollectorSurface,
      {"Пк.к", "поверхность коллекторов одного радиатора", SquareMetre}},
     {"FormFactor", &TRadiatorData::FormFactor, {"kф р", "коэффициент формы радиатора с прямыми трубами"}},
     {"RadiatingFactor", &TRadiatorData::RadiatingFactor,
      {"kи", "излучающая поверхность бака с радиаторами в долях гладкой"}}}};

const TFields<TTankThermalInput> TankInputFields{
    {{"HvOuterDiameter", &TTankThermalInput::HvOuterDiameter, Quantities::HvOuterDiameter},
     {"LimbPitch", &TTankThermalInput::LimbPitch, Quantities::LimbPitch},
     {"LimbLength", &TTankThermalInput::LimbLength, Quantities::LimbLength},
     {"YokeHeight", &TTankThermalInput::YokeHeight, Quantities::YokeHeight},
     {"ShortCircuitLoss", &TTankThermalInput::ShortCircuitLoss, Quantities::ShortCircuitLoss},
     {"NoLoadLoss", &TTankThermalInput::NoLoadLoss, Quantities::NoLoadLoss},
     {"LvRiseOverOil", &TTankThermalInput::LvRiseOverOil,
      {"θо.м.ср1", "среднее превышение обмотки НН над маслом", Celsius}},
     {"HvRiseOverOil", &TTankThermalInput::HvRiseOverOil,
      {"θо.м.ср2", "среднее превышение обмотки ВН над маслом", Celsius}},
     {"BelowCore", &TTankThermalInput::BelowCore, {"hпод", "расстояние под нижним ярмом", Millimetre}},
     {"YokeToCover", &TTankThermalInput::YokeToCover, {"Hяк", "расстояние от верхнего ярма до крышки бака", Millimetre}},
     {"WallToOilGuess", &TTankThermalInput::WallToOilGuess,
      {"θм.б0", "первое приближение перепада температуры масло — стенка", Celsius}},
     {"LossMargin", &TTankThermalInput::LossMargin, {"K", "запас на потери в тепловом расчете бака"}},
     {"RadiationConstant", &TTankThermalInput::RadiationConstant,
      {"cи", "постоянная теплоотдачи излучением", HeatTransferConstant}},
     {"ConvectionConstant", &TTankThermalInput::ConvectionConstant,
      {"cк", "постоянная теплоотдачи конвекцией", HeatTransferConstant}},
     {"OilDropConstant", &TTankThermalInput::OilDropConstant, {"cм", "постоянная перепада температуры масло — стенка"}},
     {"OilFlowFactor", &TTankThermalInput::OilFlowFactor, {"k1", "коэффициент циркуляции масла"}},
     {"TopOilRatio", &TTankThermalInput::TopOilRatio,
      {"θм.в.в/θм.в", "отношение превышения верхних слоев масла к среднему"}},
     {"WindingRiseLimit", &TTankThermalInput::WindingRiseLimit,
      {"θо.в,доп", "допустимое среднее превышение обмотки над воздухом", Celsius}},
     {"TopOilRiseLimit", &TTankThermalInput::TopOilRiseLimit,
      {"θм.в.в,доп", "допустимое превышение верхних слоев масла над воздухом", Celsius}}},
    {{"MaxRadiators", &TTankThermalInput::MaxRadiators, {"nрад,макс", "наибольшее число радиаторов"}}}};

const TFields<TTubeRow> TubeRowFields{
    {{"Straight", &TTubeRow::Straight, {"aᵢ", "прямой участок", Millimetre}},
     {"EndDistance", &TTubeRow::EndDistance, {"bᵢ", "между концами на стенке", Millimetre}},
     {"Length", &TTubeRow::Length, {"lᵢ", "развернутая длина", Millimetre}}}};

const TFields<TTankArrangement> TankArrangementFields{
    {},
    {{"Rows", &TTankArrangement::Rows, {"nр", "число рядов труб"}},
     {"TubesPerRow", &TTankArrangement::TubesPerRow, {"m", "число труб в ряду"}},
     {"Radiators", &TTankArrangement::Radiators, {"nрад", "число радиаторов"}}}};

const TFields<TTankThermalResult> TankResultFields{
    {{"Width", &TTankThermalResult::Width, {"B", "ширина бака", Metre}},
     {"Length", &TTankThermalResult::Length, {"A", "длина бака", Metre}},
     {"ActivePartHeight", &TTankThermalResult::ActivePartHeight, {"Hач", "высота активной части", Metre}},
     {"Height", &TTankThermalResult::Height, {"H", "высота бака", Metre}},
     {"TotalLoss", &TTankThermalResult::TotalLoss, {"ΣP", "сумма потерь", Watt}},
     {"AllowedOilRise", &TTankThermalResult::AllowedOilRise,
      {"θм.в,доп", "допустимое среднее превышение масла над воздухом", Celsius}},
     {"TargetWallRise", &TTankThermalResult::TargetWallRise,
      {"θб.в,доп", "намеченное превышение стенки над воздухом", Celsius}},
     {"SmoothSurface", &TTankThermalResult::SmoothSurface,
      {"Пк.гл", "поверхность конвекции гладких стенок", SquareMetre}},
     {"CoverSurface", &TTankThermalResult::CoverSurface, {"Пкр", "поверхность крышки (с весом 0,5)", SquareMetre}},
     {"FormFactor", &TTankThermalResult::FormFactor, {"kф", "коэффициент формы труб"}},
     {"BareTubeSurface", &TTankThermalResult::BareTubeSurface, {"Пк.тр", "поверхность труб без kф", SquareMetre}},
     {"TubeSurface", &TTankThermalResult::TubeSurface, {"kф·Пк.тр", "поверхность конвекции труб", SquareMetre}},
     {"RadiatingSurface", &TTankThermalResult::RadiatingSurface, {"Пи", "поверхность излучения", SquareMetre}},
     {"RequiredConvection", &TTankThermalResult::RequiredConvection,
      {"Пк′", "требуемая поверхность конвекции", SquareMetre}},
     {"ConvectionSurface", &TTankThermalResult::ConvectionSurface, {"Пк", "поверхность конвекции бака", SquareMetre}},
     {"WallRise", &TTankThermalResult::WallRise, {"θб.в", "превышение стенки бака над воздухом", Celsius}},
     {"OilToWall", &TTankThermalResult::OilToWall, {"θм.б", "превышение масла у стенки над стенкой", Celsius}},
     {"OilRise", &TTankThermalResult::OilRise, {"θм.в", "среднее превышение масла над воздухом", Celsius}},
     {"TopOilRise", &TTankThermalResult::TopOilRise,
      {"θм.в.в", "превышение верхних слоев масла над воздухом", Celsius}},
     {"LvRise", &TTankThermalResult::LvRise, {"θо.в1", "среднее превышение обмотки НН над воздухом", Celsius}},
     {"HvRise", &TTankThermalResult::HvRise, {"θо.в2", "среднее превышение обмотки ВН над воздухом", Celsius}}},
    {{"Rows", &TTankThermalResult::Rows, {"nр", "число рядов труб"}},
     {"TubesPerRow", &TTankThermalResult::TubesPerRow, {"m", "число труб в ряду"}},
     {"MaxTubesPerRow", &TTankThermalResult::MaxTubesPerRow, {"mmax", "наибольшее число труб в ряду по периметру"}},
     {"Radiators", &TTankThermalResult::Radiators, {"nрад", "число радиаторов"}}}};
