#include "WindingValues.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Design.h"
#include "DesignErrors.h"
#include "EnumNames.h"
#include "InputChecks.h"
#include "MainDimensionsValues.h"
#include "ReferenceTables.h"
#include "TableLookup.h"
#include "TableValueList.h"
#include "WindingPhase.h"

namespace {

using nlohmann::json;

// A disc winding's phase current below it is unusual (the round-wire winding is then usual).
constexpr double MinDiscCurrent = 15;

const json& TableNode(const TReferenceTables& tables, std::string_view table)
{
    return tables.Data().at("tables").at(table);
}

std::vector<double> Numbers(const TReferenceTables& tables, std::string_view table, std::string_view list)
{
    return TableNode(tables, table).at(list).get<std::vector<double>>();
}

double Number(const TReferenceTables& tables, std::string_view table, std::string_view field)
{
    return TableEntryOf(TableNode(tables, table).at(field)).Default;
}

double ValueOf(const std::vector<TTableValue>& values, std::string_view key)
{
    return RequiredValue(values, key, "расчета обмоток");
}

// The keys the winding tables are chosen by; the winding height is stage 2's l for the LV
// winding and stage 3's l1 for the HV one.
TRowKeys KeysOf(const TDesign& design, const TReferenceTables& tables, double windingHeight)
{
    const TRating& rating = design.Rating;
    return {{{"RatedPower", rating.RatedPower},
             {"VoltageClassHV", VoltageClassOf(rating.HighVoltage, rating.VoltageClassHV, tables)},
             {"WindingHeight", windingHeight},
             {"Thickness", 0}},
            {{"Metal", std::string(NameOf(MetalNames, rating.Metal))}}};
}

// What stage 3 takes from stage 2. LvWindingInputOf, and so LvWindingValues, read stage 2
// through this alone: with the rating, the stage's designer's values and the tables it is all
// their figures are made from, and so the key the values are kept by.
struct TLvFromMain {
    double TurnVoltage = 0;
    double LimbSection = 0;
    double LimbInduction = 0;
    double MaxInduction = TLvWindingInput{}.MaxInduction;
    double WindingHeight = 0;
    double LimbDiameter = 0;
    double LimbToLvGap = 0;
    double MeanCurrentDensity = 0;
};

TLvFromMain LvFromMain(const TMainDimensionsStage& main)
{
    TLvFromMain from{.TurnVoltage = main.Result.TurnVoltage,
                     .LimbSection = main.Result.LimbSection,
                     .LimbInduction = main.Input.LimbInduction,
                     .WindingHeight = main.Result.WindingHeight,
                     .LimbDiameter = main.Result.NormalisedDiameter,
                     .LimbToLvGap = main.Input.LimbToLvGap,
                     .MeanCurrentDensity = main.Result.MeanCurrentDensity};
    if (const TTableValue* bc = FindValue(main.Values, "Bc"))
        from.MaxInduction = bc->Recommended.Max;
    return from;
}

// What stage 4 takes from stages 2 and 3, as TLvFromMain for stage 3.
struct THvFromEarlier {
    int LvTurns = 0;
    double TurnVoltage = 0;
    double MeanCurrentDensity = 0;
    double LvCurrentDensity = 0;
    double WindingHeight = 0;
    double LvOuterDiameter = 0;
    double LvHvGap = 0;
    double HvHvGap = 0;
};

THvFromEarlier HvFromEarlier(const TDesign& design)
{
    const TLvWindingStage& lv = *design.LvWinding;
    THvFromEarlier from{.LvTurns = lv.Result.Turns,
                        .TurnVoltage = lv.Result.TurnVoltage,
                        .MeanCurrentDensity = lv.Input.MeanCurrentDensity,
                        .LvCurrentDensity = lv.Result.CurrentDensity,
                        .WindingHeight = lv.Result.Height,
                        .LvOuterDiameter = lv.Result.OuterDiameter};
    if (design.MainDimensions) {
        from.LvHvGap = design.MainDimensions->Input.LvHvGap;
        from.HvHvGap = design.MainDimensions->Input.HvHvGap;
    }
    return from;
}

// T14's corner-radius rule; above the table its last row holds.
double CornerRadiusOf(double thickness, const TReferenceTables& tables)
{
    const TTableRow row = LookUpRow(tables, "T14", {{{"Thickness", thickness}}, {}});
    return TableEntryOf(RowField(row, "CornerRadius")).Default;
}

// A strip laid on edge (b < a) takes the radius of its thinner side, and a corner is never
// rounded beyond half that side; the designer's radius stands as given, for the stage to judge.
double StripRadiusOf(double a, double b, double given, const TReferenceTables& tables)
{
    if (given > 0)
        return given;
    const double thinner = std::min(a, b);
    return std::min(CornerRadiusOf(thinner, tables), thinner / 2);
}

// A conductor's size or count of parallels: its default is the first candidate's.
void AddConductorValue(TValueList& list, const TNaming& naming, double first, const TRange& range,
                       const TReferenceTables& tables, std::string_view table)
{
    const json& node = TableNode(tables, table);
    list.Add(naming, {first, range}, std::string(table),
             std::string(table) + ": " + node.value("source", "") +
                 "; по умолчанию первый из подходящих проводов (0 — ни один не подходит)",
             *ValueNamed(ConfidenceNames, node.value("confidence", "Low")));
}

// The first conductor candidate for the values so far; none where the input is impossible, and
// the stage itself then says what is wrong.
std::optional<TRectangularCandidate> FirstRectangular(const TDesign& design, const std::vector<TTableValue>& values,
                                                      const TReferenceTables& tables)
{
    try {
        return BestRectangular(LvConductorSearch(LvWindingInputOf(design, values, tables)));
    } catch (const EDesignError&) {
        return std::nullopt;
    }
}

// The designer's corner radius of a rectangular conductor; 0 takes T14's by the thinner side.
void AddRadiusValue(TValueList& list, const std::string& key, const std::string& w, const TReferenceTables& tables)
{
    const std::string name = "Радиус закругления провода " + w + " (0 — по таблице T14 для меньшей стороны)";
    const json& node = TableNode(tables, "T14");
    list.Add({key.c_str(), "r", name.c_str(), Units::Millimetre}, {0, {}}, "T14",
             "T14: " + node.value("source", "") + "; не больше половины меньшей стороны провода",
             *ValueNamed(ConfidenceNames, node.value("confidence", "Low")));
}

TWindingKind LvKindOf(double value)
{
    switch (RequireWhole(value, "тип обмотки НН", 0, 4)) {
    case 1:
        return TWindingKind::RoundLayer;
    case 2:
        return TWindingKind::Disc;
    case 3:
        return TWindingKind::Helical;
    case 4:
        return TWindingKind::Foil;
    default:
        return TWindingKind::Cylindrical;
    }
}

TWindingKind HvKindOf(double value)
{
    return RequireWhole(value, "тип обмотки ВН", 0, 1) == 1 ? TWindingKind::Disc : TWindingKind::RoundLayer;
}

TCoilSplit CoilSplitOf(double value, const char* what)
{
    switch (RequireWhole(value, what, 0, 2)) {
    case 1:
        return TCoilSplit::One;
    case 2:
        return TCoilSplit::Two;
    default:
        return TCoilSplit::ByLayers;
    }
}

std::vector<TRoundWire> PaperWiresOf(const TReferenceTables& tables, double insulation)
{
    std::vector<TRoundWire> wires;
    for (const double d : tables.RoundWireDiameters())
        wires.push_back({d, d + insulation});
    return wires;
}


// The round-wire winding's choices that both windings share: the paper between the layers, the
// coils and the channel between them.
void FillRoundLayer(TRoundLayerInput& round, const std::vector<TTableValue>& values, const TReferenceTables& tables,
                    const char* sheets, const char* coils, const char* channel)
{
    round.MaxParallel = int(Number(tables, "T15", "MaxParallel"));
    round.MaxLayers = int(Number(tables, "RoundLayerChoices", "MaxLayers"));
    round.MinSectionShare = Number(tables, "T15", "MinSectionShare");
    round.SheetThickness = Number(tables, "T20", "SheetThickness");
    round.Interlayer = tables.InterlayerRows();
    round.InterlayerSheets = RequireWhole(ValueOf(values, sheets), "число листов междуслойной изоляции", 0, 1000);
    round.Coils = CoilSplitOf(ValueOf(values, coils), "число катушек обмотки");
    round.CoilChannel = ValueOf(values, channel);
}

// The disc winding's choices, by the keys of its winding («1» or «2»).
void FillDisc(TDiscWindingInput& disc, const std::vector<TTableValue>& values, const TReferenceTables& tables,
              const std::string& index, const std::string& insulation)
{
    const auto value = [&](const std::string& key) { return ValueOf(values, key); };
    disc.Wires = tables.RectangularWires();
    disc.Insulation = value(insulation);
    disc.MaxRadial = int(Number(tables, "DiscChoices", "MaxRadial"));
    disc.MinPhaseCurrent = Number(tables, "DiscChoices", "MinPhaseCurrent");
    disc.MinPower = Number(tables, "DiscChoices", "MinPower");
    disc.MinLineVoltage = Number(tables, "DiscChoices", "MinLineVoltage");
    disc.Channel = value("hk" + index);
    disc.Shrinkage = value("ku" + index);
    const TTableValue* a = FindValue(values, "aw" + index);
    if (a && a->Value != 0) {
        RequirePositive(a->Value, "толщина провода a");
        const double b = value("bw" + index);
        disc.Conductor = {a->Value, b, StripRadiusOf(a->Value, b, value("rw" + index), tables),
                          RequireWhole(value("nax" + index), "число проводов по высоте катушки nос", 1, 4),
                          RequireWhole(value("nrad" + index), "число параллельных проводов nрад", 1, 16)};
    }
}

void FillHelical(THelicalWindingInput& helical, const std::vector<TTableValue>& values, const TReferenceTables& tables)
{
    const auto value = [&](std::string_view key) { return ValueOf(values, key); };
    helical.Wires = tables.RectangularWires();
    helical.Insulation = value("ins1");
    helical.Channel = value("hk1");
    helical.Shrinkage = value("ku1");
    helical.PassAllowance = value("dp1");
    helical.Channels = RequireWhole(value("ch1"), "радиальные каналы винтовой обмотки", 0, 1) == 1;
    helical.RadialCount = {Number(tables, "HelicalChoices", "MinRadial"), Number(tables, "HelicalChoices", "MaxRadial")};
    helical.MaxUntransposed = int(Number(tables, "HelicalChoices", "MaxUntransposed"));
    helical.MinCurrent = Number(tables, "HelicalChoices", "MinCurrent");
    helical.MinPower = Number(tables, "HelicalChoices", "MinPower");
    if (const TTableValue* passes = FindValue(values, "nx1"))
        helical.Passes = RequireWhole(passes->Value, "число ходов винтовой обмотки nх", 1, 4);  // 3: refused there
    const TTableValue* a = FindValue(values, "aw1");
    if (a && a->Value != 0) {
        RequirePositive(a->Value, "толщина провода НН a");
        const double b = value("bw1");
        const TTableValue* r = FindValue(values, "rw1");
        helical.Conductor = {a->Value, b, StripRadiusOf(a->Value, b, r ? r->Value : 0, tables),
                             RequireWhole(value("nax1"), "число проводов хода НН по высоте nос", 1, 2),
                             RequireWhole(value("nrad1"), "число проводов хода НН по радиусу nрад", 1, 64)};
        if (helical.Passes == 0)
            helical.Passes = 1;
    }
}

void FillFoil(TFoilWindingInput& foil, const std::vector<TTableValue>& values, const TReferenceTables& tables)
{
    const auto value = [&](std::string_view key) { return ValueOf(values, key); };
    foil.Thicknesses = Numbers(tables, "FoilChoices", "Thicknesses");
    foil.EdgeMargin = value("edge1");
    foil.TurnInsulation = value("dmv1");
    foil.TurnsPerDuct = RequireWhole(value("wduct1"), "витков ленты на один осевой канал", 1, 10000);
    foil.DuctWidth = value("aduct1");
    foil.CoolingShare = value("kf1");
    if (const TTableValue* t = FindValue(values, "tf1"))
        foil.Thickness = t->Value;
}

// The round-wire winding's choices of the paper and the coils, by the keys of its winding.
void AddRoundLayerValues(TValueList& list, const std::string& index)
{
    const std::string sheets = "sheets" + index, coils = "coils" + index;
    const std::string w = index == "1" ? "НН" : "ВН";
    const std::string sheetsName = "Листов кабельной бумаги между слоями " + w + " (0 — по напряжению Uмсл)";
    const std::string coilsName = "Катушек обмотки " + w + ": 0 — две от четырех слоев, 1 — одна, 2 — две";
    if (!FindValue(list.Values(), sheets))
        list.Add({sheets.c_str(), "nмсл", sheetsName.c_str()}, {0, {}}, "T20",
                 "T20: по умолчанию по напряжению между слоями", TConfidence::Medium);
    list.Add({coils.c_str(), "nкат", coilsName.c_str()}, {0, {0, 2}}, "",
             "Метод расчета обмоток других типов, W1: две катушки с осевым каналом от четырех слоев, не сверено",
             TConfidence::Low);
}

// The round wire and its parallels: the defaults are the first candidate's.
void AddRoundWireValues(TValueList& list, const std::string& index, const TRoundCandidate& first,
                        const std::vector<TRoundWire>& wires, const TReferenceTables& tables)
{
    const std::string dw = "dw" + index, nv = "nv" + index;
    const std::string w = index == "1" ? "НН" : "ВН";
    const std::string dName = "Диаметр провода " + w + " без изоляции";
    const std::string nName = "Число параллельных проводов " + w;
    const std::string table = wires.empty() || wires.front().Diameter >= 0.00118 ? "T15" : "WT1";
    AddConductorValue(list, {dw.c_str(), "d", dName.c_str(), Units::Millimetre}, first.Diameter,
                      {wires.empty() ? 0 : wires.front().Diameter, wires.empty() ? 0 : wires.back().Diameter}, tables,
                      table);
    AddConductorValue(list, {nv.c_str(), "nв", nName.c_str()}, first.ParallelCount,
                      {1, Number(tables, "T15", "MaxParallel")}, tables, table);
}

// The disc winding's own values: its channel, the spacers' shrinkage and the conductor, whose
// defaults are the first candidate's.
template <class Candidates>
void AddDiscValues(TValueList& list, const TTableRow& choices, const std::string& index, Candidates candidates,
                   const TReferenceTables& tables)
{
    const std::string w = index == "1" ? "НН" : "ВН";
    const std::string hk = "hk" + index, ku = "ku" + index;
    list.FromRow({hk.c_str(), "hк", "Радиальный канал между катушками", Units::Millimetre}, choices, "Channel");
    list.FromRow({ku.c_str(), "kу", "Коэффициент усадки прокладок"}, choices, "Shrinkage");
    const std::optional<TDiscLayout> first = candidates(list.Values());
    const TRectangularWireTable& wires = tables.RectangularWires();
    const TRectangularConductor c = first ? first->Conductor : TRectangularConductor{};
    const std::string aw = "aw" + index, bw = "bw" + index, rw = "rw" + index, nax = "nax" + index,
                      nrad = "nrad" + index;
    const std::string aName = "Толщина провода " + w + " (радиальный размер без изоляции)";
    const std::string bName = "Ширина провода " + w + " (осевой размер без изоляции)";
    const std::string naxName = "Число проводов " + w + " по высоте катушки";
    const std::string nradName = "Число параллельных проводов " + w + " в витке по радиусу";
    AddConductorValue(list, {aw.c_str(), "a", aName.c_str(), Units::Millimetre}, c.Thickness,
                      {wires.Thicknesses.front().Thickness, wires.Thicknesses.back().Thickness}, tables, "T14");
    AddConductorValue(list, {bw.c_str(), "b", bName.c_str(), Units::Millimetre}, c.Width, {wires.Widths.front(), wires.Widths.back()},
                      tables, "T14");
    AddConductorValue(list, {nax.c_str(), "nос", naxName.c_str()}, first ? c.AxialCount : 0, {1, 2}, tables, "T14");
    AddConductorValue(list, {nrad.c_str(), "nрад", nradName.c_str()}, c.RadialCount, {1, 4}, tables, "T14");
    AddRadiusValue(list, rw, w, tables);
}

std::optional<THelicalLayout> FirstHelical(const TDesign& design, const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables)
{
    try {
        const std::vector<THelicalLayout> candidates = LvHelicalCandidates(LvWindingInputOf(design, values, tables));
        if (!candidates.empty())
            return candidates.front();
    } catch (const EDesignError&) {
    }
    return std::nullopt;
}

// The helical winding's own values: its channels, the passes and the conductor, whose defaults
// are the first candidate's.
void AddHelicalValues(TValueList& list, const TDesign& design, const TReferenceTables& tables)
{
    const TTableRow choices = LookUpRow(tables, "HelicalChoices", {});
    list.FromRow({"hk1", "hк", "Радиальный канал между ходами винтовой обмотки", Units::Millimetre}, choices, "Channel");
    list.FromRow({"ku1", "kу", "Коэффициент усадки прокладок"}, choices, "Shrinkage");
    list.FromRow({"dp1", "Δп", "Припуск на шаг винта и транспозиции, ходов"}, choices, "PassAllowance");
    list.FromRow({"ch1", "каналы", "Радиальные каналы между ходами: 1 — между всеми, 0 — нет"}, choices, "Channels");
    const std::optional<THelicalLayout> rule = FirstHelical(design, list.Values(), tables);
    const json& node = TableNode(tables, "HelicalChoices");
    list.Add({"nx1", "nх", "Число ходов винтовой обмотки: 1, 2 или 4 (по умолчанию первое, при котором провод подходит)"},
             {double(rule ? rule->Passes : 1), {1, 4}}, "HelicalChoices",
             "W2: одноходовая, если провод подходит, иначе двух- или четырехходовая; " + node.value("source", ""),
             TConfidence::Low);
    const std::optional<THelicalLayout> first = FirstHelical(design, list.Values(), tables);
    const TRectangularWireTable& wires = tables.RectangularWires();
    const TRectangularConductor c = first ? first->Conductor : TRectangularConductor{};
    AddConductorValue(list, {"aw1", "a", "Толщина провода НН (радиальный размер без изоляции)", Units::Millimetre}, c.Thickness,
                      {wires.Thicknesses.front().Thickness, wires.Thicknesses.back().Thickness}, tables, "T14");
    AddConductorValue(list, {"bw1", "b", "Ширина провода НН (осевой размер без изоляции)", Units::Millimetre}, c.Width,
                      {wires.Widths.front(), wires.Widths.back()}, tables, "T14");
    AddConductorValue(list, {"nax1", "nос", "Число проводов хода НН по высоте"}, c.AxialCount, {1, 2}, tables,
                      "T14");
    AddConductorValue(list, {"nrad1", "nрад", "Число проводов хода НН по радиусу"}, c.RadialCount,
                      {Number(tables, "HelicalChoices", "MinRadial"), Number(tables, "HelicalChoices", "MaxRadial")},
                      tables, "T14");
    AddRadiusValue(list, "rw1", "НН", tables);
}

// The foil winding's values: the strip, whose default is the thinnest that carries the
// current, its margins and insulation, the ducts.
void AddFoilValues(TValueList& list, const TDesign& design, const TReferenceTables& tables)
{
    const TTableRow choices = LookUpRow(tables, "FoilChoices", {});
    list.FromRow({"edge1", "Δкр", "Закраина ленты у каждого торца", Units::Millimetre}, choices, "EdgeMargin");
    list.FromRow({"dmv1", "δмв", "Изоляция между витками ленты", Units::Millimetre}, choices, "TurnInsulation");
    list.FromRow({"wduct1", "wк", "Витков ленты на один осевой канал"}, choices, "TurnsPerDuct");
    list.FromRow({"aduct1", "aк", "Ширина осевого канала", Units::Millimetre}, choices, "DuctWidth");
    list.FromRow({"kf1", "k", "Доля охлаждаемой поверхности фольговой обмотки"}, choices, "CoolingShare");
    double strip = 0;
    try {
        TLvWindingInput in = LvWindingInputOf(design, list.Values(), tables);
        in.Foil.Thickness = 0;
        strip = CalcLvWinding(in).Foil->Thickness;
    } catch (const EDesignError&) {
    }
    const std::vector<double> strips = Numbers(tables, "FoilChoices", "Thicknesses");
    const json& node = TableNode(tables, "FoilChoices");
    list.Add({"tf1", "t", "Толщина ленты НН", Units::Millimetre}, {strip, {strips.front(), strips.back()}}, "FoilChoices",
             "FoilChoices: " + node.value("source", "") +
                 "; по умолчанию самая тонкая лента списка не тоньше 0,97·t′ (0 — ни одна не подходит)",
             TConfidence::Low);
}

} // namespace

