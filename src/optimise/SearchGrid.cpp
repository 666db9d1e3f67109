#include "SearchGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Design.h"
#include "DesignErrors.h"
#include "MainDimensionsValues.h"
#include "QuantityText.h"
#include "ReferenceTables.h"
#include "TableValueList.h"
#include "ValueDomains.h"
#include "WindingValues.h"

namespace {

// Candidate lists of the design's own windings, or a round guess where they cannot be computed.
std::uint64_t ConductorPairsOf(const TDesign& design, const TReferenceTables& tables)
{
    try {
        TDesign computed = design;
        ComputeStage(computed, TStage::MainDimensions, tables);
        ComputeStage(computed, TStage::LvWinding, tables);
        ComputeStage(computed, TStage::HvWinding, tables);
        return std::max<std::uint64_t>(1, computed.LvWinding->Candidates.size()) *
               std::max<std::uint64_t>(1, computed.HvWinding->Candidates.size());
    } catch (const EDesignError&) {
        return 100;
    }
}

std::string Number(double value)
{
    return FormatQuantity(value, 6);
}

double StepCount(const TSearchRange& range)
{
    return std::floor((range.Max - range.Min) / range.Step + 1e-9);
}

double Count(const TSearchRange& range)
{
    return range.Max > range.Min ? StepCount(range) + 1 : 1;
}

// A range of a stage-2 value within the value's domain, its step positive where it has more than
// one value.
void CheckRange(const TSearchRange& range, std::string_view key, const std::string& what)
{
    const TDomain domain = ValueDomain("mainDimensions", key);
    if (!std::isfinite(range.Min) || !std::isfinite(range.Max))
        throw EDesignError("Диапазон " + what + " для подбора должен быть задан числами.");
    if (range.Max < range.Min)
        throw EDesignError("Диапазон " + what + " для подбора пуст: от " + Number(range.Min) + " до " +
                           Number(range.Max) + ".");
    for (double bound : {range.Min, range.Max})
        if (const std::string fault = DomainFault(domain, bound); !fault.empty())
            throw EDesignError("Граница диапазона " + what + " для подбора " + Number(bound) + ": " + fault + ".");
    if (range.Max > range.Min && !(range.Step > 0 && std::isfinite(range.Step)))
        throw EDesignError("Шаг " + what + " для подбора должен быть положительным числом.");
}

} // namespace

TSearchGrid DefaultSearchGrid(const TDesign& design, const TReferenceTables& tables)
{
    TSearchGrid grid;
    grid.Diameters = NormalisedDiameters(tables);
    const std::vector<TTableValue> values = MainDimensionsValues(design, tables);
    const TTableValue* bc = FindValue(values, "Bc");
    grid.InductionMin = std::isnan(bc->Recommended.Min) ? bc->Default : bc->Recommended.Min;
    grid.InductionMax = std::isnan(bc->Recommended.Max) ? bc->Default : bc->Recommended.Max;
    grid.ChannelCoefficient = SearchRangeOf(design, tables, "k");
    grid.LossShare = SearchRangeOf(design, tables, "kd");
    grid.Metals = {design.Rating.Metal};
    grid.LvKinds = UsualLvKinds(design, tables);
    grid.HvKinds = UsualHvKinds(design, tables);
    return grid;
}

std::vector<double> ValuesOf(const TSearchRange& range)
{
    std::vector<double> values;
    const double steps = range.Max > range.Min ? StepCount(range) : 0;
    for (double i = 0; i <= steps; ++i)
        values.push_back(std::round((range.Min + i * range.Step) * 1e9) / 1e9);
    return values;
}

std::vector<double> Inductions(const TSearchGrid& grid)
{
    return ValuesOf({grid.InductionMin, grid.InductionMax, grid.InductionStep});
}

TSearchRange SearchRangeOf(const TDesign& design, const TReferenceTables& tables, std::string_view key)
{
    const std::vector<TTableValue> values = MainDimensionsValues(design, tables);
    const double value = FindValue(values, key)->Value;
    return {value, value, ValueDomain("mainDimensions", key).Step};
}

