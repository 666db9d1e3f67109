#include "CoreValues.h"

#include <algorithm>

#include <string>
#include <string_view>

#include "Design.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "ReferenceTables.h"
#include "TableLookup.h"
#include "TableValueList.h"

namespace {

constexpr std::string_view CorePurpose = "расчета магнитной системы";
constexpr std::string_view NoLoadPurpose = "расчета потерь холостого хода";
constexpr int MaxSteps = 12;

int StepsOf(const std::vector<TTableValue>& values)
{
    return RequireWhole(RequiredValue(values, "steps", CorePurpose), "число ступеней стержня", 1, MaxSteps);
}

// T8's row of the ideal section of so many steps: its fill factor and its plate widths over dн.
const nlohmann::json& IdealOf(const TReferenceTables& tables, std::string_view field)
{
    return RowField(LookUpRow(tables, "T8", {}), field);
}

// The limb induction's range as stage 2 showed it (T6).
TRange LimbInductionRange(const TDesign& design)
{
    const TTableValue* bc = FindValue(design.MainDimensions->Values, "Bc");
    return bc ? bc->Recommended : TRange{};
}

// What stage 7's values take from the earlier stages, and so the key they are kept by: dн.
double CoreDiameterOf(const TDesign& design)
{
    RequireStage(design, TStage::ShortCircuitVoltage, design.ShortCircuitVoltage.has_value() && design.MainDimensions,
                 "напряжение короткого замыкания (шестой этап)");
    return design.MainDimensions->Result.NormalisedDiameter;
}

// Stage 8's: the inductions of stage 7 that the steel's data are read at.
struct TNoLoadChosenBy {
    double LimbInduction = 0;
    double YokeInduction = 0;
};

TNoLoadChosenBy NoLoadChosenBy(const TDesign& design)
{
    RequireStage(design, TStage::MagneticSystem, design.MagneticSystem.has_value(),
                 "магнитную систему (седьмой этап)");
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    return {core.LimbInduction, core.YokeInduction};
}

} // namespace

std::vector<double> MagneticSystemValuesEarlier(const TDesign& design)
{
    return {CoreDiameterOf(design)};
}

std::vector<double> NoLoadValuesEarlier(const TDesign& design)
{
    const auto [limb, yoke] = NoLoadChosenBy(design);
    return {limb, yoke};
}

std::vector<TTableValue> MagneticSystemValues(const TDesign& design, const TReferenceTables& tables)
{
    const double diameter = CoreDiameterOf(design);
    const TTableRow choices = LookUpRow(tables, "CoreChoices", {{{"Diameter", diameter}}, {}});

    TValueList list(design, TStage::MagneticSystem);
    list.FromRow({"steps", "nст", "Число ступеней сечения стержня"}, choices, "steps");
    list.FromRow({"grid", "Δ", "Шаг ширины пластин", Units::Millimetre}, choices, "grid");
    const int steps = StepsOf(list.Values());
    list.Add({"merged", "nя", "Последних пакетов ярма, объединенных с предыдущим (0 — ярмо повторяет стержень)"},
             {0, {0, 2}}, "",
             "Метод расчета, этап 7: ярмо повторяет ступени стержня, обычно с одним-двумя объединенными последними "
             "пакетами, kя = 1,0–1,025",
             TConfidence::Medium);
    const TTableRow ideal = LookUpRow(tables, "T8", {});
    list.Add({"kkr0", "kкр ид", "Идеальный коэффициент заполнения круга для числа ступеней"},
             {IdealOf(tables, "ideal").at(steps - 1).get<double>(), {}}, "T8",
             "T8: " + ideal.Path.front()->value("source", ""), TConfidence::Exact);
    const TSteelData& steel = tables.Steel(design.Rating.SteelGrade);
    list.Add({"gammaSt", "γст", "Плотность стали", Units::Density}, {steel.Density, {}}, "T22", "T22: " + steel.Source,
             steel.Confidence);
    return list.Take();
}

