#include "ThermalValues.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "CoolingText.h"
#include "Design.h"
#include "EnumNames.h"
#include "InputChecks.h"
#include "ReferenceTables.h"
#include "TableLookup.h"
#include "TableValueList.h"

namespace {

constexpr std::string_view WindingPurpose = "теплового расчета обмоток";
constexpr std::string_view TankPurpose = "теплового расчета бака";

// The tube types of T27, in the order the choice numbers them from 1.
const nlohmann::json& TubeTypes(const TReferenceTables& tables)
{
    return tables.Data().at("tables").at("T27").at("cases").at("TubeRows").at("rows");
}

std::string TubeChoiceName(const TReferenceTables& tables)
{
    std::string name = "Тип труб:";
    int number = 0;
    for (const nlohmann::json& row : TubeTypes(tables)) {
        ++number;
        name += (number > 1 ? ", " : " ") + std::to_string(number) + " — " + row.value("name", "");
    }
    return name;
}

TRowKeys CoolingKeys(const char* cooling, double tube = 0)
{
    return {{{"Tube", tube}}, {{"Cooling", cooling}}};
}

// What stage 10's values take from the earlier stages, and so the key they are kept by: the HV
// test voltage of stage 2.
double TankTestVoltageOf(const TDesign& design)
{
    RequireStage(design, TStage::WindingThermal, design.WindingThermal.has_value() && design.MainDimensions,
                 "тепловой расчет обмоток (девятый этап)");
    return RequiredValue(design.MainDimensions->Values, "Uisp2", TankPurpose);
}

} // namespace

std::vector<double> WindingThermalValuesEarlier(const TDesign& design)
{
    RequireStage(design, TStage::NoLoad, design.NoLoad.has_value(), "потери холостого хода (восьмой этап)");
    return {};
}

std::vector<double> TankThermalValuesEarlier(const TDesign& design)
{
    return {TankTestVoltageOf(design)};
}

std::vector<TTableValue> WindingThermalValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::NoLoad, design.NoLoad.has_value(), "потери холостого хода (восьмой этап)");
    const TTableRow thermal =
        LookUpRow(tables, "T25", {{}, {{"Metal", std::string(NameOf(MetalNames, design.Rating.Metal))}}});
    TValueList list(design, TStage::WindingThermal);
    list.FromRow({"lambda", "λиз", "Теплопроводность бумажной изоляции в масле", Units::Conductivity}, thermal,
                 "InsulationConductivity");
    list.FromRow({"kom", "kо.м", "Коэффициент перепада на поверхности обмотки θо.м = kо.м·q^0,6"}, thermal,
                 "SurfaceDropFactor");
    const TTableRow disc = LookUpRow(tables, "WT4", {});
    list.FromRow({"komd", "kо.м", "Коэффициент перепада на поверхности катушечной обмотки θо.м = k1·k2·k3·kо.м·q^0,6"},
                 disc, "SurfaceDropFactor");
    list.FromRow({"k1om", "k1", "Коэффициент k1 перепада на поверхности катушечной обмотки (движение масла)"}, disc,
                 "OilFlowFactor");
    list.FromRow({"k2om", "k2", "Коэффициент k2 перепада на поверхности катушечной обмотки"}, disc,
                 "InnerWindingFactor");
    list.FromRow({"rho", "ρ", "Удельное сопротивление металла обмоток при 75 °C", Units::ResistivityOhmMetre},
                 LookUpRow(tables, "T16", {{}, {{"Metal", std::string(NameOf(MetalNames, design.Rating.Metal))}}}),
                 "Resistivity");
    list.FromRow({"maxRise", "θо.м.ср макс", "Наибольшее среднее превышение обмотки над маслом без предупреждения", Units::Celsius},
                 LookUpRow(tables, "HeatChoices", {}), "MaxRiseOverOil");
    return list.Take();
}

TWindingThermalInput WindingThermalInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables)
{
    RequireStage(design, TStage::NoLoad,
                 design.NoLoad.has_value() && design.LvWinding && design.HvWinding && design.ShortCircuitLosses,
                 "потери холостого хода (восьмой этап)");
    const TLvWindingStage& lv = *design.LvWinding;
    const THvWindingResult& hv = design.HvWinding->Result;
    const TShortCircuitLossesResult& losses = design.ShortCircuitLosses->Result;
    TValueReader value(values, WindingPurpose);

    TWindingThermalInput in;
    in.LvHeatFlux = losses.Lv.HeatFlux;
    in.Lv = lv.Result.Heat;
    in.HvHeatFlux = losses.Hv.HeatFlux;
    in.Hv = hv.Heat;
    in.Resistivity = value("rho");
    in.InsulationConductivity = value("lambda");
    in.SurfaceDropFactor = value("kom");
    in.DiscSurfaceDropFactor = value("komd");
    in.OilFlowFactor = value("k1om");
    in.InnerWindingFactor = value("k2om");
    const nlohmann::json& points = tables.Data().at("tables").at("WT4");
    const std::vector<double> ratios = points.at("Ratios").get<std::vector<double>>();
    const std::vector<double> factors = points.at("Factors").get<std::vector<double>>();
    in.ChannelFactors.clear();
    for (std::size_t i = 0; i < ratios.size() && i < factors.size(); ++i)
        in.ChannelFactors.push_back({ratios[i], factors[i]});
    in.MaxRiseOverOil = value("maxRise");
    return in;
}

