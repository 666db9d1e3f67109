#include "DesignLimits.h"

#include <cmath>

#include "QuantityText.h"

namespace {

// By TLimit; the keys are those of the stages' checks.
constexpr TLimitInfo Infos[LimitCount] = {
    {"Jav", "Средняя плотность тока обмоток", "Jср", "А/мм²", TStage::MainDimensions, 1e-6, false},
    {"Pk", "Потери короткого замыкания", "Pк", "Вт", TStage::ShortCircuitLosses, 1, true},
    {"q1", "Плотность теплового потока на поверхности обмотки НН", "q1", "Вт/м²", TStage::ShortCircuitLosses, 1,
     false},
    {"q2", "Плотность теплового потока на поверхности обмотки ВН", "q2", "Вт/м²", TStage::ShortCircuitLosses, 1,
     false},
    {"uk", "Напряжение короткого замыкания", "uк", "%", TStage::ShortCircuitVoltage, 1, true},
    {"sigma1", "Механическое напряжение в проводе обмотки НН при коротком замыкании", "σ1", "МПа",
     TStage::ShortCircuitVoltage, 1e-6, false},
    {"sigma2", "Механическое напряжение в проводе обмотки ВН при коротком замыкании", "σ2", "МПа",
     TStage::ShortCircuitVoltage, 1e-6, false},
    {"thetaK1", "Температура обмотки НН после короткого замыкания", "θк1", "°C", TStage::ShortCircuitVoltage, 1,
     false},
    {"thetaK2", "Температура обмотки ВН после короткого замыкания", "θк2", "°C", TStage::ShortCircuitVoltage, 1,
     false},
    {"kkr", "Коэффициент заполнения круга стержня", "kкр", "", TStage::MagneticSystem, 1, false},
    {"Px", "Потери холостого хода", "Pх", "Вт", TStage::NoLoad, 1, true},
    {"i0", "Ток холостого хода", "i0", "%", TStage::NoLoad, 1, true},
    {"Psum", "Сумма потерь холостого хода и короткого замыкания", "Pх + Pк", "Вт", TStage::NoLoad, 1, true},
    {"thetaTop", "Превышение температуры верхних слоев масла над воздухом", "θм.в.в", "°C", TStage::TankThermal, 1,
     false},
    {"thetaAir1", "Среднее превышение температуры обмотки НН над воздухом", "θо.в1", "°C", TStage::TankThermal, 1,
     false},
    {"thetaAir2", "Среднее превышение температуры обмотки ВН над воздухом", "θо.в2", "°C", TStage::TankThermal, 1,
     false},
};

// The stage's limits measured where it has results to trust or to look at again.
template <class Stage>
void Measure(const TDesign& design, const std::optional<Stage>& stage, TStage which, TLimitMeasures& measures,
             std::array<bool, StageCount>& measured)
{
    if (!stage || design.State(which) == TStageState::NotComputed)
        return;
    MeasureLimits(stage->Input, stage->Result, measures);
    measured[int(which) - 1] = true;
}

std::optional<double> Bound(double bound, double scale)
{
    return std::isinf(bound) ? std::nullopt : std::optional<double>(bound * scale);
}

// The guarantee and its tolerance, as the stage used them.
struct TGiven {
    double Value;
    double Tolerance;
};

std::optional<TGiven> GivenOf(const TDesign& design, TLimit limit)
{
    switch (limit) {
    case TLimit::ShortCircuitLoss:
        if (const auto& s = design.ShortCircuitLosses)
            return TGiven{s->Input.RatedLoss, s->Input.LossTolerance};
        break;
    case TLimit::ShortCircuitVoltage:
        if (const auto& s = design.ShortCircuitVoltage)
            return TGiven{s->Input.RatedVoltage, s->Input.VoltageTolerance};
        break;
    case TLimit::NoLoadLoss:
        if (const auto& s = design.NoLoad)
            return TGiven{s->Input.RatedNoLoadLoss, s->Input.LossTolerance};
        break;
    case TLimit::NoLoadCurrent:
        if (const auto& s = design.NoLoad)
            return TGiven{s->Input.RatedNoLoadCurrent, s->Input.CurrentTolerance};
        break;
    case TLimit::TotalLoss:
        if (const auto& s = design.NoLoad)
            return TGiven{s->Input.RatedNoLoadLoss + s->Input.RatedShortCircuitLoss, s->Input.TotalTolerance};
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::string Symbols(const std::vector<TLimit>& limits)
{
    std::string text;
    for (TLimit limit : limits)
        text += (text.empty() ? "" : ", ") + std::string(LimitInfo(limit).Symbol);
    return text;
}

std::string Number(double value, const char* unit, char32_t decimalMark)
{
    return FormatQuantity(value, 5, decimalMark) + (*unit ? std::string(" ") + unit : std::string());
}

}  // namespace

const TLimitInfo& LimitInfo(TLimit limit)
{
    return Infos[int(limit)];
}

std::vector<TDesignLimit> DesignLimits(const TDesign& design)
{
    TLimitMeasures measures;
    std::array<bool, StageCount> measured{};
    Measure(design, design.MainDimensions, TStage::MainDimensions, measures, measured);
    Measure(design, design.ShortCircuitLosses, TStage::ShortCircuitLosses, measures, measured);
    Measure(design, design.ShortCircuitVoltage, TStage::ShortCircuitVoltage, measures, measured);
    Measure(design, design.MagneticSystem, TStage::MagneticSystem, measures, measured);
    Measure(design, design.NoLoad, TStage::NoLoad, measures, measured);
    Measure(design, design.TankThermal, TStage::TankThermal, measures, measured);

    std::vector<TDesignLimit> limits(LimitCount);
    for (int i = 0; i < LimitCount; ++i) {
        TDesignLimit& row = limits[i];
        row.Limit = TLimit(i);
        row.Info = Infos[i];
        if (!measured[int(row.Info.Stage) - 1])
            continue;
        const TLimitMeasure& m = measures[i];
        const double scale = row.Info.Scale;
        row.Lower = Bound(m.Lower, scale);
        row.Upper = Bound(m.Upper, scale);
        row.Designed = m.Designed * scale;
        row.Margin = m.Margin;
        if (const std::optional<TGiven> given = GivenOf(design, row.Limit)) {
            row.Guaranteed = given->Value * scale;
            row.Tolerance = given->Tolerance;
        }
        row.State = design.State(row.Info.Stage) == TStageState::OutOfDate ? TLimitState::OutOfDate
                    : Holds(m)                                             ? TLimitState::Met
                                                                           : TLimitState::Failed;
    }
    return limits;
}

TDesignVerdict DesignVerdict(const std::vector<TDesignLimit>& limits)
{
    TDesignVerdict verdict;
    TLimitMeasures margins;
    std::uint32_t upToDate = 0;
    for (const TDesignLimit& row : limits) {
        if (row.State == TLimitState::Failed)
            verdict.Failed.push_back(row.Limit);
        else if (row.State != TLimitState::Met)
            verdict.Unverified.push_back(row.Limit);
        if (row.State == TLimitState::Met || row.State == TLimitState::Failed) {
            margins[int(row.Limit)].Margin = *row.Margin;
            upToDate |= LimitBit(row.Limit);
        }
    }
    verdict.Verdict = !verdict.Failed.empty()       ? TVerdict::Failed
                      : !verdict.Unverified.empty() ? TVerdict::NotVerified
                                                    : TVerdict::AllMet;
    if (upToDate) {
        const TLimitTally tally = TallyLimits(margins, upToDate);
        verdict.TightestMargin = tally.TightestMargin;
        verdict.Tightest = tally.Tightest;
    }
    return verdict;
}

TDesignVerdict DesignVerdict(const TDesign& design)
{
    return DesignVerdict(DesignLimits(design));
}

void MarkFailedLimitChecks(TDesign& design)
{
    const std::vector<TDesignLimit> limits = DesignLimits(design);
    const auto mark = [&limits](auto& stage, TStage which) {
        if (!stage)
            return;
        for (const TDesignLimit& limit : limits)
            if (limit.Info.Stage == which && limit.Margin && !(*limit.Margin >= 0))
                for (TCheck& check : stage->Result.Checks)
                    if (check.Key == limit.Info.Key && check.Level == TCheckLevel::Warning)
                        check.Level = TCheckLevel::Failed;
    };
    mark(design.MainDimensions, TStage::MainDimensions);
    mark(design.ShortCircuitLosses, TStage::ShortCircuitLosses);
    mark(design.ShortCircuitVoltage, TStage::ShortCircuitVoltage);
    mark(design.MagneticSystem, TStage::MagneticSystem);
    mark(design.NoLoad, TStage::NoLoad);
    mark(design.TankThermal, TStage::TankThermal);
}

std::string LimitStateText(TLimitState state)
{
    switch (state) {
    case TLimitState::NotComputed:
        return "не рассчитано";
    case TLimitState::Met:
        return "выдержано";
    case TLimitState::Failed:
        return "не выдержано";
    case TLimitState::OutOfDate:
        return "устарело";
    }
    return {};
}

std::string BoundText(const TDesignLimit& limit, char32_t decimalMark)
{
    const char* unit = limit.Info.Unit;
    if (limit.Guaranteed && limit.Tolerance)
        return Number(*limit.Guaranteed, unit, decimalMark) + (limit.Lower ? " ±" : " +") +
               FormatQuantity(*limit.Tolerance * 100, 5, decimalMark) + " %";
    if (limit.Lower && limit.Upper)
        return "от " + Number(*limit.Lower, unit, decimalMark) + " до " + Number(*limit.Upper, unit, decimalMark);
    if (limit.Upper)
        return "не более " + Number(*limit.Upper, unit, decimalMark);
    if (limit.Lower)
        return "не менее " + Number(*limit.Lower, unit, decimalMark);
    return {};
}

std::string VerdictText(const TDesignVerdict& verdict)
{
    const std::string unverified = "устарели или не рассчитаны: " + Symbols(verdict.Unverified);
    switch (verdict.Verdict) {
    case TVerdict::AllMet:
        return "Все пределы выдержаны";
    case TVerdict::Failed:
        return "Не выдержаны: " + Symbols(verdict.Failed) +
               (verdict.Unverified.empty() ? std::string() : "; не проверены — " + unverified);
    case TVerdict::NotVerified:
        return "Не проверены — " + unverified;
    }
    return {};
}