TMagneticSystemInput MagneticSystemInputOf(const TDesign& design, const std::vector<TTableValue>& values,
                                           const TReferenceTables& tables)
{
    RequireStage(design, TStage::ShortCircuitVoltage,
                 design.ShortCircuitVoltage.has_value() && design.MainDimensions && design.LvWinding &&
                     design.HvWinding,
                 "напряжение короткого замыкания (шестой этап)");
    const TMainDimensionsStage& main = *design.MainDimensions;
    const THvWindingStage& hv = *design.HvWinding;
    TValueReader value(values, CorePurpose);

    TMagneticSystemInput in;
    in.LimbDiameter = main.Result.NormalisedDiameter;
    in.TurnVoltage = design.LvWinding->Result.TurnVoltage;
    in.Frequency = design.Rating.Frequency;
    in.StackingFactor = main.Input.StackingFactor;
    // The taller winding sets the window: a disc HV may come out a little off the LV's l1.
    in.WindingHeight = std::max(design.LvWinding->Result.Height, hv.Result.Height);
    in.WindingToYoke = main.Input.WindingToYoke;
    in.LimbPitch = hv.Result.LimbPitch;
    in.Limbs = RequireWhole(design.Rating.LimbCount, "число стержней c", 1, 3);
    in.WidthRatios = IdealOf(tables, "widths" + std::to_string(StepsOf(values))).get<std::vector<double>>();
    in.PlateGrid = value("grid");
    in.MergedYokePacks = RequireWhole(value("merged"), "число объединенных пакетов ярма", 0, MaxSteps - 1);
    in.SteelDensity = value("gammaSt");
    in.IdealFill = value("kkr0");
    in.LimbInductionRange = LimbInductionRange(design);
    return in;
}

std::vector<TTableValue> NoLoadValues(const TDesign& design, const TReferenceTables& tables)
{
    const TNoLoadChosenBy core = NoLoadChosenBy(design);
    const TSteelData& steel = tables.Steel(design.Rating.SteelGrade);
    const TNoLoadSpecific s = SpecificNoLoadAt(steel, core.LimbInduction, core.YokeInduction);

    TValueList list(design, TStage::NoLoad);
    // The steel's own data: an induction outside its rows is said once, on the limb's and the
    // yoke's losses; the joints' rows are read at their own inductions.
    const auto specific = [&](const TNaming& naming, double value, bool outside = false) {
        list.Add(naming, {value, {}}, "T22",
                 "T22: " + steel.Source + (outside ? "; индукция вне строк данных, взята крайняя строка" : ""),
                 steel.Confidence, outside);
    };
    specific({"pc", "pс", "Удельные потери в стали стержня при Bс", Units::WattPerKilogram}, s.LimbLoss,
             !SteelCovers(steel, core.LimbInduction));
    specific({"py", "pя", "Удельные потери в стали ярма при Bя", Units::WattPerKilogram}, s.YokeLoss,
             !SteelCovers(steel, core.YokeInduction));
    specific({"pzk", "pз кос", "Потери в косом стыке при Bкос", Units::WattPerSquareMetre}, s.ObliqueJointLoss);
    specific({"pzc", "pз пр.с", "Потери в прямом стыке стержня при Bс", Units::WattPerSquareMetre}, s.LimbJointLoss);
    specific({"pzy", "pз пр.я", "Потери в прямом стыке ярма при Bя", Units::WattPerSquareMetre}, s.YokeJointLoss);
    specific({"qc", "qс", "Удельная намагничивающая мощность стали стержня при Bс", Units::VoltAmperePerKilogram}, s.LimbPower);
    specific({"qy", "qя", "Удельная намагничивающая мощность стали ярма при Bя", Units::VoltAmperePerKilogram}, s.YokePower);
    specific({"qzk", "qз кос", "Намагничивающая мощность косого стыка при Bкос", Units::VoltAmperePerSquareMetre}, s.ObliqueJointPower);
    specific({"qzc", "qз пр.с", "Намагничивающая мощность прямого стыка стержня при Bс", Units::VoltAmperePerSquareMetre},
             s.LimbJointPower);
    specific({"qzy", "qз пр.я", "Намагничивающая мощность прямого стыка ярма при Bя", Units::VoltAmperePerSquareMetre}, s.YokeJointPower);

    const TTableRow k = LookUpRow(tables, "T23", {{{"RatedPower", design.Rating.RatedPower}}, {}});
    list.FromRow({"kpr", "kпр", "Потери: резка полосы на пластины"}, k, "Cutting");
    list.FromRow({"kpz", "kпз", "Потери: срезание заусенцев"}, k, "Burrs");
    list.FromRow({"kpya", "kпя", "Потери: форма сечения ярма"}, k, "YokeShape");
    list.FromRow({"kpp", "kпп", "Потери: прессовка магнитной системы"}, k, "Pressing");
    list.FromRow({"kpsh", "kпш", "Потери: перешихтовка верхнего ярма"}, k, "Restacking");
    list.FromRow({"kpu", "kпу", "Потери: добавочные потери в углах"}, k, "Corners");
    list.FromRow({"ktr", "kтр", "Мощность: резка полосы на пластины"}, k, "CuttingQ");
    list.FromRow({"ktz", "kтз", "Мощность: срезание заусенцев"}, k, "BurrsQ");
    list.FromRow({"ktya", "kтя", "Мощность: форма сечения ярма"}, k, "YokeShapeQ");
    list.FromRow({"ktp", "kтп", "Мощность: прессовка магнитной системы"}, k, "PressingQ");
    list.FromRow({"ktsh", "kтш", "Мощность: перешихтовка верхнего ярма"}, k, "RestackingQ");
    list.FromRow({"ktu", "kту", "Мощность: добавочная мощность в углах"}, k, "CornersQ");
    list.FromRow({"ktpl", "kтпл", "Мощность: ширина пластин"}, k, "PlateWidthQ");
    list.FromRow({"nzk", "nз кос", "Число косых стыков"}, k, "ObliqueJoints");
    list.FromRow({"nzc", "nз пр.с", "Число прямых стыков в стержнях"}, k, "StraightLimbJoints");
    list.FromRow({"nzy", "nз пр.я", "Число прямых стыков в ярмах"}, k, "StraightYokeJoints");

    list.FromRow({"cosphi", "cos φ", "Коэффициент мощности нагрузки для КПД"},
                 LookUpRow(tables, "NoLoadChoices", {}), "PowerFactor");
    const TTableRow tolerances = LookUpRow(tables, "T31", {});
    list.FromRow({"dPx", "ΔPх", "Допуск потерь холостого хода в расчете"}, tolerances, "NoLoadTarget");
    list.FromRow({"dPxMax", "ΔPх макс", "Допуск потерь холостого хода по ГОСТ 11677"}, tolerances,
                 "NoLoadStandard");
    list.FromRow({"di0", "Δi0", "Допуск тока холостого хода в расчете"}, tolerances, "CurrentTarget");
    list.FromRow({"di0Max", "Δi0 макс", "Допуск тока холостого хода по ГОСТ 11677"}, tolerances,
                 "CurrentStandard");
    list.FromRow({"dPsum", "ΔΣP", "Допуск суммы потерь Pх + Pк в расчете"}, tolerances, "TotalTarget");
    list.FromRow({"dPsumMax", "ΔΣP макс", "Допуск суммы потерь Pх + Pк по ГОСТ 11677"}, tolerances,
                 "TotalStandard");
    return list.Take();
}

