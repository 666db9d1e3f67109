#include "WindingsSketch.h"

#include <algorithm>
#include <cmath>

#include "LimbDrawing.h"
#include "MainDimensionsSketch.h"

namespace {

// More layers than a drawing can tell apart come from no design of these stages.
constexpr int MostLayers = 100;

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
    if (!(r.Limb > 0 && height > 0 && r.Limb < r.LvInner && r.LvInner <= r.LvOuter && r.LvOuter <= r.HvInner &&
          r.HvInner <= r.HvOuter && r.HvOuter <= r.PhaseLine && r.PhaseLine < 100 * r.Limb && height < 200 * r.Limb))
        return false;
    const bool lvLayers = lv.Input.Layers >= 1 && lv.Input.Layers <= MostLayers && lv.Result.InsulatedThickness >= 0 &&
                          lv.Input.LayerChannel >= 0 && lv.Input.InterlayerInsulation >= 0;
    const bool hvLayers = !hv || hv->Result.Disc || (hv->Result.Layers >= 1 && hv->Result.Layers <= MostLayers &&
                                  hv->Result.InnerCoilLayers >= 0 && hv->Result.InnerCoilLayers <= hv->Result.Layers &&
                                  hv->Result.InsulatedDiameter >= 0 && hv->Result.InterlayerInsulation >= 0 &&
                                  hv->Input.CoilChannel >= 0);
    return lvLayers && hvLayers;
}

// The LV layers, parted by the channel a11 or by paper.
double AddLvLayers(TLimbDrawing& s, const TLvWindingStage& lv, const TRadii& r)
{
    // A disc winding is one band across its build here; its discs are the section's to show.
    if (lv.Result.Disc) {
        s.Bands.push_back({r.LvInner, r.LvOuter, false});
        return r.LvOuter;
    }
    if (const auto& round = lv.Result.RoundLayer; round && round->Layers <= MostLayers) {
        double at = r.LvInner;
        for (int i = 0; i < round->Layers; ++i) {
            if (i == round->InnerCoilLayers && round->CoilChannels > 0)
                at += lv.Input.Round.CoilChannel;
            s.Bands.push_back({at, std::min(at + round->InsulatedDiameter, r.LvOuter), false});
            at += round->InsulatedDiameter + round->InterlayerInsulation;
        }
        return r.LvOuter;
    }
    const TLvWindingInput& in = lv.Input;
    const double layer = lv.Result.Conductor.Conductor.RadialCount * lv.Result.InsulatedThickness;
    const double between = in.LayerChannel > 0 ? in.LayerChannel : in.InterlayerInsulation;
    for (int i = 0; i < in.Layers; ++i) {
        const double inner = r.LvInner + i * (layer + between);
        s.Bands.push_back({inner, std::min(inner + layer, r.LvOuter), false});
    }
    return r.LvInner + layer;  // where the first layer ends
}

// The HV layers, the inner coil's and the outer one's, with the channel between the coils;
// gives where the channel begins, past the inner coil's paper.
double AddHvLayers(TLimbDrawing& s, const THvWindingStage& hv, const TRadii& r)
{
    const THvWindingResult& res = hv.Result;
    if (res.Disc) {
        s.Bands.push_back({r.HvInner, r.HvOuter, true});
        return r.HvInner;
    }
    double at = r.HvInner;
    double channel = r.HvInner;
    for (int i = 0; i < res.Layers; ++i) {
        if (i == res.InnerCoilLayers && res.CoilChannels > 0) {
            channel = at;
            at += hv.Input.CoilChannel;
        }
        s.Bands.push_back({at, std::min(at + res.InsulatedDiameter, r.HvOuter), true});
        at += res.InsulatedDiameter + res.InterlayerInsulation;
    }
    return channel;
}

TLimbDrawing Drawing(const TMainDimensionsStage& main, const TLvWindingStage& lv, const THvWindingStage* hv,
                     char32_t decimalMark)
{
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

    const double lvFirstLayerEnd = AddLvLayers(s, lv, r);
    double coilChannel = r.HvInner;
    if (hv)
        coilChannel = AddHvLayers(s, *hv, r);
    else
        s.Bands.push_back({r.HvInner, r.HvOuter, true});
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
    const bool coils = hv && hv->Result.CoilChannels > 0;
    if (coils)
        s.Marks.push_back({coilChannel, coilChannel + hv->Input.CoilChannel, false, 0.33, "a22′"});
    s.Names = {{-r.Limb, r.Limb, "Стержень"}, {r.LvInner, r.LvOuter, "НН"}, {r.HvInner, r.HvOuter, "ВН"}};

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
    s.Table.push_back({"Слои", true});
    if (lv.Result.Disc)
        s.Table.push_back({"НН: " + Count(lv.Result.Disc->Layout.DiscCount) + " катушек"});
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
        s.Table.push_back({"ВН: " + Count(hv->Result.Disc->Layout.DiscCount) + " катушек"});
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

bool DrawWindingsSketch(QPainter& painter, const QRectF& area, const TDesign& design, char32_t decimalMark)
{
    if (!design.MainDimensions)
        return false;
    const TLvWindingStage* lv = UpToDateLv(design);
    if (!lv)
        return DrawMainDimensionsSketch(painter, area, *design.MainDimensions, decimalMark);
    const THvWindingStage* hv = UpToDateHv(design);
    return Drawable(*design.MainDimensions, *lv, hv) &&
           DrawLimb(painter, area, Drawing(*design.MainDimensions, *lv, hv, decimalMark));
}
