#include "DesignAtAGlance.h"

#include <algorithm>
#include <iterator>

#include "StageTable.h"
#include "fields/CoreFields.h"
#include "fields/MainDimensionsFields.h"
#include "fields/ShortCircuitFields.h"
#include "fields/TankFields.h"
#include "fields/ThermalFields.h"
#include "fields/WindingFields.h"

namespace {

TGlanceFigure Figure(const char* name, const char* symbol, const char* unit, double value)
{
    TGlanceFigure figure;
    figure.Name = name;
    figure.Symbol = symbol;
    figure.Unit = unit;
    figure.Value = value;
    return figure;
}

// The quantity's figure in its shown unit, its value given in the file's.
TGlanceFigure Figure(const TQuantity& quantity, double value)
{
    return Figure(quantity.Name, quantity.Symbol, quantity.Unit.Shown, quantity.Shown(value));
}

template <class T>
TGlanceFigure Figure(const TFields<T>& fields, const T& record, const char* key)
{
    return Figure(QuantityOf(fields, key), ValueOf(fields, record, key));
}

// A figure held to its row of the guaranteed values, which gives its verdict.
template <class T>
TGlanceFigure Held(const TFields<T>& fields, const T& record, const char* key,
                   const std::vector<TGuaranteedValue>& rows, const std::string& guarantee)
{
    TGlanceFigure figure = Figure(fields, record, key);
    figure.Target = *std::find_if(rows.begin(), rows.end(), [&](const TGuaranteedValue& r) { return r.Key == guarantee; });
    return figure;
}

// A winding's figure, named and marked for its side.
TGlanceFigure Figure(const TFields<TWindingHeatResult>& fields, const TWindingHeatResult& record, const char* key,
                     TWindingSide side)
{
    const TQuantity& quantity = QuantityOf(fields, key);
    TGlanceFigure figure = Figure(quantity, ValueOf(fields, record, key));
    figure.Name = NameOf(quantity, side);
    figure.Symbol = SymbolOf(quantity, side);
    return figure;
}

TGlanceState StateOf(const TDesign& design, TStage stage, bool failed, bool warned)
{
    switch (design.State(stage)) {
    case TStageState::NotComputed:
        return TGlanceState::NotComputed;
    case TStageState::OutOfDate:
        return TGlanceState::OutOfDate;
    case TStageState::Computed:
        break;
    }
    return failed ? TGlanceState::Failed : warned ? TGlanceState::Warning : TGlanceState::Computed;
}

// The values the stage used that the design now gives otherwise.
std::vector<std::string> ChangedValues(const TDesign& design, TStage stage, const std::vector<TTableValue>& values)
{
    std::vector<std::string> changed;
    for (const TTableValue& value : values) {
        const double now = design.Overrides.Get(stage, value.Key).value_or(value.Default);
        if (!(now == value.Value))
            changed.push_back(value.Symbol);
    }
    return changed;
}

using TFigures = std::vector<TGlanceFigure>;
using TGuarantees = std::vector<TGuaranteedValue>;

// Each stage's main figures, from a design that keeps its record with results.
const struct {
    TStage Stage;
    TFigures (*Figures)(const TDesign&, const TGuarantees&);
} GlanceRows[] = {
    {TStage::ElectricalQuantities,
     [](const TDesign& d, const TGuarantees&) {
         if (d.Kind == TDesignKind::AutoTransformer)
             return TFigures{};
         const TRating& r = d.Rating;
         const TElectricalQuantities& e = *d.Electrical;
         return TFigures{Figure("мощность", "S", "кВА", r.RatedPower),
                         Figure("линейное напряжение ВН", "U1", "кВ", r.HighVoltage),
                         Figure("линейное напряжение НН", "U2", "кВ", r.LowVoltage),
                         Figure("фазное напряжение ВН", "Uф2", "В", e.PhaseVoltageHV),
                         Figure("фазный ток ВН", "Iф2", "А", e.PhaseCurrentHV),
                         Figure("фазное напряжение НН", "Uф1", "В", e.PhaseVoltageLV),
                         Figure("фазный ток НН", "Iф1", "А", e.PhaseCurrentLV)};
     }},
    {TStage::MainDimensions,
     [](const TDesign& d, const TGuarantees&) {
         const TMainDimensionsResult& r = d.MainDimensions->Result;
         return TFigures{Figure(MainDimensionsResultFields, r, "NormalisedDiameter"),
                         Figure(MainDimensionsResultFields, r, "NormalisedBeta"),
                         Figure(MainDimensionsResultFields, r, "WindingHeight")};
     }},
    {TStage::LvWinding,
     [](const TDesign& d, const TGuarantees&) {
         const TLvWindingResult& r = d.LvWinding->Result;
         return TFigures{Figure(LvResultFields, r, "Turns"), Figure(LvResultFields, r, "CurrentDensity")};
     }},
    {TStage::HvWinding,
     [](const TDesign& d, const TGuarantees&) {
         const THvWindingResult& r = d.HvWinding->Result;
         return TFigures{Figure(HvResultFields, r, "NominalTurns"), Figure(HvResultFields, r, "CurrentDensity")};
     }},
    {TStage::ShortCircuitLosses,
     [](const TDesign& d, const TGuarantees& g) {
         return TFigures{Held(LossesResultFields, d.ShortCircuitLosses->Result, "Loss", g, "Pk")};
     }},
    {TStage::ShortCircuitVoltage,
     [](const TDesign& d, const TGuarantees& g) {
         return TFigures{Held(VoltageResultFields, d.ShortCircuitVoltage->Result, "Voltage", g, "uk")};
     }},
    {TStage::MagneticSystem,
     [](const TDesign& d, const TGuarantees&) {
         const TMagneticSystemResult& r = d.MagneticSystem->Result;
         return TFigures{Figure(CoreResultFields, r, "SteelMass"), Figure(CoreResultFields, r, "LimbInduction")};
     }},
    {TStage::NoLoad,
     [](const TDesign& d, const TGuarantees& g) {
         const TNoLoadResult& r = d.NoLoad->Result;
         return TFigures{Held(NoLoadResultFields, r, "Loss", g, "Px"), Held(NoLoadResultFields, r, "Current", g, "i0"),
                         Held(NoLoadResultFields, r, "TotalLoss", g, "Psum")};
     }},
    {TStage::WindingThermal,
     [](const TDesign& d, const TGuarantees&) {
         const TWindingThermalResult& r = d.WindingThermal->Result;
         return TFigures{Figure(HeatResultFields, r.Lv, "MeanRise", TWindingSide::Lv),
                         Figure(HeatResultFields, r.Hv, "MeanRise", TWindingSide::Hv)};
     }},
    {TStage::TankThermal,
     [](const TDesign& d, const TGuarantees& g) {
         const TTankThermalResult& r = d.TankThermal->Result;
         return TFigures{Held(TankResultFields, r, "TopOilRise", g, "topOil"),
                         Held(TankResultFields, r, "LvRise", g, "windingLv"),
                         Held(TankResultFields, r, "HvRise", g, "windingHv")};
     }},
};
static_assert(std::size(GlanceRows) == StageCount);

}  // namespace

