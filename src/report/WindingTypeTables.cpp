#include "WindingTypeTables.h"

#include "QuantityTable.h"

namespace {

QString TypeName(TWindingKind kind, bool enamelled)
{
    switch (kind) {
    case TWindingKind::Cylindrical:
        return "цилиндрическая обмотка из прямоугольного провода";
    case TWindingKind::RoundLayer:
        return enamelled ? "многослойная цилиндрическая обмотка из эмалированного круглого провода"
                         : "многослойная цилиндрическая обмотка из круглого провода ПБ";
    case TWindingKind::Helical:
        return "винтовая обмотка из прямоугольного провода";
    case TWindingKind::Foil:
        return "фольговая (ленточная) обмотка";
    case TWindingKind::Disc:
        break;
    }
    return "непрерывная катушечная обмотка из прямоугольного провода";
}

QString Heading(TWindingKind kind, bool enamelled)
{
    return "<h3>Тип обмотки</h3>\n<p>" + TypeName(kind, enamelled).replace(0, 1, TypeName(kind, enamelled)[0].toUpper()) +
           ".</p>\n";
}

QString DiscTable(const TDiscWindingResult& d, const TDiscWindingInput& in, const QString& index)
{
    const TDiscLayout& l = d.Layout;
    const TRectangularConductor& c = l.Conductor;
    std::vector<TQuantityRow> rows{
        {"Толщина провода", "a", 1e3 * c.Thickness, "мм"},
        {"Ширина провода", "b", 1e3 * c.Width, "мм"},
        {"Радиус закругления", "r", 1e3 * c.CornerRadius, "мм"},
        {"Проводов в витке по радиусу", "nрад", double(c.RadialCount), ""},
        {"Проводов по высоте катушки", "nос", double(c.AxialCount), ""},
        {"Сечение провода", "П″", 1e6 * l.ConductorSection, "мм²"},
        {"Сечение витка", "П" + index, 1e6 * l.Section, "мм²"},
        {"Отклонение сечения", "ΔП", l.SectionDeviation * 100, "%"},
        {"Высота катушки", "hкат", 1e3 * l.DiscHeight, "мм"},
        {"Радиальный канал", "hк", 1e3 * in.Channel, "мм"},
        {"Канал в месте разрыва", "hк.р", 1e3 * in.BreakChannel, "мм"},
        {"Число катушек, расчетное", "nкат″", l.DiscCountExact, ""},
        {"Число катушек", "nкат", double(l.DiscCount), ""},
        {"Витков в катушке", "wкат", double(l.TurnsPerDisc), ""},
        {"Катушек с витком больше", "nhi", double(l.DiscsWithMore), ""},
        {"Наибольшее число витков в катушке", "wmax", double(l.MaxTurnsPerDisc), ""},
    };
    if (in.ReinforcedDiscs > 0) {
        rows.push_back({"Катушек с усиленной изоляцией", "n_ус", double(in.ReinforcedDiscs), ""});
        rows.push_back({"Высота усиленной катушки", "hкат,ус", l.ReinforcedDiscHeight, "м"});
        rows.push_back({"Витков в усиленной катушке", "wус", double(l.ReinforcedTurns), ""});
    }
    rows.push_back({"Радиальный размер катушки", "a" + index, 1e3 * l.RadialSize, "мм"});
    rows.push_back({"Высота обмотки", "l" + index, l.Height, "м"});
    rows.push_back({"Отклонение высоты", "Δl", l.HeightDeviation * 100, "%"});
    rows.push_back({"Напряжение между катушками", "Uкат", d.DiscVoltage, "В"});
    if (d.TapZoneHeight > 0)
        rows.push_back({"Высота зоны регулирования у разрыва", "hр", 1e3 * d.TapZoneHeight, "мм"});
    return QuantityTable(rows);
}

QString RoundTable(const TRoundLayerResult& r, const QString& index)
{
    return QuantityTable({
        {"Диаметр провода", "d", 1e3 * r.Conductor.Diameter, "мм"},
        {"Диаметр провода в изоляции", "d′", 1e3 * r.InsulatedDiameter, "мм"},
        {"Параллельных проводов", "nв" + index, double(r.Conductor.ParallelCount), ""},
        {"Сечение витка", "П" + index, 1e6 * r.Section, "мм²"},
        {"Витков в слое", "wсл" + index, double(r.TurnsPerLayer), ""},
        {"Число слоев", "nсл" + index, double(r.Layers), ""},
        {"Напряжение между слоями", "Uмсл", r.InterlayerVoltage, "В"},
        {"Листов кабельной бумаги между слоями", "nмсл", double(r.InterlayerSheets), ""},
        {"Междуслойная изоляция", "δмсл", 1e3 * r.InterlayerInsulation, "мм"},
        {"Слоев внутренней катушки", "nсл′", double(r.InnerCoilLayers), ""},
        {"Слоев наружной катушки", "nсл″", double(r.OuterCoilLayers), ""},
        {"Высота обмотки", "l" + index, r.Height, "м"},
        {"Радиальный размер", "a" + index, 1e3 * r.RadialSize, "мм"},
    });
}

QString HelicalTable(const THelicalWindingResult& h, const THelicalWindingInput& in)
{
    const THelicalLayout& l = h.Layout;
    const TRectangularConductor& c = l.Conductor;
    return QuantityTable({
        {"Число ходов", "nх", double(l.Passes), ""},
        {"Осевых положений хода", "Nпоз", double(l.Positions), ""},
        {"Радиальных каналов", "Nк", double(l.ChannelCount), ""},
        {"Радиальный канал", "hк", 1e3 * in.Channel, "мм"},
        {"Высота хода, расчетная", "hв′", 1e3 * l.TargetPassHeight, "мм"},
        {"Толщина провода", "a", 1e3 * c.Thickness, "мм"},
        {"Ширина провода", "b", 1e3 * c.Width, "мм"},
        {"Радиус закругления", "r", 1e3 * c.CornerRadius, "мм"},
        {"Проводов хода по высоте", "nос", double(c.AxialCount), ""},
        {"Проводов хода по радиусу", "nрад", double(c.RadialCount), ""},
        {"Сечение провода", "П″", 1e6 * l.ConductorSection, "мм²"},
        {"Сечение витка", "П1", 1e6 * l.Section, "мм²"},
        {"Отклонение сечения", "ΔП", l.SectionDeviation * 100, "%"},
        {"Высота хода", "hв", 1e3 * l.PassHeight, "мм"},
        {"Отклонение высоты хода", "Δhв", l.HeightDeviation * 100, "%"},
        {"Высота обмотки", "l1", l.Height, "м"},
        {"Радиальный размер", "a1", 1e3 * l.RadialSize, "мм"},
        {"Охлаждаемых ходов", "nх·w1", double(h.CooledPasses), ""},
    });
}

QString FoilTable(const TFoilWindingResult& f, const TFoilWindingInput& in)
{
    return QuantityTable({
        {"Высота ленты", "hл", f.StripHeight, "м"},
        {"Закраина у торца", "Δкр", 1e3 * in.EdgeMargin, "мм"},
        {"Толщина ленты, расчетная", "t′", 1e3 * f.RequiredThickness, "мм"},
        {"Толщина ленты", "t", 1e3 * f.Thickness, "мм"},
        {"Изоляция между витками", "δмв", 1e3 * in.TurnInsulation, "мм"},
        {"Сечение витка", "П1", 1e6 * f.Section, "мм²"},
        {"Осевых каналов", "nк,ф", double(f.Ducts), ""},
        {"Ширина канала", "aк", 1e3 * in.DuctWidth, "мм"},
        {"Витков в толстейшем пакете", "wпак", double(f.BlockTurns), ""},
        {"Радиальный размер", "a1", 1e3 * f.RadialSize, "мм"},
    });
}

} // namespace

QString LvWindingTypeTable(const TLvWindingStage& stage)
{
    const TLvWindingResult& r = stage.Result;
    QString html = Heading(r.Kind, false);
    if (r.Disc)
        html += DiscTable(*r.Disc, stage.Input.Disc, "1");
    else if (r.RoundLayer)
        html += RoundTable(*r.RoundLayer, "1");
    else if (r.Helical)
        html += HelicalTable(*r.Helical, stage.Input.Helical);
    else if (r.Foil)
        html += FoilTable(*r.Foil, stage.Input.Foil);
    return html;
}

QString HvWindingTypeTable(const THvWindingStage& stage)
{
    const THvWindingResult& r = stage.Result;
    QString html = Heading(r.Kind, r.Enamelled);
    if (r.Disc)
        html += DiscTable(*r.Disc, stage.Input.Disc, "2");
    return html;
}
