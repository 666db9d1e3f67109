#include "WindingsSketch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "MainDimensionsSketch.h"
#include "WindingSection.h"

namespace {

const TLvWindingStage* UpToDateLv(const TDesign& design)
{
    return design.LvWinding && design.State(TStage::LvWinding) == TStageState::Computed ? &*design.LvWinding
                                                                                         : nullptr;
}

const THvWindingStage* UpToDateHv(const TDesign& design)
{
    return design.HvWinding && design.State(TStage::HvWinding) == TStageState::Computed ? &*design.HvWinding
                                                                                         : nullptr;
}

QString Count(int n)
{
    return QString::number(n);
}

// The radii of the drawing, in m, from the limb's axis; the HV winding's from stage 2's
// estimate until it is computed.
struct TRadii {
    double Limb, LvInner, LvOuter, HvInner, HvOuter, PhaseLine;
};

TRadii RadiiOf(const TMainDimensionsStage& main, const TLvWindingStage& lv, const THvWindingStage* hv)
{
    TRadii r;
    r.Limb = lv.Input.LimbDiameter / 2;
    r.LvInner = lv.Result.InnerDiameter / 2;
    r.LvOuter = lv.Result.OuterDiameter / 2;
    if (hv) {
        r.HvInner = hv->Result.InnerDiameter / 2;
        r.HvOuter = hv->Result.OuterDiameter / 2;
        r.PhaseLine = hv->Result.LimbPitch / 2;
    } else {
        r.HvInner = r.LvOuter + main.Input.LvHvGap;
        r.HvOuter = r.HvInner + main.Input.HvWidthRatio * lv.Input.LimbDiameter / 2;
        r.PhaseLine = r.HvOuter + main.Input.HvHvGap / 2;
    }
    return r;
}

bool Drawable(const TMainDimensionsStage& main, const TLvWindingStage& lv, const THvWindingStage* hv)
{
    const TRadii r = RadiiOf(main, lv, hv);
    const double height = lv.Result.Height;
    const double l0 = main.Input.WindingToYoke;
    for (double v : {r.Limb, r.LvInner, r.LvOuter, r.HvInner, r.HvOuter, r.PhaseLine, height, l0})
        if (!std::isfinite(v) || v < 0)
            return false;
    return r.Limb > 0 && height > 0 && r.Limb < r.LvInner && r.LvInner <= r.LvOuter && r.LvOuter <= r.HvInner &&
           r.HvInner <= r.HvOuter && r.HvOuter <= r.PhaseLine && r.PhaseLine < 100 * r.Limb && height < 200 * r.Limb;
}

// A winding as its section builds it, its layers, discs, passes or blocks of foil, from its inner
// radius and centred on the LV winding's height.
void AddWinding(TLimbDrawing& s, const TWindingSection& section, double inner, double outer, bool rising)
{
    const double bottom = (s.WindingBottom + s.WindingTop - section.Height) / 2;
    for (const TWindingSection::TPart& part : section.Blocks)
        s.Bands.push_back({std::min(inner + part.X1, outer), std::min(inner + part.X2, outer), rising,
                           bottom + part.Y1, bottom + part.Y2});
}

TLimbDrawing Drawing(const TDesign& design, const TLvWindingStage& lv, const THvWindingStage* hv,
                     const TWindingSection& lvSection, const TWindingSection* hvSection, char32_t decimalMark)
{
    const TMainDimensionsStage& main = *design.MainDimensions;
    const auto mm = [decimalMark](double metres) { return SketchMillimetres(metres, decimalMark); };
    const TRadii r = RadiiOf(main, lv, hv);
    const double height = lv.Result.Height;
    const double l0 = main.Input.WindingToYoke;
    TLimbDrawing s;
    s.Limb = r.Limb;
    s.PhaseLine = r.PhaseLine;
    s.WindingBottom = l0;
    s.WindingTop = l0 + height;
    s.Window = height + 2 * l0;
    s.Yoke = 0.3 * 2 * r.Limb;  // drawn only, not a dimension of these stages

    AddWinding(s, lvSection, r.LvInner, r.LvOuter, false);
    const double lvFirstLayerEnd = r.LvInner + lvSection.Blocks.front().X2;
    if (hvSection)
        AddWinding(s, *hvSection, r.HvInner, r.HvOuter, true);
    else
        s.Bands.push_back({r.HvInner, r.HvOuter, true, s.WindingBottom, s.WindingTop});
    s.CentreLines = {(r.LvOuter + r.HvInner) / 2};

    const QString d2 = hv ? "D2′ = " : "D2′ ≈ ";
    const QString d2Outer = hv ? "D2″ = " : "D2″ ≈ ";
    s.Diameters = {{2 * r.Limb, 0.3, "dн = " + mm(2 * r.Limb)},
                   {2 * r.LvInner, 0.42, "D1′ = " + mm(2 * r.LvInner)},
                   {2 * r.LvOuter, 0.54, "D1″ = " + mm(2 * r.LvOuter)},
                   {2 * r.HvInner, 0.66, d2 + mm(2 * r.HvInner)},
                   {2 * r.HvOuter, 0.78, d2Outer + mm(2 * r.HvOuter)}};
    s.HeightText = "l1 = " + mm(height);
    s.GapText = "l0 = " + mm(l0);
    s.Marks = {{-r.LvInner, -r.Limb, true, 0.67, "a01"},
               {-r.LvOuter, -r.LvInner, true, 0.33, "a1"},
               {-r.HvInner, -r.LvOuter, false, 0.33, "a12"},
               {-r.HvOuter, -r.HvInner, false, 0.67, "a2"},
               {r.HvOuter, r.PhaseLine, true, 0.67, "a22/2"},
               {0, r.PhaseLine, false, 0.67, "C/2"}};
    const bool lvChannel = lv.Result.Kind == TWindingKind::Cylindrical && lv.Input.Layers == 2 && lv.Input.LayerChannel > 0;
    if (lvChannel)
        s.Marks.push_back({lvFirstLayerEnd, lvFirstLayerEnd + lv.Input.LayerChannel, true, 0.33, "a11"});
    const bool coils = hv && !hv->Result.Disc && hv->Result.CoilChannels > 0;
    // The channel between the HV coils ends where the outer coil's first layer begins.
    if (coils && hvSection && hvSection->Blocks.size() > std::size_t(hv->Result.InnerCoilLayers)) {
        const double channelEnd = r.HvInner + hvSection->Blocks[std::size_t(hv->Result.InnerCoilLayers)].X1;
        s.Marks.push_back({channelEnd - hv->Input.CoilChannel, channelEnd, false, 0.33, "a22′"});
    }
    s.Names = {{r.LvInner, r.LvOuter, "НН"}, {r.HvInner, r.HvOuter, "ВН"}, {-r.Limb, r.Limb, "Стержень"}};

    s.Table = {
        {"Размеры, мм", true},
        {"dн = " + mm(2 * r.Limb)},
        {"D1′ = " + mm(2 * r.LvInner)},
        {"D1″ = " + mm(2 * r.LvOuter)},
        {"l1 = " + mm(height)},
        {"a1 = " + mm(r.LvOuter - r.LvInner)},
    };
    if (lvChannel)
        s.Table.push_back({"a11 = " + mm(lv.Input.LayerChannel)});
    if (hv) {
        s.Table.push_back({"D2′ = " + mm(2 * r.HvInner)});
        s.Table.push_back({"D2″ = " + mm(2 * r.HvOuter)});
        s.Table.push_back({"a2 = " + mm(r.HvOuter - r.HvInner)});
        if (coils)
            s.Table.push_back({"a22′ = " + mm(hv->Input.CoilChannel)});
        s.Table.push_back({"C = " + mm(2 * r.PhaseLine)});
    }
    s.Table.push_back({"a01 = " + mm(r.LvInner - r.Limb)});
    s.Table.push_back({"a12 = " + mm(r.HvInner - r.LvOuter)});
    s.Table.push_back({"a22/2 = " + mm(r.PhaseLine - r.HvOuter)});
    s.Table.push_back({"l0 = " + mm(l0)});
    s.Table.push_back({"Обмотки", true});
    if (lv.Result.Disc)
        s.Table.push_back({"НН: " + Count(lv.Result.Disc->Layout.DiscCount) + " кат."});
    else if (lv.Result.Helical)
        s.Table.push_back({"НН: " + Count(lv.Result.Turns) + " вит. по " + Count(lv.Result.Helical->Layout.Passes) +
                           " ход."});
    else if (lv.Result.Foil)
        s.Table.push_back({"НН: фольга, " + Count(lv.Result.Turns) + " вит."});
    else if (lv.Result.RoundLayer)
        s.Table.push_back({"НН: " + Count(lv.Result.RoundLayer->Layers) + " × " + Count(lv.Result.TurnsPerLayer) + " вит."});
    else
        s.Table.push_back({"НН: " + Count(lv.Input.Layers) + " × " + Count(lv.Result.TurnsPerLayer) + " вит."});
    if (hv && hv->Result.Disc) {
        s.Table.push_back({"ВН: " + Count(hv->Result.Disc->Layout.DiscCount) + " кат."});
    } else if (hv) {
        s.Table.push_back({"ВН: " + Count(hv->Result.Layers) + " × " + Count(hv->Result.TurnsPerLayer) + " вит."});
        if (coils)
            s.Table.push_back({"катушки ВН: " + Count(hv->Result.InnerCoilLayers) + " + " +
                               Count(hv->Result.OuterCoilLayers)});
    } else {
        s.Table.push_back({"Оценка", true});
        s.Table.push_back({"a2 ≈ " + mm(r.HvOuter - r.HvInner)});
        s.Table.push_back({"C ≈ " + mm(2 * r.PhaseLine)});
    }
    return s;
}

}  // namespace

