#include "GuaranteedValues.h"

#include <cmath>

#include "QuantityText.h"

namespace {

// The stage's record while it has results to trust or to look at again; none before.
template <class Stage>
const Stage* Computed(const TDesign& design, const std::optional<Stage>& stage, TStage which)
{
    return stage && design.State(which) != TStageState::NotComputed ? &*stage : nullptr;
}

std::optional<double> Given(double value)
{
    return value > 0 ? std::optional<double>(value) : std::nullopt;
}

bool Within(double deviation, const TTolerance& tolerance)
{
    // A deviation that is not a number is no design to trust either.
    return (tolerance.AboveOnly ? deviation : std::fabs(deviation)) <= tolerance.Share;
}

TGuaranteedValue Guarantee(const char* key, const char* name, const char* symbol, const char* unit, TStage stage,
                           TTolerance target, TTolerance standard, std::optional<double> given)
{
    TGuaranteedValue value;
    value.Key = key;
    value.Name = name;
    value.Symbol = symbol;
    value.Unit = unit;
    value.Stage = stage;
    value.Guaranteed = given;
    value.Target = target;
    value.Standard = standard;
    return value;
}

void SetDesigned(TGuaranteedValue& value, const TDesign& design, double given, double designed, double deviation)
{
    value.Guaranteed = given;
    value.Designed = designed;
    value.Deviation = deviation;
    value.OutOfDate = design.State(value.Stage) == TStageState::OutOfDate;
    value.Verdict = !Within(deviation, value.Standard) ? TGuaranteeVerdict::OutsideStandard
                    : !Within(deviation, value.Target) ? TGuaranteeVerdict::OutsideTarget
                                                       : TGuaranteeVerdict::Within;
}

TGuaranteedValue Limit(const char* key, const char* name, const char* symbol, double limit)
{
    TGuaranteedValue value = Guarantee(key, name, symbol, "°C", TStage::TankThermal, {}, {}, limit);
    value.Limit = true;
    return value;
}

void SetRise(TGuaranteedValue& value, const TDesign& design, double rise)
{
    value.Designed = rise;
    value.Deviation = rise - *value.Guaranteed;
    value.OutOfDate = design.State(value.Stage) == TStageState::OutOfDate;
    value.Verdict = rise <= *value.Guaranteed ? TGuaranteeVerdict::Within : TGuaranteeVerdict::OutsideStandard;
}

std::string ToleranceText(const TTolerance& tolerance, char32_t decimalMark)
{
    return (tolerance.AboveOnly ? "+" : "±") + FormatQuantity(tolerance.Share * 100, 5, decimalMark) + " %";
}

}  // namespace