TRectangularWireTable RectangularWiresOf(const TReferenceTables& tables)
{
    TRectangularWireTable wires;
    for (const double a : Numbers(tables, "T14", "Thicknesses"))
        wires.Thicknesses.push_back({a, CornerRadiusOf(a, tables)});
    wires.Widths = Numbers(tables, "T14", "Widths");
    wires.MaxAxial = int(Number(tables, "T14", "MaxAxial"));
    wires.MaxRadial = int(Number(tables, "T14", "MaxRadial"));
    return wires;
}

std::vector<double> RoundWireDiametersOf(const TReferenceTables& tables)
{
    return Numbers(tables, "T15", "Diameters");
}

std::vector<TRoundWire> EnamelWiresOf(const TReferenceTables& tables)
{
    const std::vector<double> d = Numbers(tables, "WT1", "Diameters");
    const std::vector<double> insulated = Numbers(tables, "WT1", "InsulatedDiameters");
    std::vector<TRoundWire> wires;
    for (std::size_t i = 0; i < d.size() && i < insulated.size(); ++i)
        wires.push_back({d[i], insulated[i]});
    return wires;
}

std::vector<TInterlayerRow> InterlayerRowsOf(const TReferenceTables& tables)
{
    std::vector<TInterlayerRow> rows;
    for (const json& row : TableNode(tables, "T20").at("rows"))
        rows.push_back({row.at("upTo").get<double>(), row.at("Sheets").get<int>(), row.at("Overhang").get<double>()});
    return rows;
}