std::optional<TLimbDrawing> WindingsDrawing(const TDesign& design, char32_t decimalMark)
{
    const TLvWindingStage* lv = design.MainDimensions ? UpToDateLv(design) : nullptr;
    if (!lv)
        return std::nullopt;
    const THvWindingStage* hv = UpToDateHv(design);
    if (!Drawable(*design.MainDimensions, *lv, hv))
        return std::nullopt;
    // A winding computed but beyond any drawing leaves the sketch undrawn rather than guessed.
    const std::optional<TWindingSection> lvSection = WindingSectionOf(design, TStage::LvWinding, decimalMark);
    const std::optional<TWindingSection> hvSection =
        hv ? WindingSectionOf(design, TStage::HvWinding, decimalMark) : std::nullopt;
    if (!lvSection || (hv && !hvSection))
        return std::nullopt;
    return Drawing(design, *lv, hv, *lvSection, hvSection ? &*hvSection : nullptr, decimalMark);
}

bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    if (!design.MainDimensions)
        return false;
    if (!UpToDateLv(design))
        return DrawMainDimensionsSketch(painter, area, *design.MainDimensions, decimalMark);
    const std::optional<TLimbDrawing> drawing = WindingsDrawing(design, decimalMark);
    return drawing && DrawLimb(painter, area, *drawing);
}
