#include "ShortCircuitValues.h"

#include <string>
#include <string_view>

#include "CheckText.h"
#include "Design.h"
#include "DesignErrors.h"
#include "EnumNames.h"
#include "TableLookup.h"
#include "TableValueList.h"

namespace {

constexpr std::string_view LossesPurpose = "расчета потерь короткого замыкания";
constexpr std::string_view VoltagePurpose = "расчета напряжения короткого замыкания";

TRowKeys KeysOf(const TDesign& design, TConnection connection)
{
    return {{{"RatedPower", design.Rating.RatedPower}},
            {{"Metal", std::string(NameOf(MetalNames, design.Rating.Metal))},
             {"Connection", std::string(NameOf(ConnectionNames, connection))}}};
}

// What stage 5's values take from the earlier stages, and so the key they are kept by: the
// shape of each winding's conductor.
struct TLossesChosenBy {
    bool LvRound = false;
    bool HvRound = false;
};

TLossesChosenBy LossesChosenBy(const TDesign& design)
{
    RequireStage(design, TStage::HvWinding, design.HvWinding.has_value(), "обмотку ВН (четвертый этап)");
    return {design.LvWinding && design.LvWinding->Result.Eddy.Round, design.HvWinding->Result.Eddy.Round};
}

// Stage 6's: the height of a disc HV's tap zone, which its note on kq names (0: none).
double TapZoneOf(const TDesign& design)
{
    const auto& hv = design.HvWinding;
    return hv && hv->Result.Disc && hv->Result.Disc->TapZoneHeight > 0 ? hv->Result.Disc->TapZoneHeight : 0;
}

} // namespace

std::vector<double> ShortCircuitLossesValuesEarlier(const TDesign& design)
{
    const auto [lvRound, hvRound] = LossesChosenBy(design);
    return {double(lvRound), double(hvRound)};
}

std::vector<double> ShortCircuitVoltageValuesEarlier(const TDesign& design)
{
    return {TapZoneOf(design)};
}

std::vector<TTableValue> ShortCircuitLossesValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::HvWinding, design.HvWinding.has_value(), "обмотку ВН (четвертый этап)");
    const TRowKeys lv = KeysOf(design, design.Rating.ConnectionLV);
    const TRowKeys hv = KeysOf(design, design.Rating.ConnectionHV);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, lv); };

    TValueList list(design, TStage::ShortCircuitLosses);
    const TTableRow metal = row("T16");
    list.FromRow({"kP", "kP", "Постоянная основных потерь ρ/γ при 75 °C", Units::LossConstant}, metal, "LossConstant");
    list.FromRow({"gamma", "γ", "Плотность металла обмоток", Units::Density}, metal, "Density");
    const TTableRow eddy = row("T17");
    // The constant of each winding's conductor shape.
    const auto [lvRound, hvRound] = LossesChosenBy(design);
    list.FromRow({"Kad1", "K1",
                  lvRound ? "Постоянная добавочных потерь круглого провода НН"
                          : "Постоянная добавочных потерь прямоугольного провода НН",
                  Units::EddyConstant},
                 eddy, lvRound ? "Round" : "Rectangular");
    list.FromRow({"Kad2", "K2",
                  hvRound ? "Постоянная добавочных потерь круглого провода ВН"
                          : "Постоянная добавочных потерь прямоугольного провода ВН",
                  Units::EddyConstant},
                 eddy, hvRound ? "Round" : "Rectangular");
    const TTableRow choices = row("ScChoices");
    list.FromRow({"krd", "kр", "Коэффициент kр в коэффициенте заполнения βд"}, choices, "FieldCoefficient");
    list.FromRow({"lotv1", "lотв1/l1", "Длина отводов НН в высотах обмотки"}, row("T18"), "LeadLength");
    list.FromRow({"lotv2", "lотв2/l1", "Длина отводов ВН в высотах обмотки"}, LookUpRow(tables, "T18", hv),
                 "LeadLength");
    list.FromRow({"kb", "kб", "Коэффициент потерь в баке и конструкциях"}, row("T19"), "kb");
    const TTableRow tolerances = row("T31");
    list.FromRow({"dPk", "ΔPк", "Допуск потерь короткого замыкания в расчете"}, tolerances, "LossTarget");
    list.FromRow({"dPkMax", "ΔPк макс", "Допуск потерь короткого замыкания по ГОСТ 11677"}, tolerances,
                 "LossStandard");
    list.FromRow({"kdmax", "kд макс", "Наибольший коэффициент добавочных потерь"}, choices, "MaxEddyFactor");
    list.FromRow({"qmax", "q макс", "Наибольшая плотность теплового потока обмоток", Units::WattPerSquareMetre}, row("T25"),
                 "MaxHeatFlux");
    return list.Take();
}

TShortCircuitLossesInput ShortCircuitLossesInputOf(const TDesign& design, const std::vector<TTableValue>& values)
{
    RequireStage(design, TStage::HvWinding, design.HvWinding.has_value() && design.LvWinding.has_value(),
                 "обмотку ВН (четвертый этап)");
    const TLvWindingStage& lv = *design.LvWinding;
    const THvWindingStage& hv = *design.HvWinding;
    TValueReader value(values, LossesPurpose);

    TShortCircuitLossesInput in;
    in.RatedPower = design.Rating.RatedPower;
    in.RatedLoss = design.Rating.ShortCircuitLoss;
    in.WindingHeight = lv.Result.Height;
    in.LossConstant = value("kP");
    in.MetalDensity = value("gamma");
    in.FieldCoefficient = value("krd");
    in.TankLossFactor = value("kb");

    const auto winding = [&](const auto& result, double mass, const char* eddyKey, const char* leadKey) {
        const TEddyArrangement& e = result.Eddy;
        return TWindingLossInput{result.CurrentDensity, mass,          result.Section,   e.RadialSize,
                                 e.AxialSize,          e.AxialConductors, e.RadialConductors, value(eddyKey),
                                 value(leadKey),       result.CoolingSurface};
    };
    in.Lv = winding(lv.Result, lv.Result.MetalMass, "Kad1", "lotv1");
    in.Hv = winding(hv.Result, hv.Result.NominalMetalMass, "Kad2", "lotv2");

    in.LossTolerance = value("dPk");
    in.LossLimit = value("dPkMax");
    in.MaxEddyFactor = value("kdmax");
    in.MaxHeatFlux = value("qmax");
    return in;
}