// Bound by name, so that a field added to what a stage takes cannot be left out of its key.
std::vector<double> LvWindingValuesEarlier(const TDesign& design)
{
    RequireStage(design, TStage::MainDimensions, design.MainDimensions.has_value(), "основные размеры (второй этап)");
    const auto [uw, section, induction, maxInduction, height, diameter, gap, density] = LvFromMain(*design.MainDimensions);
    return {uw, section, induction, maxInduction, height, diameter, gap, density};
}

std::vector<double> HvWindingValuesEarlier(const TDesign& design)
{
    RequireStage(design, TStage::LvWinding, design.LvWinding.has_value(), "обмотку НН (третий этап)");
    const auto [turns, uw, mean, density, height, outer, lvHv, hvHv] = HvFromEarlier(design);
    return {double(turns), uw, mean, density, height, outer, lvHv, hvHv};
}

double LvKindValue(TWindingKind kind)
{
    switch (kind) {
    case TWindingKind::RoundLayer:
        return 1;
    case TWindingKind::Disc:
        return 2;
    case TWindingKind::Helical:
        return 3;
    case TWindingKind::Foil:
        return 4;
    case TWindingKind::Cylindrical:
        break;
    }
    return 0;
}

double HvKindValue(TWindingKind kind)
{
    return kind == TWindingKind::Disc ? 1 : 0;
}

