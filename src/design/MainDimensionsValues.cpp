#include "MainDimensionsValues.h"

#include <algorithm>
#include <string_view>

#include "Design.h"
#include "DesignErrors.h"
#include "EnumNames.h"
#include "QuantityText.h"
#include "ReferenceTables.h"
#include "TableLookup.h"
#include "TableValueList.h"

namespace {

using nlohmann::json;

double MainDimensionsValue(const std::vector<TTableValue>& values, std::string_view key)
{
    return RequiredValue(values, key, "расчета основных размеров");
}

std::string ClassNote(double voltageClass)
{
    return "класс напряжения " + FormatQuantity(voltageClass, 5) + " кВ";
}

} // namespace

std::vector<double> NormalisedDiameters(const TReferenceTables& tables)
{
    return tables.Data().at("tables").at("T9").at("diameters").get<std::vector<double>>();
}

double VoltageClassOf(double lineVoltage, double ratedClass, const TReferenceTables& tables)
{
    if (ratedClass > 0)
        return ratedClass;
    // Above the table no class of it holds: the voltage stands, and its look-up warns.
    const TTableRow row = LookUpRow(tables, "T1", {{{"VoltageClass", lineVoltage}}, {}});
    return row.Outside ? lineVoltage : row.Path.back()->at("upTo").get<double>();
}

std::vector<TTableValue> MainDimensionsValues(const TDesign& design, const TReferenceTables& tables)
{
    const TRating& rating = design.Rating;
    const double classLV = VoltageClassOf(rating.LowVoltage, rating.VoltageClassLV, tables);
    const double classHV = VoltageClassOf(rating.HighVoltage, rating.VoltageClassHV, tables);
    TRowKeys keys{{{"RatedPower", rating.RatedPower}, {"VoltageClassHV", classHV}},
                  {{"Metal", std::string(NameOf(MetalNames, rating.Metal))},
                   {"SteelGrade", rating.SteelGrade}}};
    const auto row = [&](std::string_view table) { return LookUpRow(tables, table, keys); };
    const auto classRow = [&](double voltageClass) {
        return LookUpRow(tables, "T1", {{{"VoltageClass", voltageClass}}, {}});
    };

    TValueList list(design, TStage::MainDimensions);
    list.FromRow({"Uisp1", "Uисп1", "Испытательное напряжение обмотки НН", Units::Kilovolt}, classRow(classLV),
                 "TestVoltage", ClassNote(classLV));
    list.FromRow({"Uisp2", "Uисп2", "Испытательное напряжение обмотки ВН", Units::Kilovolt}, classRow(classHV),
                 "TestVoltage", ClassNote(classHV));
    keys.Numbers["TestVoltageLV"] = list.Value("Uisp1");
    keys.Numbers["TestVoltageHV"] = list.Value("Uisp2");

    list.FromRow({"a01", "a01", "Расстояние от стержня до обмотки НН", Units::Millimetre}, row("T3"), "a01");
    const TTableRow hv = row("T2");
    list.FromRow({"a12", "a12", "Промежуток между обмотками НН и ВН", Units::Millimetre}, hv, "a12");
    list.FromRow({"delta12", "δ12", "Толщина изоляционного цилиндра", Units::Millimetre}, hv, "delta12");
    list.FromRow({"l0", "l0", "Расстояние от обмоток до ярма", Units::Millimetre}, hv, "l02");
    list.FromRow({"a22", "a22", "Расстояние между обмотками ВН соседних стержней", Units::Millimetre}, hv, "a22");
    list.FromRow({"k", "k", "Коэффициент приведенной ширины канала рассеяния"}, row("T4"), "k");
    list.FromRow({"beta", "β", "Отношение β = π·d12/l"}, row("T5"), "beta");
    list.FromRow({"Bc", "Bс", "Индукция в стержне", Units::Tesla}, row("T6"), "Bc");
    list.FromRow({"kz", "kз", "Коэффициент заполнения сталью"}, row("T7"), "kz");
    list.FromRow({"kkr", "kкр", "Коэффициент заполнения круга"}, row("T8"), "kkr");
    const TTableRow ratios = row("T10");
    list.FromRow({"a", "a", "Отношение a = d12/d"}, ratios, "a");
    list.FromRow({"b", "b", "Отношение b = 2·a2/d"}, ratios, "b");
    list.FromRow({"kd", "kд", "Доля основных потерь в потерях КЗ"}, row("T11"), "kd");
    const TTableRow density = row("T12");
    list.FromRow({"JavMin", "Jср мин", "Нижняя граница рекомендуемой плотности тока", Units::CurrentDensity},
                 density, "min");
    list.FromRow({"JavMax", "Jср макс", "Верхняя граница рекомендуемой плотности тока", Units::CurrentDensity},
                 density, "max");
    list.FromRow({"JavLimit", "Jср пред", "Плотность тока, выше которой обмотки перегреваются", Units::CurrentDensity},
                 density, "limit");
    const TTableRow choices = row("Choices");
    list.FromRow({"kr", "kр", "Коэффициент Роговского (предварительно)"}, choices, "kr");
    list.FromRow({"ky", "kя", "Отношение сечений ярма и стержня"}, choices, "ky");
    list.FromRow({"Kos", "Kос", "Стоимость металла обмоток относительно стали"}, choices, "Kos");

    // The nearest normalised diameter to d; an impossible input leaves it open, and the stage
    // itself then says what is wrong.
    const std::vector<double> series = NormalisedDiameters(tables);
    const json& t9 = tables.Data().at("tables").at("T9");
    double nearest = 0;
    try {
        nearest = CalcMainDimensions(MainDimensionsInputOf(design, list.Values(), tables)).NormalisedDiameter;
    } catch (const EDesignError&) {
    }
    list.Add({"dn", "dн", "Нормализованный диаметр стержня", Units::Metre},
             {nearest, {series.front(), series.back()}}, "T9",
             "T9: " + t9.value("source", "") + "; по умолчанию ближайший к d = A·⁴√β",
             *ValueNamed(ConfidenceNames, t9.value("confidence", "Low")));
    return list.Take();
}