TSearchGrid WidenedSearchGrid(const TSearchGrid& grid, const TDesign& design, const TReferenceTables& tables)
{
    TSearchGrid wider = grid;
    const std::vector<TTableValue> values = MainDimensionsValues(design, tables);
    // From the value in whole steps down to the lower bound and up to the upper one; a range the
    // grid already has, or a value the designer set, stays.
    const auto widen = [&](TSearchRange& range, std::string_view key, double low, double high) {
        const TTableValue& value = *FindValue(values, key);
        if (range.Max > range.Min || value.Overridden || !(range.Min >= low && range.Min <= high))
            return;
        const double step = ValueDomain("mainDimensions", key).Step;
        range = {range.Min - step * std::floor((range.Min - low) / step + 1e-9),
                 range.Min + step * std::floor((high - range.Min) / step + 1e-9), step};
    };
    const TTableValue& k = *FindValue(values, "k");
    const bool table = IsClosed(k.Recommended);
    widen(wider.ChannelCoefficient, "k", table ? k.Recommended.Min : k.Value,
          2 * (table ? k.Recommended.Max : k.Value));
    widen(wider.LossShare, "kd", 0.85, 1.0);
    return wider;
}

TGridSize CheckSearchGrid(const TSearchGrid& grid, const TDesign& design, const TReferenceTables& tables)
{
    if (grid.Diameters.empty())
        throw EDesignError("Не задан ни один диаметр стержня dн для подбора.");
    for (double d : grid.Diameters)
        if (!(d > 0) || !std::isfinite(d))
            throw EDesignError("Диаметр стержня dн для подбора должен быть положительным числом, а задано " +
                               Number(d) + ".");
    if (!std::isfinite(grid.InductionMin) || !std::isfinite(grid.InductionMax) || !(grid.InductionMin > 0))
        throw EDesignError("Диапазон индукции Bс для подбора должен быть задан положительными числами.");
    if (grid.InductionMax < grid.InductionMin)
        throw EDesignError("Диапазон индукции Bс для подбора пуст: от " + Number(grid.InductionMin) + " до " +
                           Number(grid.InductionMax) + " Тл.");
    if (!(grid.InductionStep > 0) || !std::isfinite(grid.InductionStep))
        throw EDesignError("Шаг индукции Bс для подбора должен быть положительным числом.");
    CheckRange(grid.ChannelCoefficient, "k", "коэффициента приведенной ширины канала рассеяния k");
    CheckRange(grid.LossShare, "kd", "доли основных потерь kд");
    if (grid.LvLayers.empty())
        throw EDesignError("Не задано ни одно число слоев обмотки НН для подбора.");
    for (int layers : grid.LvLayers)
        if (layers != 1 && layers != 2)
            throw EDesignError("Число слоев обмотки НН для подбора — 1 или 2, а задано " + std::to_string(layers) + ".");
    if (grid.Metals.empty())
        throw EDesignError("Не задан ни один металл обмоток для подбора.");
    if (grid.LvKinds.empty() || grid.HvKinds.empty())
        throw EDesignError("Не задан ни один тип обмотки НН или ВН для подбора.");
    for (TWindingKind kind : grid.HvKinds)
        if (kind != TWindingKind::RoundLayer && kind != TWindingKind::Disc)
            throw EDesignError("Обмотка ВН для подбора — многослойная цилиндрическая или непрерывная катушечная.");

    TGridSize size;
    const double inductionCount = std::floor((grid.InductionMax - grid.InductionMin) / grid.InductionStep + 1e-9) + 1;
    const bool cylindrical =
        std::find(grid.LvKinds.begin(), grid.LvKinds.end(), TWindingKind::Cylindrical) != grid.LvKinds.end();
    const double lvChoices = double(grid.LvKinds.size()) + (cylindrical ? double(grid.LvLayers.size()) - 1 : 0);
    const double outer = double(grid.Diameters.size()) * inductionCount * Count(grid.ChannelCoefficient) *
                         Count(grid.LossShare) * lvChoices * double(grid.Metals.size()) * (grid.FreeCoreSteps ? 2 : 1);
    if (outer > MaxCandidates)
        throw EDesignError("Сетка подбора слишком велика: " + Number(outer) +
                           " сочетаний dн, Bс, k, kд, слоев и металла, а допускается не более 10⁹ вариантов. "
                           "Сузьте диапазоны или увеличьте шаг.");
    size.Outer = std::uint64_t(outer);
    size.ConductorPairs = ConductorPairsOf(design, tables) * grid.HvKinds.size();
    size.Candidates = outer * double(size.ConductorPairs);
    if (size.Candidates > MaxCandidates)
        throw EDesignError("Сетка подбора слишком велика: около " + Number(size.Candidates) +
                           " вариантов, а допускается не более 10⁹. Сузьте диапазоны или увеличьте шаг.");
    return size;
}
