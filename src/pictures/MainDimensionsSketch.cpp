#include "MainDimensionsSketch.h"

#include <algorithm>
#include <cmath>

#include "LimbDrawing.h"

namespace {

bool Drawable(const TMainDimensionsStage& stage)
{
    const TMainDimensionsResult& r = stage.Result;
    const TMainDimensionsInput& in = stage.Input;
    for (double v : {r.NormalisedDiameter, r.ChannelDiameter, r.WindingHeight})
        if (!std::isfinite(v) || v <= 0)
            return false;
    for (double v : {in.LimbToLvGap, in.LvHvGap, in.WindingToYoke, in.HvHvGap, in.HvWidthRatio})
        if (!std::isfinite(v) || v < 0)
            return false;
    return r.ChannelDiameter < 100 * r.NormalisedDiameter && r.WindingHeight < 100 * r.NormalisedDiameter;
}

TLimbDrawing Drawing(const TMainDimensionsStage& stage, char32_t decimalMark)
{
    const TMainDimensionsInput& in = stage.Input;
    const TMainDimensionsResult& r = stage.Result;
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    TLimbDrawing s;
    s.Limb = r.NormalisedDiameter / 2;
    const double lvInner = s.Limb + in.LimbToLvGap;
    const double hvInner = r.ChannelDiameter / 2 + in.LvHvGap / 2;
    const double lvOuter = std::max(lvInner, r.ChannelDiameter / 2 - in.LvHvGap / 2);
    const double hvOuter = hvInner + in.HvWidthRatio * r.NormalisedDiameter / 2;
    s.PhaseLine = hvOuter + in.HvHvGap / 2;
    s.WindingBottom = in.WindingToYoke;
    s.WindingTop = in.WindingToYoke + r.WindingHeight;
    s.Window = r.WindingHeight + 2 * in.WindingToYoke;
    s.Yoke = 0.3 * r.NormalisedDiameter;  // drawn only, not a dimension of this stage
    s.Bands = {{lvInner, lvOuter, false, s.WindingBottom, s.WindingTop},
               {hvInner, hvOuter, true, s.WindingBottom, s.WindingTop}};
    s.CentreLines = {r.ChannelDiameter / 2};
    s.Diameters = {{r.NormalisedDiameter, 0.55, "dн = " + mm(r.NormalisedDiameter)},
                   {r.ChannelDiameter, 0.85, "d12 = " + mm(r.ChannelDiameter)}};
    s.HeightText = "l = " + mm(r.WindingHeight);
    s.GapText = "l0 = " + mm(in.WindingToYoke);
    s.Marks = {{-lvInner, -s.Limb, true, 0.5, "a01"},
               {-hvInner, -lvOuter, false, 0.5, "a12"},
               {hvOuter, s.PhaseLine, true, 0.5, "a22/2"}};
    s.Names = {{lvInner, lvOuter, "НН"}, {hvInner, hvOuter, "ВН"}, {-s.Limb, s.Limb, "Стержень"}};
    s.Table = {
        {"Размеры, мм", true},
        {"dн = " + mm(r.NormalisedDiameter)},
        {"d12 = " + mm(r.ChannelDiameter)},
        {"l = " + mm(r.WindingHeight)},
        {"a01 = " + mm(in.LimbToLvGap)},
        {"a12 = " + mm(in.LvHvGap)},
        {"a22/2 = " + mm(in.HvHvGap / 2)},
        {"l0 = " + mm(in.WindingToYoke)},
        {"Оценка", true},
        {"a1 ≈ " + mm(lvOuter - lvInner)},
        {"a2 ≈ " + mm(hvOuter - hvInner)},
    };
    return s;
}

}  // namespace

bool DrawMainDimensionsSketch(QPainter& painter, const QRectF& area, const TMainDimensionsStage& stage,
                              char32_t decimalMark)
{
    return Drawable(stage) && DrawLimb(painter, area, Drawing(stage, decimalMark));
}
