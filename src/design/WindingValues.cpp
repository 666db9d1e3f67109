#include "WindingValues.h"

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

// T14's corner-radius rule; above the table its last row holds.
double CornerRadiusOf(double thickness, const TReferenceTables& tables)
{
    const TTableRow row = LookUpRow(tables, "T14", {{{"Thickness", thickness}}, {}});
    return TableEntryOf(RowField(row, "CornerRadius")).Default;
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
        const std::vector<TRectangularCandidate> candidates =
            RectangularCandidates(LvConductorSearch(LvWindingInputOf(design, values, tables)));
        if (!candidates.empty())
            return candidates.front();
    } catch (const EDesignError&) {
    }
    return std::nullopt;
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

std::vector<TInterlayerRow> InterlayerRowsOf(const TReferenceTables& tables)
{
    std::vector<TInterlayerRow> rows;
    for (const json& row : TableNode(tables, "T20").at("rows"))
        rows.push_back({row.at("upTo").get<double>(), row.at("Sheets").get<int>(), row.at("Overhang").get<double>()});
    return rows;
}

std::vector<TTableValue> LvWindingValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::MainDimensions, design.MainDimensions.has_value(), "основные размеры (второй этап)");
    const TRowKeys keys = KeysOf(design, tables, design.MainDimensions->Result.WindingHeight);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };

    TValueList list(design, TStage::LvWinding);
    list.FromRow({"nsl1", "nсл1", "Число слоев обмотки НН", ""}, row("WindingChoices"), "LvLayers");
    list.FromRow({"ins1", "2δ", "Изоляция провода НН на две стороны", "м"}, row("T14"), "Insulation");
    const TTableRow channels = row("T21");
    list.FromRow({"a11", "a11", "Масляный канал между слоями обмотки НН (0 — без канала)", "м"}, channels, "Channel");
    list.FromRow({"dsl1", "δмсл1", "Изоляция между слоями обмотки НН без канала", "м"}, channels, "LvInterlayer");
    const TTableRow choices = row("WindingChoices");
    list.FromRow({"k1", "k", "Доля охлаждаемой поверхности обмотки НН", ""}, choices, "CoolingShare");
    list.FromRow({"dl1", "Δl", "Припуск на высоту обмотки НН", "м"}, choices, "HeightAllowance");
    list.FromRow({"gamma", "γ", "Плотность металла обмоток", "кг/м³"}, row("T16"), "Density");
    const TTableRow types = row("T13");
    list.FromRow({"S1max", "S макс", "Наибольшая мощность для цилиндрической обмотки НН", "кВА"}, types, "LvMaxPower");
    list.FromRow({"I1max", "Iв макс", "Наибольший ток витка цилиндрической обмотки НН", "А"}, types, "LvMaxTurnCurrent");
    list.FromRow({"P1min", "П1 мин", "Наименьшее сечение витка цилиндрической обмотки НН", "м²"}, types, "LvMinTurnSection");
    list.FromRow({"U1max", "U НН макс", "Наибольшее напряжение цилиндрической обмотки НН", "кВ"}, types, "LvMaxLineVoltage");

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
    const TRectangularWireTable wires = RectangularWiresOf(tables);
    const TRectangularConductor c = first ? first->Conductor : TRectangularConductor{};
    AddConductorValue(list, {"aw1", "a", "Толщина провода НН (радиальный размер без изоляции)", "м"}, c.Thickness,
                      {wires.Thicknesses.front().Thickness, wires.Thicknesses.back().Thickness}, tables, "T14");
    AddConductorValue(list, {"bw1", "b", "Ширина провода НН (осевой размер без изоляции)", "м"}, c.Width,
                      {wires.Widths.front(), wires.Widths.back()}, tables, "T14");
    AddConductorValue(list, {"nax1", "n_ax", "Число параллельных проводов НН по высоте витка", ""}, c.AxialCount,
                      {1, double(wires.MaxAxial)}, tables, "T14");
    AddConductorValue(list, {"nrad1", "n_rad", "Число параллельных проводов НН по радиусу", ""}, c.RadialCount,
                      {1, double(wires.MaxRadial)}, tables, "T14");
    return list.Take();
}