std::vector<TTableValue> TankThermalValues(const TDesign& design, const TReferenceTables& tables)
{
    const double testVoltage = TankTestVoltageOf(design);
    TValueList list(design, TStage::TankThermal);
    const TTableRow choices = LookUpRow(tables, "HeatChoices", {});
    const std::string coolingName = "Охлаждение бака: 0 — " + CoolingName(TTankCooling::TubeRows) + ", 1 — " +
                                    CoolingName(TTankCooling::Radiators);
    list.FromRow({"cooling", "охлаждение", coolingName.c_str()}, choices, "Cooling");
    const std::string tubeName = TubeChoiceName(tables);
    list.FromRow({"tube", "труба", tubeName.c_str()}, choices, "Tube");
    list.FromRow({"rows", "nр", "Число рядов труб (0 — гладкий бак, −1 — наименьшее, при котором Пк ≥ Пк′)"},
                 choices, "Rows");
    list.FromRow({"tubes", "m", "Число труб в ряду (−1 — сколько помещается по периметру бака)"}, choices,
                 "TubesPerRow");
    list.FromRow({"radiators", "nрад", "Число радиаторов (−1 — наименьшее, при котором Пк ≥ Пк′)"}, choices,
                 "Radiators");
    list.FromRow({"radMax", "nрад макс", "Наибольшее число радиаторов"}, choices, "MaxRadiators");

    const TTableRow clearances = LookUpRow(tables, "T26", {{{"TestVoltageHV", testVoltage}}, {}});
    list.FromRow({"s1", "s1", "От изолированного отвода ВН до своей обмотки", Units::Millimetre}, clearances, "s1");
    list.FromRow({"s2", "s2", "От отвода ВН до стенки бака", Units::Millimetre}, clearances, "s2");
    list.FromRow({"d1", "d1", "Диаметр изолированного отвода ВН", Units::Millimetre}, clearances, "d1");
    list.FromRow({"s3", "s3", "От отвода НН до своей обмотки", Units::Millimetre}, clearances, "s3");
    list.FromRow({"s4", "s4", "От отвода НН до стенки бака", Units::Millimetre}, clearances, "s4");
    list.FromRow({"d2", "d2", "Размер отвода (шины) НН", Units::Millimetre}, clearances, "d2");
    list.FromRow({"s5", "s5", "От наружной обмотки до торцевой стенки бака", Units::Millimetre}, clearances, "s5");
    list.FromRow({"Hyk", "Hяк", "От верхнего ярма до крышки бака", Units::Millimetre}, clearances, "YokeToCover");
    list.FromRow({"below", "hпод", "Под нижним ярмом", Units::Millimetre}, clearances, "BelowCore");

    const int tube = RequireWhole(list.Value("tube"), "тип труб", 1, int(TubeTypes(tables).size()));
    const TTableRow tubes = LookUpRow(tables, "T27", CoolingKeys("TubeRows", tube));
    list.FromRow({"dt", "dт", "Наружный размер трубы поперек стенки", Units::Millimetre}, tubes, "dt");
    list.FromRow({"Pm", "Пм", "Поверхность 1 м трубы", Units::SurfacePerMetre}, tubes, "Pm");
    list.FromRow({"tt", "tт", "Шаг труб в ряду", Units::Millimetre}, tubes, "tt");
    list.FromRow({"tr", "tр", "Шаг между рядами труб", Units::Millimetre}, tubes, "tr");
    list.FromRow({"R", "R", "Радиус изгиба трубы", Units::Millimetre}, tubes, "R");
    list.FromRow({"a1", "a₁", "Прямой участок трубы первого ряда у стенки", Units::Millimetre}, tubes, "a1");
    list.FromRow({"c", "c", "От верха бака до концов труб", Units::Millimetre}, tubes, "c");
    list.FromRow({"e", "e", "От дна бака до концов труб", Units::Millimetre}, tubes, "e");
    const TTableRow forms = LookUpRow(tables, "T28", CoolingKeys("TubeRows"));
    list.FromRow({"kf1", "kф1", "Коэффициент формы труб при одном ряду"}, forms, "Rows1");
    list.FromRow({"kf2", "kф2", "Коэффициент формы труб при двух рядах"}, forms, "Rows2");
    list.FromRow({"kf3", "kф3", "Коэффициент формы труб при трех рядах"}, forms, "Rows3");
    list.FromRow({"kf4", "kф4", "Коэффициент формы труб при четырех рядах"}, forms, "Rows4");

    const TTableRow radiator = LookUpRow(tables, "T27", CoolingKeys("Radiators"));
    list.FromRow({"Ptr", "Пк.тр", "Поверхность труб одного радиатора", Units::SquareMetre}, radiator, "TubeSurface");
    list.FromRow({"Pkk", "Пк.к", "Поверхность коллекторов одного радиатора", Units::SquareMetre}, radiator, "CollectorSurface");
    list.FromRow({"kfr", "kф р", "Коэффициент формы радиатора с прямыми трубами"},
                 LookUpRow(tables, "T28", CoolingKeys("Radiators")), "Radiator");
    list.FromRow({"kri", "kи", "Излучающая поверхность бака с радиаторами в долях гладкой Пи/Пк.гл"}, radiator,
                 "RadiatingFactor");

    const TTableRow limits = LookUpRow(tables, "T29", {});
    list.FromRow({"thetaW", "θо.в доп", "Допустимое среднее превышение температуры обмотки над воздухом", Units::Celsius},
                 limits, "WindingRise");
    list.FromRow({"thetaTop", "θм.в.в доп", "Допустимое превышение температуры верхних слоев масла над воздухом", Units::Celsius},
                 limits, "TopOilRise");
    list.FromRow({"topRatio", "θм.в.в/θм.в", "Отношение превышения верхних слоев масла к среднему"}, limits,
                 "TopOilRatio");
    const TTableRow heat = LookUpRow(tables, "T30", {});
    list.FromRow({"margin", "K", "Запас на потери в тепловом расчете бака"}, heat, "Margin");
    list.FromRow({"crad", "cи", "Постоянная теплоотдачи излучением", Units::HeatTransferConstant}, heat, "Radiation");
    list.FromRow({"cconv", "cк", "Постоянная теплоотдачи конвекцией", Units::HeatTransferConstant}, heat, "Convection");
    list.FromRow({"coil", "cм", "Постоянная перепада температуры масло — стенка"}, heat, "OilDrop");
    list.FromRow({"k1", "k1", "Коэффициент циркуляции масла (1 — естественная)"}, heat, "OilFlow");
    list.FromRow({"thetaMb", "θм.б0", "Первое приближение перепада температуры масло — стенка", Units::Celsius}, choices,
                 "WallToOilGuess");
    return list.Take();
}