std::vector<TTableValue> ShortCircuitVoltageValues(const TDesign& design, const TReferenceTables& tables)
{
    RequireStage(design, TStage::ShortCircuitLosses, design.ShortCircuitLosses.has_value(),
                 "потери короткого замыкания (пятый этап)");
    const TRowKeys keys = KeysOf(design, design.Rating.ConnectionHV);
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };

    TValueList list(design, TStage::ShortCircuitVoltage);
    const TTableRow sc = row("T24");
    list.FromRow({"tk", "tк", "Длительность короткого замыкания", Units::Second}, sc, "Duration");
    list.FromRow({"theta0", "θн", "Начальная температура обмоток", Units::Celsius}, sc, "InitialTemperature");
    list.FromRow({"Sk", "Sк", "Мощность короткого замыкания сети (0 — бесконечная)", Units::MegaVoltAmpere}, sc, "NetworkPower");
    // A disc HV has its tap turns in a zone at the break in the middle: the designer is told its
    // height, which the book's kq rests on, as no formula for it was found to compute it by.
    std::string tapZone;
    if (const double zone = TapZoneOf(design); zone > 0)
        tapZone = "у катушечной обмотки ВН зона регулирования высотой " + Shown(zone * 1000) +
                  " мм у разрыва в середине высоты усиливает поперечное поле; формула kq учебника не найдена — "
                  "задайте kq по своим данным";
    list.FromRow({"kq", "kq", "Коэффициент зон регулирования в up"}, row("ScChoices"), "TapZoneFactor", tapZone);
    list.FromRow({"Kiec", "K", "Постоянная нагрева при коротком замыкании (МЭК 60076-5)", Units::HeatingConstant}, sc,
                 "IecConstant");
    list.FromRow({"Tiec", "T", "Температурная постоянная металла (МЭК 60076-5)", Units::Celsius}, sc, "IecBase");
    list.FromRow({"Kuch", "Kуч", "Постоянная формулы нагрева учебника (для сравнения)"}, sc, "TextbookConstant");
    list.FromRow({"thetaMax", "θк макс", "Допустимая температура обмоток после короткого замыкания", Units::Celsius}, sc,
                 "MaxTemperature");
    list.FromRow({"sigmaMax", "σ макс", "Допустимое напряжение в проводе обмоток", Units::Megapascal}, sc, "MaxStress");
    const TTableRow tolerances = row("T31");
    list.FromRow({"duk", "Δuk", "Допуск напряжения короткого замыкания в расчете"}, tolerances, "VoltageTarget");
    list.FromRow({"dukMax", "Δuk макс", "Допуск напряжения короткого замыкания по ГОСТ 11677"}, tolerances,
                 "VoltageStandard");
    return list.Take();
}

TShortCircuitVoltageInput ShortCircuitVoltageInputOf(const TDesign& design, const std::vector<TTableValue>& values)
{
    RequireStage(design, TStage::ShortCircuitLosses,
                 design.ShortCircuitLosses.has_value() && design.HvWinding.has_value() &&
                     design.LvWinding.has_value() && design.Electrical.has_value(),
                 "потери короткого замыкания (пятый этап)");
    const TLvWindingStage& lv = *design.LvWinding;
    const THvWindingStage& hv = *design.HvWinding;
    TValueReader value(values, VoltagePurpose);

    TShortCircuitVoltageInput in;
    in.RatedPower = design.Rating.RatedPower;
    in.LimbPower = design.Electrical->LimbPower;
    in.Frequency = design.Rating.Frequency;
    in.TurnVoltage = lv.Result.TurnVoltage;
    in.RatedVoltage = design.Rating.ShortCircuitVoltage;
    in.Loss = design.ShortCircuitLosses->Result.Loss;
    in.WindingHeight = lv.Result.Height;
    in.LvRadialSize = lv.Result.RadialSize;
    in.HvRadialSize = hv.Result.RadialSize;
    in.HvScreen = hv.Result.ScreenThickness;
    in.LvHvGap = hv.Input.LvHvGap;
    in.LvOuterDiameter = lv.Result.OuterDiameter;
    in.Lv = {lv.Input.PhaseCurrent, lv.Result.Turns, lv.Result.Section, lv.Result.CurrentDensity};
    in.Hv = {hv.Input.PhaseCurrent, hv.Result.NominalTurns, hv.Result.Section, hv.Result.CurrentDensity};

    in.TapZoneFactor = value("kq");
    in.NetworkPower = value("Sk") * 1000;
    in.Duration = value("tk");
    in.InitialTemperature = value("theta0");
    in.Heating = {value("Kiec"), value("Tiec"), value("Kuch"), value("thetaMax"), value("sigmaMax")};
    in.VoltageTolerance = value("duk");
    in.VoltageLimit = value("dukMax");
    return in;
}