TLvWindingInput LvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables)
{
    RequireStage(design, TStage::MainDimensions, design.MainDimensions.has_value(), "основные размеры (второй этап)");
    const TRating& rating = design.Rating;
    const TMainDimensionsStage& main = *design.MainDimensions;
    const auto value = [&](std::string_view key) { return ValueOf(values, key); };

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
    in.TurnVoltage = main.Result.TurnVoltage;
    in.LimbSection = main.Result.LimbSection;
    in.LimbInduction = main.Input.LimbInduction;
    if (const TTableValue* bc = FindValue(main.Values, "Bc"))
        in.MaxInduction = bc->Recommended.Max;
    in.WindingHeight = main.Result.WindingHeight;
    in.LimbDiameter = main.Result.NormalisedDiameter;
    in.LimbToLvGap = main.Input.LimbToLvGap;
    in.MeanCurrentDensity = main.Result.MeanCurrentDensity;

    in.Layers = RequireWhole(value("nsl1"), "число слоев обмотки НН nсл1", 1, 2);
    in.Insulation = value("ins1");
    in.LayerChannel = value("a11");
    in.InterlayerInsulation = value("dsl1");
    in.CoolingShare = value("k1");
    in.HeightAllowance = value("dl1");
    in.Wires = RectangularWiresOf(tables);
    in.MaxPower = value("S1max");
    in.MaxTurnCurrent = value("I1max");
    in.MinTurnSection = value("P1min");
    in.MaxLineVoltage = value("U1max");

    const TTableValue* a = FindValue(values, "aw1");
    if (a && a->Value != 0) {
        RequirePositive(a->Value, "толщина провода НН a");
        in.Conductor = {a->Value, value("bw1"), CornerRadiusOf(a->Value, tables),
                        RequireWhole(value("nax1"), "число параллельных проводов НН по высоте n_ax", 1, 1000),
                        RequireWhole(value("nrad1"), "число параллельных проводов НН по радиусу n_rad", 1, 1000)};
    }
    return in;
}

std::vector<TTableValue> HvWindingValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::LvWinding, design.LvWinding.has_value(), "обмотку НН (третий этап)");
    const TRowKeys keys = KeysOf(design, tables, design.LvWinding->Result.Height);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };

    TValueList list(design, TStage::HvWinding);
    list.FromRow({"ins2", "2δ", "Изоляция провода ВН на две стороны", "м"}, row("T15"), "Insulation");
    list.FromRow({"a22c", "a22′", "Масляный канал между катушками обмотки ВН", "м"}, row("T21"), "Channel");
    list.Add({"nsl2in", "nсл2′", "Число слоев внутренней катушки ВН (0 — треть слоев)", ""}, {0, {}}, "",
             "Метод расчета: внутренняя катушка — max(1, floor(nсл2/3)) слоев, остальные — наружная; "
             "все слои — одна катушка без канала",
             TConfidence::Medium);
    const TTableRow choices = row("WindingChoices");
    list.FromRow({"screen2", "δэ", "Электростатический экран обмотки ВН", "м"}, choices, "ScreenThickness");
    list.FromRow({"k2", "k", "Доля охлаждаемой поверхности обмотки ВН", ""}, choices, "CoolingShare");
    list.FromRow({"gamma", "γ", "Плотность металла обмоток", "кг/м³"}, row("T16"), "Density");
    const TTableRow paper = LookUpRow(tables, "T20", {{{"InterlayerVoltage", 0}}, {}});
    list.Add({"sheets2", "nмсл", "Листов кабельной бумаги между слоями ВН (0 — по напряжению Uмсл)", ""}, {0, {}},
             "T20", "T20: " + paper.Path.front()->value("source", "") + "; по умолчанию по таблице",
             *ValueNamed(ConfidenceNames, paper.Path.front()->value("confidence", "Low")));
    list.Add({"tapNearest", "wр", "Округление витков ступени: 0 — вверх, 1 — до ближайшего", ""}, {0, {0, 1}}, "",
             "Метод расчета: витки ступени регулирования округляются вверх, как в известных расчетах",
             TConfidence::Medium);
    const TTableRow types = row("T13");
    list.FromRow({"S2max", "S макс", "Наибольшая мощность для многослойной обмотки ВН", "кВА"}, types, "HvMaxPower");
    list.FromRow({"I2max", "Iф2 макс", "Наибольший фазный ток многослойной обмотки ВН", "А"}, types, "HvMaxPhaseCurrent");
    list.FromRow({"U2max", "Uкл макс", "Наибольший класс напряжения многослойной обмотки ВН", "кВ"}, types, "HvMaxVoltageClass");

    TRoundCandidate first{0, 0, 0};
    try {
        const std::vector<TRoundCandidate> candidates =
            RoundCandidates(HvConductorSearch(HvWindingInputOf(design, list.Values(), tables)));
        if (!candidates.empty())
            first = candidates.front();
    } catch (const EDesignError&) {
    }
    const std::vector<double> diameters = RoundWireDiametersOf(tables);
    AddConductorValue(list, {"dw2", "d", "Диаметр провода ВН без изоляции", "м"}, first.Diameter,
                      {diameters.front(), diameters.back()}, tables, "T15");
    AddConductorValue(list, {"nv2", "nв2", "Число параллельных проводов ВН", ""}, first.ParallelCount,
                      {1, Number(tables, "T15", "MaxParallel")}, tables, "T15");
    return list.Take();
}

