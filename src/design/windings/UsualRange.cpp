#include "UsualRange.h"

#include <string>

#include "CheckText.h"

namespace {

constexpr int MostBounds = 4;

// The figures a warning words when it is read.
struct TRangeFigures {
    TRangeFigure Items[MostBounds];
    bool Beyond[MostBounds];
    int Count = 0;
};

bool IsBeyond(const TUsualBound& bound, const TRangeFigure& figure)
{
    return bound.Lower ? figure.Value < figure.Bound : figure.Value > figure.Bound;
}

std::string BeyondText(const TUsualBound& bound, const TRangeFigure& figure)
{
    const std::string unit = std::string(" ") + bound.Unit;
    return std::string(bound.Figure) + " " + Shown(figure.Value) + unit + (bound.Lower ? " меньше " : " выше ") +
           Shown(figure.Bound) + unit;
}

} // namespace

TCheck UsualRangeCheck(const char* key, const TUsualRange& range, std::initializer_list<TRangeFigure> figures)
{
    TRangeFigures held;
    bool beyond = false;
    for (const TRangeFigure& figure : figures) {
        if (held.Count == MostBounds)
            break;
        held.Items[held.Count] = figure;
        held.Beyond[held.Count] = IsBeyond(range.Bounds[held.Count], figure);
        beyond = beyond || held.Beyond[held.Count];
        ++held.Count;
    }
    if (!beyond)
        return {key, TCheckLevel::Passed,
                [range = &range] { return std::string(range->Type) + " в обычной области применения."; }};
    return {key, TCheckLevel::Warning, [range = &range, held] {
                std::string outside;
                for (int i = 0; i < held.Count; ++i)
                    if (held.Beyond[i])
                        outside += (outside.empty() ? "" : "; ") + BeyondText(range->Bounds[i], held.Items[i]);
                return std::string(range->Type) + " вне обычной области применения (" + outside +
                       "): рекомендуется " + range->Instead + ".";
            }};
}