std::vector<TWindingKind> UsualLvKinds(const TDesign& design, const TReferenceTables& tables)
{
    if (const std::optional<double> set = design.Overrides.Get(TStage::LvWinding, "type1"))
        return {LvKindOf(*set)};
    const TRating& rating = design.Rating;
    const TTableRow types = LookUpRow(tables, "T13", KeysOf(design, tables, 0));
    const double current = LvPhaseOf(rating).Current;
    const double power = rating.RatedPower;
    const auto number = [&](std::string_view table, std::string_view field) { return Number(tables, table, field); };
    std::vector<TWindingKind> kinds;
    if (power <= TableEntryOf(RowField(types, "LvMaxPower")).Default &&
        current <= TableEntryOf(RowField(types, "LvMaxTurnCurrent")).Default &&
        rating.LowVoltage <= TableEntryOf(RowField(types, "LvMaxLineVoltage")).Default)
        kinds.push_back(TWindingKind::Cylindrical);
    if (current <= TableEntryOf(RowField(types, "HvMaxPhaseCurrent")).Default)
        kinds.push_back(TWindingKind::RoundLayer);
    if (rating.LowVoltage >= 3 && power >= number("HelicalChoices", "MinPower"))
        kinds.push_back(TWindingKind::Disc);
    if (current >= number("HelicalChoices", "MinCurrent") && power >= number("HelicalChoices", "MinPower"))
        kinds.push_back(TWindingKind::Helical);
    if (rating.LowVoltage <= 1)
        kinds.push_back(TWindingKind::Foil);
    try {
        TDesign trial = design;
        ComputeStage(trial, TStage::MainDimensions, tables);
        const TWindingKind usual = LvKindOf(FindValue(LvWindingValues(trial, tables), "type1")->Default);
        if (std::find(kinds.begin(), kinds.end(), usual) == kinds.end())
            kinds.insert(kinds.begin(), usual);
    } catch (const EDesignError&) {
    }
    return kinds;
}