THvWindingInput HvWindingInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables)
{
    RequireStage(design, TStage::LvWinding, design.LvWinding.has_value(), "обмотку НН (третий этап)");
    const TRating& rating = design.Rating;
    const TLvWindingStage& lv = *design.LvWinding;
    const auto value = [&](std::string_view key) { return ValueOf(values, key); };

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
    in.LvTurns = lv.Result.Turns;
    in.TurnVoltage = lv.Result.TurnVoltage;
    in.MeanCurrentDensity = lv.Input.MeanCurrentDensity;
    in.LvCurrentDensity = lv.Result.CurrentDensity;
    in.WindingHeight = lv.Result.Height;
    in.LvOuterDiameter = lv.Result.OuterDiameter;
    if (design.MainDimensions) {
        in.LvHvGap = design.MainDimensions->Input.LvHvGap;
        in.HvHvGap = design.MainDimensions->Input.HvHvGap;
    }

    in.TapRange = rating.TapRange;
    in.TapStep = rating.TapStep;
    in.TapRounding = RequireWhole(value("tapNearest"), "округление витков ступени", 0, 1) == 1
                         ? TTapRounding::Nearest
                         : TTapRounding::Up;
    in.Insulation = value("ins2");
    in.Diameters = RoundWireDiametersOf(tables);
    in.MaxParallel = int(Number(tables, "T15", "MaxParallel"));
    in.MinSectionShare = Number(tables, "T15", "MinSectionShare");
    in.SheetThickness = Number(tables, "T20", "SheetThickness");
    in.Interlayer = InterlayerRowsOf(tables);
    in.InnerCoilLayers = RequireWhole(value("nsl2in"), "число слоев внутренней катушки nсл2′", 0, 1000000);
    in.InterlayerSheets = RequireWhole(value("sheets2"), "число листов междуслойной изоляции", 0, 1000);
    in.CoilChannel = value("a22c");
    in.ScreenThickness = value("screen2");
    in.CoolingShare = value("k2");
    in.MaxPower = value("S2max");
    in.MaxPhaseCurrent = value("I2max");
    in.MaxVoltageClass = value("U2max");

    const TTableValue* d = FindValue(values, "dw2");
    if (d && d->Value != 0) {
        RequirePositive(d->Value, "диаметр провода ВН d");
        in.WireDiameter = d->Value;
        in.ParallelWires = RequireWhole(value("nv2"), "число параллельных проводов ВН nв2", 1, 1000);
    }
    return in;
}