TMainDimensionsInput MainDimensionsInputOf(const TDesign& design,
                                           const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables)
{
    const TRating& rating = design.Rating;
    TMainDimensionsInput in;
    in.RatedPower = rating.RatedPower;
    in.LimbCount = rating.LimbCount;
    in.ShortCircuitLoss = rating.ShortCircuitLoss;
    in.Frequency = rating.Frequency;
    in.Metal = rating.Metal;
    if (design.Electrical) {
        in.LimbPower = design.Electrical->LimbPower;
        in.ActiveScVoltage = design.Electrical->ActiveScVoltage;
        in.ReactiveScVoltage = design.Electrical->ReactiveScVoltage;
    }
    TValueReader value(values, "расчета основных размеров");
    in.TestVoltageLV = value("Uisp1");
    in.TestVoltageHV = value("Uisp2");
    in.LimbToLvGap = value("a01");
    in.LvHvGap = value("a12");
    in.LvHvCylinder = value("delta12");
    in.WindingToYoke = value("l0");
    in.HvHvGap = value("a22");
    in.LimbInduction = value("Bc");
    in.StackingFactor = value("kz");
    in.CircleFillFactor = value("kkr");
    in.ChannelCoefficient = value("k");
    in.RogowskiCoefficient = value("kr");
    in.Beta = value("beta");
    in.DiameterRatio = value("a");
    in.HvWidthRatio = value("b");
    in.BasicLossShare = value("kd");
    in.DiameterSeries = NormalisedDiameters(tables);
    const TTableValue* dn = FindValue(values, "dn");
    in.ChosenDiameter = dn ? dn->Value : 0;
    in.RecommendedBeta = FindValue(values, "beta")->Recommended;
    in.RecommendedCurrentDensity = {value("JavMin"), value("JavMax")};
    in.CurrentDensityLimit = value("JavLimit");
    return in;
}

TBetaSweepInput BetaSweepInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                 const TReferenceTables& tables)
{
    TBetaSweepInput in;
    in.Dimensions = MainDimensionsInputOf(design, values, tables);
    in.YokeSectionRatio = MainDimensionsValue(values, "ky");
    in.MetalCostRatio = MainDimensionsValue(values, "Kos");
    in.Steel = tables.Steel(design.Rating.SteelGrade);
    in.Steel.Coefficients = tables.NoLoadCoefficients(design.Rating.RatedPower);
    return in;
}