std::vector<TGuaranteedValue> GuaranteedValues(const TDesign& design)
{
    const TRating& rating = design.Rating;
    // Before a stage is computed, the tolerances it would take by default.
    const TShortCircuitLossesInput lossesDefaults;
    const TShortCircuitVoltageInput voltageDefaults;
    const TNoLoadInput noLoadDefaults;
    const TTankThermalInput tankDefaults;

    const auto* losses = Computed(design, design.ShortCircuitLosses, TStage::ShortCircuitLosses);
    const TShortCircuitLossesInput& lossesIn = losses ? losses->Input : lossesDefaults;
    TGuaranteedValue pk = Guarantee("Pk", "Потери короткого замыкания", "Pк", "Вт", TStage::ShortCircuitLosses,
                                    {lossesIn.LossTolerance}, {lossesIn.LossLimit, true},
                                    Given(rating.ShortCircuitLoss));
    if (losses)
        SetDesigned(pk, design, losses->Input.RatedLoss, losses->Result.Loss, losses->Result.LossDeviation);

    const auto* voltage = Computed(design, design.ShortCircuitVoltage, TStage::ShortCircuitVoltage);
    const TShortCircuitVoltageInput& voltageIn = voltage ? voltage->Input : voltageDefaults;
    TGuaranteedValue uk = Guarantee("uk", "Напряжение короткого замыкания", "uк", "%", TStage::ShortCircuitVoltage,
                                    {voltageIn.VoltageTolerance}, {voltageIn.VoltageLimit},
                                    Given(rating.ShortCircuitVoltage));
    if (voltage)
        SetDesigned(uk, design, voltage->Input.RatedVoltage, voltage->Result.Voltage,
                    voltage->Result.VoltageDeviation);

    const auto* noLoad = Computed(design, design.NoLoad, TStage::NoLoad);
    const TNoLoadInput& noLoadIn = noLoad ? noLoad->Input : noLoadDefaults;
    TGuaranteedValue px = Guarantee("Px", "Потери холостого хода", "Pх", "Вт", TStage::NoLoad,
                                    {noLoadIn.LossTolerance, true}, {noLoadIn.LossLimit, true},
                                    Given(rating.NoLoadLoss));
    TGuaranteedValue i0 = Guarantee("i0", "Ток холостого хода", "i0", "%", TStage::NoLoad,
                                    {noLoadIn.CurrentTolerance, true}, {noLoadIn.CurrentLimit, true},
                                    Given(rating.NoLoadCurrent));
    TGuaranteedValue sum = Guarantee("Psum", "Сумма потерь холостого хода и короткого замыкания", "Pх + Pк", "Вт",
                                     TStage::NoLoad, {noLoadIn.TotalTolerance, true}, {noLoadIn.TotalLimit, true},
                                     px.Guaranteed && pk.Guaranteed
                                         ? std::optional<double>(*px.Guaranteed + *pk.Guaranteed)
                                         : std::nullopt);
    if (noLoad) {
        const TNoLoadResult& r = noLoad->Result;
        SetDesigned(px, design, noLoadIn.RatedNoLoadLoss, r.Loss, r.LossDeviation);
        SetDesigned(i0, design, noLoadIn.RatedNoLoadCurrent, r.Current, r.CurrentDeviation);
        SetDesigned(sum, design, noLoadIn.RatedNoLoadLoss + noLoadIn.RatedShortCircuitLoss, r.TotalLoss,
                    r.TotalDeviation);
    }

    const auto* tank = Computed(design, design.TankThermal, TStage::TankThermal);
    const TTankThermalInput& tankIn = tank ? tank->Input : tankDefaults;
    TGuaranteedValue topOil = Limit("topOil", "Превышение температуры верхних слоев масла над воздухом", "θм.в.в",
                                    tankIn.TopOilRiseLimit);
    TGuaranteedValue lv = Limit("windingLv", "Среднее превышение температуры обмотки НН над воздухом", "θо.в1",
                                tankIn.WindingRiseLimit);
    TGuaranteedValue hv = Limit("windingHv", "Среднее превышение температуры обмотки ВН над воздухом", "θо.в2",
                                tankIn.WindingRiseLimit);
    if (tank) {
        SetRise(topOil, design, tank->Result.TopOilRise);
        SetRise(lv, design, tank->Result.LvRise);
        SetRise(hv, design, tank->Result.HvRise);
    }
    // Moved in, not copied from a list: a search asks for these for every candidate.
    std::vector<TGuaranteedValue> values;
    values.reserve(8);
    for (TGuaranteedValue* value : {&pk, &uk, &px, &i0, &sum, &topOil, &lv, &hv})
        values.push_back(std::move(*value));
    return values;
}

std::string ToleranceText(const TGuaranteedValue& value, char32_t decimalMark)
{
    if (value.Limit)
        return "не более " + FormatQuantity(*value.Guaranteed, 5, decimalMark) + " " + value.Unit;
    return ToleranceText(value.Target, decimalMark) + ", по ГОСТ 11677 " + ToleranceText(value.Standard, decimalMark);
}

std::string VerdictText(const TGuaranteedValue& value)
{
    // A result that no longer describes the design is neither within nor outside anything.
    if (value.OutOfDate)
        return "устарело";
    switch (value.Verdict) {
    case TGuaranteeVerdict::NotComputed:
        return "не рассчитано";
    case TGuaranteeVerdict::Within:
        return value.Limit ? "в норме" : "в допуске";
    case TGuaranteeVerdict::OutsideTarget:
        return "вне допуска расчета";
    case TGuaranteeVerdict::OutsideStandard:
        return value.Limit ? "выше нормы" : "вне допуска ГОСТ 11677";
    }
    return {};
}