TNoLoadInput NoLoadInputOf(const TDesign& design, const std::vector<TTableValue>& values)
{
    RequireStage(design, TStage::MagneticSystem, design.MagneticSystem.has_value() && design.ShortCircuitLosses,
                 "магнитную систему (седьмой этап)");
    const TMagneticSystemResult& core = design.MagneticSystem->Result;
    const TRating& rating = design.Rating;
    TValueReader value(values, NoLoadPurpose);

    TNoLoadInput in;
    in.RatedPower = rating.RatedPower;
    in.RatedNoLoadLoss = rating.NoLoadLoss;
    in.RatedNoLoadCurrent = rating.NoLoadCurrent;
    in.RatedShortCircuitLoss = rating.ShortCircuitLoss;
    in.ShortCircuitLoss = design.ShortCircuitLosses->Result.Loss;
    in.Core = {core.LimbMass, core.YokeMass, core.CornerMass, core.LimbSection, core.YokeSection,
               core.ObliqueSection};
    in.Specific = {value("pc"), value("py"), value("pzk"), value("pzc"), value("pzy"),
                   value("qc"), value("qy"), value("qzk"), value("qzc"), value("qzy")};
    TNoLoadCoefficients& k = in.Coefficients;
    k.Cutting = value("kpr");
    k.Burrs = value("kpz");
    k.YokeShape = value("kpya");
    k.Pressing = value("kpp");
    k.Restacking = value("kpsh");
    k.Corners = value("kpu");
    k.CuttingQ = value("ktr");
    k.BurrsQ = value("ktz");
    k.YokeShapeQ = value("ktya");
    k.PressingQ = value("ktp");
    k.RestackingQ = value("ktsh");
    k.CornersQ = value("ktu");
    k.PlateWidthQ = value("ktpl");
    k.ObliqueJoints = value("nzk");
    k.StraightLimbJoints = value("nzc");
    k.StraightYokeJoints = value("nzy");
    in.PowerFactor = value("cosphi");
    in.LossTolerance = value("dPx");
    in.LossLimit = value("dPxMax");
    in.CurrentTolerance = value("di0");
    in.CurrentLimit = value("di0Max");
    in.TotalTolerance = value("dPsum");
    in.TotalLimit = value("dPsumMax");
    return in;
}