TTankThermalInput TankThermalInputOf(const TDesign& design, const std::vector<TTableValue>& values)
{
    RequireStage(design, TStage::WindingThermal,
                 design.WindingThermal.has_value() && design.HvWinding && design.ShortCircuitLosses &&
                     design.MagneticSystem && design.NoLoad,
                 "тепловой расчет обмоток (девятый этап)");
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    const TWindingThermalResult& windings = design.WindingThermal->Result;
    TValueReader value(values, TankPurpose);

    TTankThermalInput in;
    in.HvOuterDiameter = design.HvWinding->Result.OuterDiameter;
    in.LimbPitch = core.LimbPitch;
    in.LimbLength = core.LimbLength;
    in.YokeHeight = core.YokeWidth;
    in.ShortCircuitLoss = design.ShortCircuitLosses->Result.Loss;
    in.NoLoadLoss = design.NoLoad->Result.Loss;
    in.LvRiseOverOil = windings.Lv.MeanRise;
    in.HvRiseOverOil = windings.Hv.MeanRise;
    in.Clearances = {.HvLeadToWinding = value("s1"),
                     .HvLeadToWall = value("s2"),
                     .HvLeadSize = value("d1"),
                     .LvLeadToWinding = value("s3"),
                     .LvLeadToWall = value("s4"),
                     .LvLeadSize = value("d2"),
                     .WindingToEndWall = value("s5")};
    in.BelowCore = value("below");
    in.YokeToCover = value("Hyk");

    in.Cooling = RequireWhole(value("cooling"), "охлаждение бака", 0, 1) == 0 ? TTankCooling::TubeRows
                                                                            : TTankCooling::Radiators;
    in.Tube = {.Diameter = value("dt"),
               .SurfacePerMetre = value("Pm"),
               .PitchInRow = value("tt"),
               .PitchBetweenRows = value("tr"),
               .BendRadius = value("R"),
               .FirstStraight = value("a1"),
               .TopGap = value("c"),
               .BottomGap = value("e")};
    in.Rows = RequireWhole(value("rows"), "число рядов труб", AutomaticCount, MaxTubeRows);
    in.TubesPerRow = RequireWhole(value("tubes"), "число труб в ряду", AutomaticCount, 100000);
    in.FormFactors = {value("kf1"), value("kf2"), value("kf3"), value("kf4")};
    in.Radiator = {.TubeSurface = value("Ptr"),
                   .CollectorSurface = value("Pkk"),
                   .FormFactor = value("kfr"),
                   .RadiatingFactor = value("kri")};
    in.MaxRadiators = RequireWhole(value("radMax"), "наибольшее число радиаторов", 1, 1000);
    in.Radiators = RequireWhole(value("radiators"), "число радиаторов", AutomaticCount, in.MaxRadiators);

    in.WallToOilGuess = value("thetaMb");
    in.LossMargin = value("margin");
    in.RadiationConstant = value("crad");
    in.ConvectionConstant = value("cconv");
    in.OilDropConstant = value("coil");
    in.OilFlowFactor = value("k1");
    in.TopOilRatio = value("topRatio");
    in.WindingRiseLimit = value("thetaW");
    in.TopOilRiseLimit = value("thetaTop");
    return in;
}
