#include "WindingSection.h"

#include <algorithm>
#include <cmath>

#include "PictureText.h"

namespace {

constexpr int MostParts = 2000;  // more discs or turns than a drawing can tell apart

using TSection = TWindingSection;

// A count of parts a drawing can tell apart; a file may hold any other, which leaves the section
// empty.
bool Countable(long long parts)
{
    return parts >= 1 && parts <= MostParts;
}

QString SectionMm(double metres, char32_t mark)
{
    return PictureNumber(metres * 1000, mark) + " мм";
}

void DiscSection(TSection& s, const TDiscWindingResult& disc, const TDiscWindingInput& in, bool taps, char32_t mark)
{
    const TDiscLayout& l = disc.Layout;
    s.Width = l.RadialSize;
    const int n = l.DiscCount;
    const int reinforced = std::clamp(in.ReinforcedDiscs, 0, std::max(n, 0));
    double y = 0;
    for (int i = 0; Countable(n) && i < n; ++i) {
        // The reinforced discs at the line end, at the top; the break at mid-height.
        const bool strong = i >= n - reinforced;
        const double h = strong ? l.ReinforcedDiscHeight : l.DiscHeight;
        s.Blocks.push_back({0, y, l.RadialSize, y + h, strong});
        y += h;
        if (i + 1 < n)
            y += in.Shrinkage * (i + 1 == n / 2 ? in.BreakChannel : in.Channel);
    }
    s.Height = y;
    const TRectangularConductor& c = l.Conductor;
    s.Table = {{"Непрерывная катушечная", true},
               {"провод " + PictureNumber(c.Thickness * 1000, mark) + " × " + PictureNumber(c.Width * 1000, mark) + " мм"},
               {"nкат = " + QString::number(n)},
               {"wкат = " + QString::number(l.TurnsPerDisc) + (l.DiscsWithMore > 0
                                                                  ? " (" + QString::number(l.DiscsWithMore) + " по " +
                                                                        QString::number(l.MaxTurnsPerDisc) + ")"
                                                                  : QString())},
               {"hкат = " + SectionMm(l.DiscHeight, mark)},
               {"hк = " + SectionMm(in.Channel, mark)}};
    if (taps)
        s.Table.push_back({"hк.р = " + SectionMm(in.BreakChannel, mark)});
    if (reinforced > 0)
        s.Table.push_back({"усиленных: " + QString::number(reinforced) + ", wус = " + QString::number(l.ReinforcedTurns)});
    s.Table.push_back({"a = " + SectionMm(l.RadialSize, mark)});
    s.Table.push_back({"l = " + SectionMm(l.Height, mark)});
}

// The layers from the inner face outwards, the coil channel after the inner coil.
void RoundSection(TSection& s, double insulated, double paper, int layers, int inner, int channels,
                  double channel, double screen, int turnsPerLayer, int parallel, double height)
{
    double x = screen;
    s.Height = height;
    if (!Countable(layers) || inner < 0 || inner > layers)
        return;
    const int turns = int(std::clamp<long long>(static_cast<long long>(turnsPerLayer) * parallel, 0, MostParts));
    for (int i = 0; i < layers; ++i) {
        if (i == inner && channels > 0)
            x += channel;
        s.Blocks.push_back({x, 0, x + insulated, height});
        for (int t = 0; t < turns && s.Turns.size() < std::size_t(MostParts) * 4; ++t)
            s.Turns.push_back(QRectF(x, t * insulated, insulated, insulated));
        x += insulated + (i + 1 < layers ? paper : 0);
    }
    s.Width = x;
}

// The passes of a helical winding as they stand one above another, with the radial channels.
void HelicalSection(TSection& s, const THelicalWindingResult& helical, const THelicalWindingInput& in, char32_t mark)
{
    const THelicalLayout& l = helical.Layout;
    s.Width = l.RadialSize;
    const int n = Countable(l.Positions) ? l.Positions : 0;
    const double channel = l.ChannelCount > 0 ? in.Shrinkage * in.Channel : 0;
    double y = 0;
    for (int i = 0; i < n; ++i) {
        s.Blocks.push_back({0, y, l.RadialSize, y + l.PassHeight});
        y += l.PassHeight + (i + 1 < n ? channel : 0);
    }
    s.Height = y;
    const TRectangularConductor& c = l.Conductor;
    s.Table = {{"Винтовая", true},
               {"провод " + PictureNumber(c.Thickness * 1000, mark) + " × " + PictureNumber(c.Width * 1000, mark) + " мм"},
               {"ходов " + QString::number(l.Passes) + ", в ходе " + QString::number(c.AxialCount) + " × " +
                QString::number(c.RadialCount)},
               {"положений " + QString::number(l.Positions)},
               {"hк = " + SectionMm(in.Channel, mark)}};
}

// The foil's turns in their blocks between the axial ducts, the strip short of both ends.
void FoilSection(TSection& s, const TFoilWindingResult& foil, const TFoilWindingInput& in, int turns, char32_t mark)
{
    const double turn = foil.Thickness + in.TurnInsulation;
    const int blocks = Countable(foil.Ducts + 1LL) && Countable(turns) ? foil.Ducts + 1 : 0;
    double x = 0;
    for (int i = 0; i < blocks; ++i) {
        const int inBlock = turns / blocks + (i < turns % blocks ? 1 : 0);
        s.Blocks.push_back({x, in.EdgeMargin, x + inBlock * turn, in.EdgeMargin + foil.StripHeight});
        x += inBlock * turn + (i + 1 < blocks ? in.DuctWidth : 0);
    }
    s.Width = x;
    s.Height = foil.Height;
    s.Table = {{"Фольговая", true},
               {"лента " + PictureNumber(foil.Thickness * 1000, mark) + " × " + PictureNumber(foil.StripHeight * 1000, mark) + " мм"},
               {"витков " + QString::number(turns) + ", каналов " + QString::number(foil.Ducts)},
               {"aк = " + SectionMm(in.DuctWidth, mark)}};
}

}  // namespace

