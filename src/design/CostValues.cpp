#include "CostValues.h"

#include <string_view>

#include "Design.h"
#include "ReferenceTables.h"
#include "TableLookup.h"
#include "TableValueList.h"

namespace {

constexpr std::string_view CostPurpose = "расчета стоимости";

} // namespace

std::vector<TTableValue> CostValues(const TDesign& design, const TReferenceTables& tables)
{
    const TTableRow costs = LookUpRow(tables, "Costs", {});
    TValueList list(design, CostSection);
    list.FromRow({"priceSteel", "Цст", "Цена электротехнической стали", Units::RoublePerKilogram}, costs, "SteelPrice");
    if (design.Rating.Metal == TMetal::Aluminium)
        list.FromRow({"priceAl", "Цо", "Цена алюминиевого обмоточного провода", Units::RoublePerKilogram}, costs, "AluminiumPrice");
    else
        list.FromRow({"priceCu", "Цо", "Цена медного обмоточного провода", Units::RoublePerKilogram}, costs, "CopperPrice");
    list.FromRow({"priceOil", "Цм", "Цена трансформаторного масла", Units::RoublePerKilogram}, costs, "OilPrice");
    list.FromRow({"priceTank", "Цб", "Цена стали бака и труб", Units::RoublePerKilogram}, costs, "TankSteelPrice");
    list.FromRow({"gammaOil", "γм", "Плотность масла", Units::Density}, costs, "OilDensity");
    list.FromRow({"gammaTank", "γб", "Плотность стали бака", Units::Density}, costs, "TankSteelDensity");
    list.FromRow({"wallTank", "δб", "Толщина стенок, дна и крышки бака", Units::Millimetre}, costs, "WallThickness");
    list.FromRow({"wallTube", "δт", "Толщина стенки труб и радиаторов", Units::Millimetre}, costs, "TubeWallThickness");
    list.FromRow({"A", "A", "Стоимость потерь холостого хода за срок службы", Units::RoublePerWatt}, costs, "NoLoadLossPrice");
    list.FromRow({"B", "B", "Стоимость нагрузочных потерь за срок службы", Units::RoublePerWatt}, costs, "LoadLossPrice");
    return list.Take();
}

TCostInput CostInputOf(const TDesign& design, const std::vector<TTableValue>& values)
{
    RequireStage(design, TStage::TankThermal,
                 design.TankThermal && design.LvWinding && design.HvWinding && design.MagneticSystem &&
                     design.NoLoad && design.ShortCircuitLosses,
                 "тепловой расчет бака (десятый этап)");
    TValueReader value(values, CostPurpose);
    const TMagneticSystemStage& core = *design.MagneticSystem;
    const TTankThermalStage& tank = *design.TankThermal;

    TCostInput in;
    in.SteelMass = core.Result.SteelMass;
    in.SteelDensity = core.Input.SteelDensity;
    in.LvMetalMass = design.LvWinding->Result.MetalMass;
    in.HvMetalMass = design.HvWinding->Result.MetalMass;
    in.MetalDensity = design.LvWinding->Input.MetalDensity;
    in.NoLoadLoss = design.NoLoad->Result.Loss;
    in.ShortCircuitLoss = design.ShortCircuitLosses->Result.Loss;
    in.TankWidth = tank.Result.Width;
    in.TankLength = tank.Result.Length;
    in.TankHeight = tank.Result.Height;
    in.Cooling = tank.Input.Cooling;
    for (const TTubeRow& row : tank.Result.TubeRows)
        in.TubeRowLengths.push_back(row.Length);
    in.TubesPerRow = tank.Result.TubesPerRow;
    in.TubeDiameter = tank.Input.Tube.Diameter;
    in.RadiatorSurface = tank.Input.Cooling == TTankCooling::Radiators ? tank.Result.BareTubeSurface : 0;
    in.OilDensity = value("gammaOil");
    in.TankSteelDensity = value("gammaTank");
    in.WallThickness = value("wallTank");
    in.TubeWallThickness = value("wallTube");
    in.Prices = {value("priceSteel"),
                 design.Rating.Metal == TMetal::Aluminium ? value("priceAl") : value("priceCu"),
                 value("priceOil"),
                 value("priceTank"),
                 value("A"),
                 value("B")};
    return in;
}

std::optional<TDesignCost> DesignCost(const TDesign& design, const TReferenceTables& tables)
{
    for (int stage = int(TStage::LvWinding); stage <= int(TStage::TankThermal); ++stage)
        if (design.State(TStage(stage)) != TStageState::Computed)
            return std::nullopt;
    TDesignCost cost;
    cost.Values = CostValues(design, tables);
    cost.Input = CostInputOf(design, cost.Values);
    cost.Result = CalcCost(cost.Input);
    return cost;
}