std::vector<TWindingKind> UsualHvKinds(const TDesign& design, const TReferenceTables& tables)
{
    if (const std::optional<double> set = design.Overrides.Get(TStage::HvWinding, "type2"))
        return {HvKindOf(*set)};
    const TRating& rating = design.Rating;
    const TTableRow types = LookUpRow(tables, "T13", KeysOf(design, tables, 0));
    const double current = HvPhaseOf(rating).Current;
    std::vector<TWindingKind> kinds;
    if (current <= TableEntryOf(RowField(types, "HvMaxPhaseCurrent")).Default &&
        rating.RatedPower <= TableEntryOf(RowField(types, "HvMaxPower")).Default)
        kinds.push_back(TWindingKind::RoundLayer);
    if (rating.RatedPower >= Number(tables, "HelicalChoices", "MinPower") && current >= MinDiscCurrent)
        kinds.push_back(TWindingKind::Disc);
    if (kinds.empty())
        kinds.push_back(current > TableEntryOf(RowField(types, "HvMaxPhaseCurrent")).Default ? TWindingKind::Disc
                                                                                             : TWindingKind::RoundLayer);
    return kinds;
}

std::vector<TTableValue> LvWindingValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::MainDimensions, design.MainDimensions.has_value(), "основные размеры (второй этап)");
    const TRowKeys keys = KeysOf(design, tables, LvFromMain(*design.MainDimensions).WindingHeight);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };

    TValueList list(design, TStage::LvWinding);
    list.FromRow({"nsl1", "nсл1", "Число слоев обмотки НН"}, row("WindingChoices"), "LvLayers");
    list.FromRow({"ins1", "2δ", "Изоляция провода НН на две стороны", Units::Millimetre}, row("T14"), "Insulation");
    const TTableRow channels = row("T21");
    list.FromRow({"a11", "a11", "Масляный канал между слоями обмотки НН (0 — без канала)", Units::Millimetre}, channels, "Channel");
    list.FromRow({"dsl1", "δмсл1", "Изоляция между слоями обмотки НН без канала", Units::Millimetre}, channels, "LvInterlayer");
    const TTableRow choices = row("WindingChoices");
    list.FromRow({"k1", "k", "Доля охлаждаемой поверхности обмотки НН"}, choices, "CoolingShare");
    list.FromRow({"dl1", "Δl", "Припуск на высоту обмотки НН", Units::Millimetre}, choices, "HeightAllowance");
    list.FromRow({"gamma", "γ", "Плотность металла обмоток", Units::Density}, row("T16"), "Density");
    const TTableRow types = row("T13");
    list.FromRow({"S1max", "S макс", "Наибольшая мощность для цилиндрической обмотки НН", Units::KiloVoltAmpere}, types, "LvMaxPower");
    list.FromRow({"I1max", "Iв макс", "Наибольший ток витка цилиндрической обмотки НН", Units::Ampere}, types, "LvMaxTurnCurrent");
    list.FromRow({"P1min", "П1 мин", "Наименьшее сечение витка цилиндрической обмотки НН", Units::SquareMillimetre}, types, "LvMinTurnSection");
    list.FromRow({"U1max", "U НН макс", "Наибольшее напряжение цилиндрической обмотки НН", Units::Kilovolt}, types, "LvMaxLineVoltage");

    // The first candidate is the default conductor. Where the table's number of layers leaves
    // none (one layer of a small unit gives too low a turn), the other number is the default.
    std::optional<TRectangularCandidate> first = FirstRectangular(design, list.Values(), tables);
    const TTableValue layers = *FindValue(list.Values(), "nsl1");
    if (!first && !layers.Overridden && (layers.Default == 1 || layers.Default == 2)) {
        std::vector<TTableValue> other = list.Values();
        for (TTableValue& value : other)
            if (value.Key == "nsl1")
                value.Value = 3 - layers.Default;
        first = FirstRectangular(design, other, tables);
        if (first)
            list.Reconsider("nsl1", 3 - layers.Default,
                            layers.Default == 1 ? "в один слой ни один провод таблицы T14 не подходит, взяты два"
                                                : "в два слоя ни один провод таблицы T14 не подходит, взят один");
    }
    // The type: a disc winding for an LV of 3 kV and more in the larger units; round wire where
    // no rectangular conductor gives enough turns in a layer (small units); else rectangular.
    const TRating& rating = design.Rating;
    const bool large = LvPhaseOf(rating).Current > list.Value("I1max") || rating.RatedPower > list.Value("S1max");
    const double usual = rating.LowVoltage >= 3 && rating.RatedPower >= 630 ? 2 : large ? 3 : first ? 0 : 1;
    const json& kinds = TableNode(tables, "T13");
    list.Add({"type1", "тип НН",
              "Тип обмотки НН: 0 — цилиндрическая из прямоугольного провода, 1 — многослойная цилиндрическая "
              "из круглого провода, 2 — непрерывная катушечная, 3 — винтовая, 4 — фольговая"},
             {usual, {0, 4}}, "T13",
             "T13: " + kinds.value("source", "") +
                 "; по умолчанию катушечная для НН от 3 кВ и 630 кВА, винтовая при токе или мощности выше "
                 "цилиндрической, круглый провод, если прямоугольный не подходит",
             TConfidence::Low);
    switch (LvKindOf(list.Value("type1"))) {
    case TWindingKind::Cylindrical: {
        const TRectangularWireTable& wires = tables.RectangularWires();
        const TRectangularConductor c = first ? first->Conductor : TRectangularConductor{};
        AddConductorValue(list, {"aw1", "a", "Толщина провода НН (радиальный размер без изоляции)", Units::Millimetre}, c.Thickness,
                          {wires.Thicknesses.front().Thickness, wires.Thicknesses.back().Thickness}, tables, "T14");
        AddConductorValue(list, {"bw1", "b", "Ширина провода НН (осевой размер без изоляции)", Units::Millimetre}, c.Width,
                          {wires.Widths.front(), wires.Widths.back()}, tables, "T14");
        AddConductorValue(list, {"nax1", "nос", "Число параллельных проводов НН по высоте витка"}, c.AxialCount,
                          {1, double(wires.MaxAxial)}, tables, "T14");
        AddConductorValue(list, {"nrad1", "nрад", "Число параллельных проводов НН по радиусу"}, c.RadialCount,
                          {1, double(wires.MaxRadial)}, tables, "T14");
        AddRadiusValue(list, "rw1", "НН", tables);
        break;
    }
    case TWindingKind::RoundLayer: {
        list.FromRow({"ins1r", "2δ", "Изоляция круглого провода НН на две стороны", Units::Millimetre}, row("T15"), "Insulation");
        AddRoundLayerValues(list, "1");
        TRoundCandidate round{0, 0, 0};
        try {
            const std::vector<TRoundCandidate> candidates =
                RoundCandidates(LvRoundWireSearch(LvWindingInputOf(design, list.Values(), tables)));
            if (!candidates.empty())
                round = candidates.front();
        } catch (const EDesignError&) {
        }
        AddRoundWireValues(list, "1", round, PaperWiresOf(tables, 0), tables);
        break;
    }
    case TWindingKind::Disc:
        AddDiscValues(list, row("DiscChoices"), "1",
                      [&](const std::vector<TTableValue>& values) -> std::optional<TDiscLayout> {
                          try {
                              const std::vector<TDiscLayout> candidates =
                                  LvDiscCandidates(LvWindingInputOf(design, values, tables));
                              if (!candidates.empty())
                                  return candidates.front();
                          } catch (const EDesignError&) {
                          }
                          return std::nullopt;
                      },
                      tables);
        break;
    case TWindingKind::Helical:
        AddHelicalValues(list, design, tables);
        break;
    case TWindingKind::Foil:
        AddFoilValues(list, design, tables);
        break;
    }
    return list.Take();
}

