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

} // namespace

TSearchGrid DefaultSearchGrid(const TDesign& design, const TReferenceTables& tables)
{
    TSearchGrid grid;
    grid.Diameters = NormalisedDiameters(tables);
    const std::vector<TTableValue> values = MainDimensionsValues(design, tables);
    const TTableValue* bc = FindValue(values, "Bc");
    grid.InductionMin = std::isnan(bc->Recommended.Min) ? bc->Default : bc->Recommended.Min;
    grid.InductionMax = std::isnan(bc->Recommended.Max) ? bc->Default : bc->Recommended.Max;
    grid.Metals = {design.Rating.Metal};
    grid.LvKinds = UsualLvKinds(design, tables);
    grid.HvKinds = UsualHvKinds(design, tables);
    return grid;
}

std::vector<double> Inductions(const TSearchGrid& grid)
{
    std::vector<double> values;
    // Counted in whole steps from the lower bound, so that no rounding drifts past the upper one.
    const double steps = std::floor((grid.InductionMax - grid.InductionMin) / grid.InductionStep + 1e-9);
    for (double i = 0; i <= steps; ++i)
        values.push_back(std::round((grid.InductionMin + i * grid.InductionStep) * 1e9) / 1e9);
    return values;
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
    const double outer = double(grid.Diameters.size()) * inductionCount * lvChoices * double(grid.Metals.size()) *
                         (grid.FreeCoreSteps ? 2 : 1);
    if (outer > MaxCandidates)
        throw EDesignError("Сетка подбора слишком велика: " + Number(outer) +
                           " сочетаний dн, Bс, слоев и металла, а допускается не более 10⁹ вариантов. "
                           "Сузьте диапазоны или увеличьте шаг.");
    size.Outer = std::uint64_t(outer);
    size.ConductorPairs = ConductorPairsOf(design, tables) * grid.HvKinds.size();
    size.Candidates = outer * double(size.ConductorPairs);
    if (size.Candidates > MaxCandidates)
        throw EDesignError("Сетка подбора слишком велика: около " + Number(size.Candidates) +
                           " вариантов, а допускается не более 10⁹. Сузьте диапазоны или увеличьте шаг.");
    return size;
}
