#include "DesignAtAGlance.h"

#include <algorithm>

#include "fields/CoreFields.h"
#include "fields/MainDimensionsFields.h"
#include "fields/SharedQuantities.h"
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

// A figure held to its row of the guaranteed values: its designed value is the figure.
TGlanceFigure Held(const char* name, const std::vector<TGuaranteedValue>& rows, const std::string& key)
{
    const TGuaranteedValue& row =
        *std::find_if(rows.begin(), rows.end(), [&key](const TGuaranteedValue& r) { return r.Key == key; });
    TGlanceFigure figure = Figure(name, row.Symbol.c_str(), row.Unit.c_str(), row.Designed.value_or(0));
    figure.Target = row;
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

// Fills in the stage's state, warnings and changed values; gives its record where it has results.
template <class Record>
const Record* Look(const TDesign& design, const std::optional<Record>& record, TStageAtAGlance& stage)
{
    if (!record || design.State(stage.Stage) == TStageState::NotComputed)
        return nullptr;
    for (const TCheck& check : record->Result.Checks)
        if (check.Level == TCheckLevel::Failed)
            stage.Failures.push_back(check.Message());
        else if (check.Level == TCheckLevel::Warning)
            stage.Warnings.push_back(check.Message());
    stage.State = StateOf(design, stage.Stage, !stage.Failures.empty(), !stage.Warnings.empty());
    stage.ChangedValues = ChangedValues(design, stage.Stage, record->Values);
    return &*record;
}

}  // namespace

TDesignAtAGlance DesignAtAGlance(const TDesign& design)
{
    TDesignAtAGlance glance;
    glance.AutoTransformer = design.Kind == TDesignKind::AutoTransformer;
    for (int stage = 1; stage <= StageCount; ++stage)
        glance.Stages[stage - 1].Stage = TStage(stage);
    const std::vector<TGuaranteedValue> rows = GuaranteedValues(design);
    auto& [electrical, main, lv, hv, losses, voltage, core, noLoad, windings, tank] = glance.Stages;

    electrical.State = StateOf(design, TStage::ElectricalQuantities, false, false);
    if (design.Electrical && electrical.State != TGlanceState::NotComputed && !glance.AutoTransformer) {
        const TRating& r = design.Rating;
        const TElectricalQuantities& e = *design.Electrical;
        electrical.Figures = {Figure("мощность", "S", "кВА", r.RatedPower),
                              Figure("линейное напряжение ВН", "U1", "кВ", r.HighVoltage),
                              Figure("линейное напряжение НН", "U2", "кВ", r.LowVoltage),
                              Figure("фазное напряжение ВН", "Uф2", "В", e.PhaseVoltageHV),
                              Figure("фазный ток ВН", "Iф2", "А", e.PhaseCurrentHV),
                              Figure("фазное напряжение НН", "Uф1", "В", e.PhaseVoltageLV),
                              Figure("фазный ток НН", "Iф1", "А", e.PhaseCurrentLV)};
    }
    if (const auto* s = Look(design, design.MainDimensions, main))
        main.Figures = {Figure(MainDimensionsResultFields, s->Result, "NormalisedDiameter"),
                        Figure(MainDimensionsResultFields, s->Result, "NormalisedBeta"),
                        Figure(MainDimensionsResultFields, s->Result, "WindingHeight")};
    if (const auto* s = Look(design, design.LvWinding, lv))
        lv.Figures = {Figure(LvResultFields, s->Result, "Turns"), Figure(LvResultFields, s->Result, "CurrentDensity")};
    if (const auto* s = Look(design, design.HvWinding, hv))
        hv.Figures = {Figure(HvResultFields, s->Result, "NominalTurns"),
                      Figure(HvResultFields, s->Result, "CurrentDensity")};
    if (Look(design, design.ShortCircuitLosses, losses))
        losses.Figures = {Held("потери короткого замыкания", rows, "Pk")};
    if (Look(design, design.ShortCircuitVoltage, voltage))
        voltage.Figures = {Held("напряжение короткого замыкания", rows, "uk")};
    if (const auto* s = Look(design, design.MagneticSystem, core))
        core.Figures = {Figure(CoreResultFields, s->Result, "SteelMass"),
                        Figure(CoreResultFields, s->Result, "LimbInduction")};
    if (Look(design, design.NoLoad, noLoad))
        noLoad.Figures = {Held("потери холостого хода", rows, "Px"), Held("ток холостого хода", rows, "i0"),
                          Held("сумма потерь", rows, "Psum")};
    if (const auto* s = Look(design, design.WindingThermal, windings))
        windings.Figures = {Figure("превышение обмотки НН над маслом", "θо.м.ср1", "°C", s->Result.Lv.MeanRise),
                            Figure("превышение обмотки ВН над маслом", "θо.м.ср2", "°C", s->Result.Hv.MeanRise)};
    if (Look(design, design.TankThermal, tank))
        tank.Figures = {Held("превышение верхних слоев масла над воздухом", rows, "topOil"),
                        Held("превышение обмотки НН над воздухом", rows, "windingLv"),
                        Held("превышение обмотки ВН над воздухом", rows, "windingHv")};
    return glance;
}