TLvWindingInput LvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables)
{
    RequireStage(design, TStage::MainDimensions, design.MainDimensions.has_value(), "основные размеры (второй этап)");
    const TRating& rating = design.Rating;
    const TLvFromMain main = LvFromMain(*design.MainDimensions);
    TValueReader value(values, "расчета обмоток");

    TLvWindingInput in;
    const TWindingPhase phase = LvPhaseOf(rating);
    in.PhaseVoltage = phase.Voltage;
    in.PhaseCurrent = phase.Current;
    in.RatedPower = rating.RatedPower;
    in.LineVoltage = rating.LowVoltage;
    in.LimbCount = rating.LimbCount;
    in.Frequency = rating.Frequency;
    in.Metal = rating.Metal;
    in.MetalDensity = value("gamma");
    in.TurnVoltage = main.TurnVoltage;
    in.LimbSection = main.LimbSection;
    in.LimbInduction = main.LimbInduction;
    in.MaxInduction = main.MaxInduction;
    in.WindingHeight = main.WindingHeight;
    in.LimbDiameter = main.LimbDiameter;
    in.LimbToLvGap = main.LimbToLvGap;
    in.MeanCurrentDensity = main.MeanCurrentDensity;

    in.Layers = RequireWhole(value("nsl1"), "число слоев обмотки НН nсл1", 1, 2);
    in.Insulation = value("ins1");
    in.LayerChannel = value("a11");
    in.InterlayerInsulation = value("dsl1");
    in.CoolingShare = value("k1");
    in.HeightAllowance = value("dl1");
    in.Wires = tables.RectangularWires();
    in.MaxPower = value("S1max");
    in.MaxTurnCurrent = value("I1max");
    in.MinTurnSection = value("P1min");
    in.MaxLineVoltage = value("U1max");

    if (const TTableValue* type = FindValue(values, "type1"))
        in.Kind = LvKindOf(type->Value);
    switch (in.Kind) {
    case TWindingKind::Cylindrical:
        if (const TTableValue* a = FindValue(values, "aw1"); a && a->Value != 0) {
            RequirePositive(a->Value, "толщина провода НН a");
            const double b = value("bw1");
            const TTableValue* r = FindValue(values, "rw1");
            in.Conductor = {a->Value, b, StripRadiusOf(a->Value, b, r ? r->Value : 0, tables),
                            RequireWhole(value("nax1"), "число параллельных проводов НН по высоте nос", 1, 1000),
                            RequireWhole(value("nrad1"), "число параллельных проводов НН по радиусу nрад", 1, 1000)};
        }
        break;
    case TWindingKind::RoundLayer:
        in.Round.Wires = PaperWiresOf(tables, value("ins1r"));
        FillRoundLayer(in.Round, values, tables, "sheets1", "coils1", "a11");
        if (const TTableValue* d = FindValue(values, "dw1"); d && d->Value != 0) {
            RequirePositive(d->Value, "диаметр провода НН d");
            in.Round.WireDiameter = d->Value;
            in.Round.ParallelWires = RequireWhole(value("nv1"), "число параллельных проводов НН nв1", 1, 1000);
            in.Round.InsulatedDiameter = d->Value + value("ins1r");
        }
        break;
    case TWindingKind::Disc:
        FillDisc(in.Disc, values, tables, "1", "ins1");
        in.Disc.Tolerance = in.ConductorTolerance;
        break;
    case TWindingKind::Helical:
        FillHelical(in.Helical, values, tables);
        in.Helical.Tolerance = in.ConductorTolerance;
        in.Helical.Ratio = in.ConductorRatio;
        break;
    case TWindingKind::Foil:
        FillFoil(in.Foil, values, tables);
        break;
    }
    return in;
}