TDesignAtAGlance DesignAtAGlance(const TDesign& design)
{
    TDesignAtAGlance glance;
    glance.AutoTransformer = design.Kind == TDesignKind::AutoTransformer;
    const TGuarantees rows = GuaranteedValues(design);
    for (const auto& row : GlanceRows) {
        TStageAtAGlance& stage = glance.Stages[int(row.Stage) - 1];
        stage.Stage = row.Stage;
        const TStageRow& record = StageRow(row.Stage);
        const bool kept = record.Kept(design);
        // The first stage's state stands without its record: the electrical quantities window
        // computes an autotransformer without handing its quantities over.
        if ((!kept && row.Stage != TStage::ElectricalQuantities) || design.State(row.Stage) == TStageState::NotComputed)
            continue;
        if (const TChecks* checks = record.Checks(design)) {
            for (const TCheck& check : *checks)
                if (check.Level == TCheckLevel::Failed)
                    stage.Failures.push_back(check.Message());
                else if (check.Level == TCheckLevel::Warning)
                    stage.Warnings.push_back(check.Message());
        }
        stage.State = StateOf(design, row.Stage, !stage.Failures.empty(), !stage.Warnings.empty());
        if (const std::vector<TTableValue>* values = record.UsedValues(design))
            stage.ChangedValues = ChangedValues(design, row.Stage, *values);
        if (kept)
            stage.Figures = row.Figures(design, rows);
    }
    return glance;
}