std::optional<TWindingSection> WindingSectionOf(const TDesign& design, TStage winding, char32_t mark)
{
    TSection s;
    if (winding == TStage::LvWinding) {
        if (!design.LvWinding || design.State(TStage::LvWinding) != TStageState::Computed)
            return std::nullopt;
        const TLvWindingStage& lv = *design.LvWinding;
        const TLvWindingResult& r = lv.Result;
        if (r.Disc) {
            DiscSection(s, *r.Disc, lv.Input.Disc, false, mark);
        } else if (r.Helical) {
            HelicalSection(s, *r.Helical, lv.Input.Helical, mark);
        } else if (r.Foil) {
            FoilSection(s, *r.Foil, lv.Input.Foil, r.Turns, mark);
        } else if (r.RoundLayer) {
            const TRoundLayerResult& l = *r.RoundLayer;
            RoundSection(s, l.InsulatedDiameter, l.InterlayerInsulation, l.Layers, l.InnerCoilLayers, l.CoilChannels,
                         lv.Input.Round.CoilChannel, 0, l.TurnsPerLayer, l.Conductor.ParallelCount, r.Height);
            s.Table = {{"Многослойная из круглого провода", true},
                       {"d = " + SectionMm(l.Conductor.Diameter, mark) + ", d′ = " + SectionMm(l.InsulatedDiameter, mark)},
                       {"слоев " + QString::number(l.Layers) + " × " + QString::number(l.TurnsPerLayer) + " вит."}};
        } else {
            const TRectangularConductor& c = r.Conductor.Conductor;
            const double layer = c.RadialCount * r.InsulatedThickness;
            const double between = lv.Input.LayerChannel > 0 ? lv.Input.LayerChannel : lv.Input.InterlayerInsulation;
            s.Height = r.Height;
            for (int i = 0; i < lv.Input.Layers; ++i) {
                const double x = i * (layer + between);
                s.Blocks.push_back({x, 0, x + layer, r.Height});
            }
            s.Width = r.RadialSize;
            s.Table = {{"Цилиндрическая из прямоугольного провода", true},
                       {"провод " + PictureNumber(c.Thickness * 1000, mark) + " × " + PictureNumber(c.Width * 1000, mark) + " мм"},
                       {"слоев " + QString::number(lv.Input.Layers) + " × " + QString::number(r.TurnsPerLayer) + " вит."}};
        }
        s.Table.insert(s.Table.begin(), {"Обмотка НН", true});
        s.Rising = false;
    } else {
        if (!design.HvWinding || design.State(TStage::HvWinding) != TStageState::Computed)
            return std::nullopt;
        const THvWindingStage& hv = *design.HvWinding;
        const THvWindingResult& r = hv.Result;
        if (r.Disc) {
            DiscSection(s, *r.Disc, hv.Input.Disc, hv.Input.TapRange > 0, mark);
        } else {
            RoundSection(s, r.InsulatedDiameter, r.InterlayerInsulation, r.Layers, r.InnerCoilLayers, r.CoilChannels,
                         hv.Input.CoilChannel, r.ScreenThickness, r.TurnsPerLayer, r.Conductor.ParallelCount, r.Height);
            s.Table = {{r.Enamelled ? "Многослойная, эмалированный провод" : "Многослойная, провод ПБ", true},
                       {"d = " + SectionMm(r.Conductor.Diameter, mark) + ", d′ = " + SectionMm(r.InsulatedDiameter, mark)},
                       {"слоев " + QString::number(r.Layers) + " × " + QString::number(r.TurnsPerLayer) + " вит."},
                       {"катушки: " + (r.CoilChannels > 0 ? QString::number(r.InnerCoilLayers) + " + " +
                                                                 QString::number(r.OuterCoilLayers)
                                                           : QStringLiteral("одна"))}};
            if (r.CoilChannels > 0)
                s.Table.push_back({"канал " + SectionMm(hv.Input.CoilChannel, mark)});
            if (r.ScreenThickness > 0)
                s.Table.push_back({"экран δэ = " + SectionMm(r.ScreenThickness, mark)});
            s.Table.push_back({"a = " + SectionMm(r.RadialSize, mark)});
        }
        s.Table.insert(s.Table.begin(), {"Обмотка ВН", true});
        s.Rising = true;
    }
    if (!(std::isfinite(s.Width) && std::isfinite(s.Height) && s.Width > 0 && s.Height > 0 && !s.Blocks.empty() &&
          s.Blocks.size() <= std::size_t(MostParts)))
        return std::nullopt;
    return s;
}