std::vector<TTableValue> HvWindingValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::LvWinding, design.LvWinding.has_value(), "обмотку НН (третий этап)");
    const TRowKeys keys = KeysOf(design, tables, HvFromEarlier(design).WindingHeight);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };

    TValueList list(design, TStage::HvWinding);
    // The round wire's insulation and the build of its layers and coils; a disc HV keeps them for
    // a change back.
    constexpr TKinds roundWire = Only({TWindingKind::RoundLayer});
    list.FromRow({"ins2", "2δ", "Изоляция провода ВН на две стороны", Units::Millimetre, roundWire}, row("T15"),
                 "Insulation");
    list.FromRow({"a22c", "a22′", "Масляный канал между катушками обмотки ВН", Units::Millimetre, roundWire},
                 row("T21"), "Channel");
    list.Add({"nsl2in", "nсл2′", "Число слоев внутренней катушки ВН (0 — треть слоев)", Units::None, roundWire},
             {0, {}}, "",
             "Метод расчета: внутренняя катушка — max(1, floor(nсл2/3)) слоев, остальные — наружная; "
             "все слои — одна катушка без канала",
             TConfidence::Medium);
    const TTableRow choices = row("WindingChoices");
    list.FromRow({"screen2", "δэ", "Электростатический экран обмотки ВН", Units::Millimetre}, choices, "ScreenThickness");
    list.FromRow({"k2", "k", "Доля охлаждаемой поверхности обмотки ВН"}, choices, "CoolingShare");
    list.FromRow({"gamma", "γ", "Плотность металла обмоток", Units::Density}, row("T16"), "Density");
    const TTableRow paper = LookUpRow(tables, "T20", {{{"InterlayerVoltage", 0}}, {}});
    list.Add({"sheets2", "nмсл", "Листов кабельной бумаги между слоями ВН (0 — по напряжению Uмсл)", Units::None,
              roundWire},
             {0, {}},
             "T20", "T20: " + paper.Path.front()->value("source", "") + "; по умолчанию по таблице",
             *ValueNamed(ConfidenceNames, paper.Path.front()->value("confidence", "Low")));
    list.Add({"tapNearest", "wр", "Округление витков ступени: 0 — вверх, 1 — до ближайшего"}, {0, {0, 1}}, "",
             "Метод расчета: витки ступени регулирования округляются вверх, как в известных расчетах",
             TConfidence::Medium);
    const TTableRow types = row("T13");
    list.FromRow({"S2max", "S макс", "Наибольшая мощность для многослойной обмотки ВН", Units::KiloVoltAmpere}, types, "HvMaxPower");
    list.FromRow({"I2max", "Iф2 макс", "Наибольший фазный ток многослойной обмотки ВН", Units::Ampere}, types, "HvMaxPhaseCurrent");
    list.FromRow({"U2max", "Uкл макс", "Наибольший класс напряжения многослойной обмотки ВН", Units::Kilovolt}, types, "HvMaxVoltageClass");

    // The type: round wire as the method's stage 4, but a disc winding for large currents and
    // units, and where the round wire fits no layer or its layers' voltage leaves the paper table.
    const double current = HvPhaseOf(design.Rating).Current;
    // Judged on the round-wire winding's own defaults, so that a designer's value of it that no
    // winding can have is refused by the stage rather than taken for another type.
    std::vector<TTableValue> trial = list.Values();
    for (TTableValue& value : trial)
        if (value.Key == "nsl2in" || value.Key == "sheets2")
            value.Value = value.Default;
    bool roundFits = false;
    try {
        const THvWindingResult round = CalcHvWinding(HvWindingInputOf(design, trial, tables));
        roundFits = std::none_of(round.Checks.begin(), round.Checks.end(), [](const TCheck& check) {
            return check.Key == "Umsl" && check.Level != TCheckLevel::Passed;
        });
    } catch (const EDesignError&) {
    }
    const double usual = current > list.Value("I2max") || design.Rating.RatedPower > list.Value("S2max") || !roundFits;
    const json& kinds = TableNode(tables, "T13");
    list.Add({"type2", "тип ВН",
              "Тип обмотки ВН: 0 — многослойная цилиндрическая из круглого провода, 1 — непрерывная катушечная"},
             {usual, {0, 1}}, "T13",
             "T13: " + kinds.value("source", "") +
                 "; по умолчанию катушечная при токе или мощности выше многослойной обмотки или если круглый провод "
                 "не подходит",
             TConfidence::Low);
    if (HvKindOf(list.Value("type2")) == TWindingKind::Disc) {
        const TTableRow disc = row("DiscChoices");
        list.FromRow({"ins2d", "2δ", "Изоляция прямоугольного провода ВН на две стороны", Units::Millimetre}, row("T14"), "Insulation");
        list.FromRow({"hkr2", "hк.р", "Канал в месте разрыва обмотки ВН у ответвлений", Units::Millimetre}, disc, "BreakChannel");
        list.FromRow({"nus2", "n_ус", "Катушек ВН с усиленной изоляцией у линейного конца"}, disc, "ReinforcedDiscs");
        list.FromRow({"dus2", "2δус", "Усиленная изоляция провода этих катушек", Units::Millimetre}, disc, "ReinforcedInsulation");
        AddDiscValues(list, disc, "2",
                      [&](const std::vector<TTableValue>& values) -> std::optional<TDiscLayout> {
                          try {
                              const std::vector<TDiscLayout> candidates =
                                  HvDiscCandidates(HvWindingInputOf(design, values, tables));
                              if (!candidates.empty())
                                  return candidates.front();
                          } catch (const EDesignError&) {
                          }
                          return std::nullopt;
                      },
                      tables);
        return list.Take();
    }
    list.Add({"wire2", "провод",
              "Провод ВН: 0 — эмалированный, если один провод до 1,12 мм дает сечение, иначе ПБ; 1 — ПБ; "
              "2 — эмалированный"},
             {0, {0, 2}}, "WT1", "Метод расчета обмоток других типов, W1: эмалированный провод ниже 1,18 мм",
             TConfidence::Medium);
    AddRoundLayerValues(list, "2");
    TRoundCandidate first{0, 0, 0};
    try {
        const std::vector<TRoundCandidate> candidates =
            RoundCandidates(HvConductorSearch(HvWindingInputOf(design, list.Values(), tables)));
        if (!candidates.empty())
            first = candidates.front();
    } catch (const EDesignError&) {
    }
    const THvWindingInput wires = HvWindingInputOf(design, list.Values(), tables);
    AddRoundWireValues(list, "2", first,
                       EnamelledWire(wires)
                           ? wires.EnamelWires
                           : PaperWiresOf(tables, 0),
                       tables);
    return list.Take();
}

THvWindingInput HvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables)
{
    RequireStage(design, TStage::LvWinding, design.LvWinding.has_value(), "обмотку НН (третий этап)");
    const TRating& rating = design.Rating;
    const THvFromEarlier earlier = HvFromEarlier(design);
    TValueReader value(values, "расчета обмоток");

    THvWindingInput in;
    const TWindingPhase phase = HvPhaseOf(rating);
    in.PhaseVoltage = phase.Voltage;
    in.PhaseCurrent = phase.Current;
    in.VoltageRatio = PhaseVoltageRatio(rating);
    in.RatedPower = rating.RatedPower;
    in.VoltageClass = VoltageClassOf(rating.HighVoltage, rating.VoltageClassHV, tables);
    in.LimbCount = rating.LimbCount;
    in.Metal = rating.Metal;
    in.MetalDensity = value("gamma");
    in.LvTurns = earlier.LvTurns;
    in.TurnVoltage = earlier.TurnVoltage;
    in.MeanCurrentDensity = earlier.MeanCurrentDensity;
    in.LvCurrentDensity = earlier.LvCurrentDensity;
    in.WindingHeight = earlier.WindingHeight;
    in.LvOuterDiameter = earlier.LvOuterDiameter;
    in.LvHvGap = earlier.LvHvGap;
    in.HvHvGap = earlier.HvHvGap;

    in.TapRange = rating.TapRange;
    in.TapStep = rating.TapStep;
    in.TapRounding = RequireWhole(value("tapNearest"), "округление витков ступени", 0, 1) == 1
                         ? TTapRounding::Nearest
                         : TTapRounding::Up;
    in.Insulation = value("ins2");
    in.Diameters = tables.RoundWireDiameters();
    in.MaxParallel = int(Number(tables, "T15", "MaxParallel"));
    in.MinSectionShare = Number(tables, "T15", "MinSectionShare");
    in.SheetThickness = Number(tables, "T20", "SheetThickness");
    in.Interlayer = tables.InterlayerRows();
    in.InnerCoilLayers = RequireWhole(value("nsl2in"), "число слоев внутренней катушки nсл2′", 0, 1000000);
    in.InterlayerSheets = RequireWhole(value("sheets2"), "число листов междуслойной изоляции", 0, 1000);
    in.CoilChannel = value("a22c");
    in.ScreenThickness = value("screen2");
    in.CoolingShare = value("k2");
    in.MaxPower = value("S2max");
    in.MaxPhaseCurrent = value("I2max");
    in.MaxVoltageClass = value("U2max");

    in.EnamelWires = tables.EnamelWires();
    if (const TTableValue* type = FindValue(values, "type2"))
        in.Kind = HvKindOf(type->Value);
    if (in.Kind == TWindingKind::Disc) {
        FillDisc(in.Disc, values, tables, "2", "ins2d");
        in.Disc.BreakChannel = value("hkr2");
        in.Disc.ReinforcedDiscs = RequireWhole(value("nus2"), "число катушек ВН с усиленной изоляцией", 0, 1000);
        in.Disc.ReinforcedInsulation = value("dus2");
        return in;
    }
    if (const TTableValue* wire = FindValue(values, "wire2")) {
        const int kind = RequireWhole(wire->Value, "провод ВН", 0, 2);
        in.WireKind = kind == 1 ? TRoundWireKind::Paper : kind == 2 ? TRoundWireKind::Enamel : TRoundWireKind::ByCurrent;
    }
    if (const TTableValue* coils = FindValue(values, "coils2"))
        in.Coils = CoilSplitOf(coils->Value, "число катушек обмотки ВН");
    const TTableValue* d = FindValue(values, "dw2");
    if (d && d->Value != 0) {
        RequirePositive(d->Value, "диаметр провода ВН d");
        in.WireDiameter = d->Value;
        in.ParallelWires = RequireWhole(value("nv2"), "число параллельных проводов ВН nв2", 1, 1000);
    }
    return in;
}
