#include "TankThermal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "CheckText.h"
#include "DesignErrors.h"
#include "InputChecks.h"
#include "TankGeometry.h"

namespace {

constexpr double TubesBeyondAnyTank = 100000;  // beyond any tank: a wall that long is a mistyped size
constexpr double FlangeAllowance = 0.16;  // the cover's rim beyond the walls, m

void CheckInput(const TTankThermalInput& in)
{
    RequirePositive(in.HvOuterDiameter, "наружный диаметр обмотки ВН D2″");
    RequirePositive(in.LimbPitch, "расстояние между осями стержней C");
    RequirePositive(in.LimbLength, "высота стержня lс");
    RequirePositive(in.YokeHeight, "высота ярма hя");
    RequirePositive(in.ShortCircuitLoss, "потери короткого замыкания Pк");
    RequirePositive(in.NoLoadLoss, "потери холостого хода Pх");
    RequireNonNegative(in.LvRiseOverOil, "превышение обмотки НН над маслом");
    RequireNonNegative(in.HvRiseOverOil, "превышение обмотки ВН над маслом");
    const TTankClearances& s = in.Clearances;
    for (double value : {s.HvLeadToWinding, s.HvLeadToWall, s.HvLeadSize, s.LvLeadToWinding, s.LvLeadToWall,
                         s.LvLeadSize, s.WindingToEndWall})
        RequireNonNegative(value, "расстояния от обмоток и отводов до стенок бака s1…s5, d1, d2");
    RequireNonNegative(in.BelowCore, "расстояние под нижним ярмом");
    RequirePositive(in.YokeToCover, "расстояние от ярма до крышки Hяк");
    if (in.Cooling == TTankCooling::TubeRows) {
        const TTubeData& t = in.Tube;
        for (double value : {t.Diameter, t.SurfacePerMetre, t.PitchInRow, t.PitchBetweenRows, t.BendRadius,
                             t.FirstStraight})
            RequirePositive(value, "размеры труб dт, Пм, tт, tр, R, a₁");
        RequireNonNegative(t.TopGap, "расстояние от верха бака до труб c");
        RequireNonNegative(t.BottomGap, "расстояние от дна бака до труб e");
        if (in.FormFactors.size() != MaxTubeRows)
            throw EDesignError("Недопустимое значение: коэффициенты формы kф — ожидается по одному на 1…4 ряда труб.");
        for (double value : in.FormFactors)
            RequirePositive(value, "коэффициент формы труб kф");
        if (in.Rows != AutomaticCount)
            RequireWhole(in.Rows, "число рядов труб", 0, MaxTubeRows);
    } else {
        const TRadiatorData& r = in.Radiator;
        RequirePositive(r.TubeSurface, "поверхность труб радиатора Пк.тр");
        RequireNonNegative(r.CollectorSurface, "поверхность коллекторов радиатора Пк.к");
        RequirePositive(r.FormFactor, "коэффициент формы радиатора kф");
        RequirePositive(r.RadiatingFactor, "отношение излучающей поверхности к гладкой");
        RequireWhole(in.MaxRadiators, "наибольшее число радиаторов", 1, 1000);
        if (in.Radiators != AutomaticCount)
            RequireWhole(in.Radiators, "число радиаторов", 1, in.MaxRadiators);
    }
    for (double value : {in.WallToOilGuess, in.LossMargin, in.RadiationConstant, in.ConvectionConstant,
                         in.OilDropConstant, in.OilFlowFactor, in.TopOilRatio, in.WindingRiseLimit,
                         in.TopOilRiseLimit})
        RequirePositive(value, "постоянные теплоотдачи и допустимые превышения температуры");
}

// The oval tank: straight sides A − B long, ends semicircles of diameter B.
struct TTank {
    double Perimeter = 0;
    double Height = 0;
    double Smooth = 0;      // Пк.гл
    double Cover = 0;       // Пкр, half weight
    double RowsHeight = 0;  // b of the outer row: the height less c and e
    int MaxTubesPerRow = 0;
    int MaxRowsFitting = 0;  // rows whose inner one still has its ends apart
};

// The surfaces of one arrangement.
struct TSurfaces {
    double FormFactor = 1;
    double BareTube = 0;     // without kф; radiators: with their collectors
    double Tube = 0;         // with kф
    double Radiating = 0;    // Пи
    double Convection = 0;   // Пк
    double Bare = 0;         // ΣПк, without kф
};

struct TRises {
    double Wall = 0;
    double OilToWall = 0;
    double Oil = 0;
    double TopOil = 0;
    double Lv = 0;
    double Hv = 0;
};

// Row i of so many, counted from the wall: the rows nest, the outer one longest.
TTubeRow TubeRowOf(const TTank& tank, const TTubeData& tube, int rows, int i)
{
    TTubeRow row;
    row.Straight = tube.FirstStraight + (i - 1) * tube.PitchBetweenRows;
    row.EndDistance = tank.RowsHeight - 2 * (rows - i) * tube.PitchBetweenRows;
    row.Length = row.EndDistance + 1.14 * tube.BendRadius + 2 * row.Straight;
    return row;
}

double RowsLength(const TTank& tank, const TTubeData& tube, int rows)
{
    double length = 0;
    for (int i = 1; i <= rows; ++i)
        length += TubeRowOf(tank, tube, rows, i).Length;
    return length;
}

TSurfaces WithSmooth(const TTank& tank, TSurfaces s)
{
    s.Convection = tank.Smooth + s.Tube + tank.Cover;
    s.Bare = tank.Smooth + s.BareTube + tank.Cover;
    return s;
}

TSurfaces TubeSurfaces(const TTankThermalInput& in, const TTank& tank, int rows, int tubesPerRow)
{
    TSurfaces s;
    if (rows == 0) {
        s.Radiating = tank.Smooth + tank.Cover;
        return WithSmooth(tank, s);
    }
    const TTubeData& t = in.Tube;
    s.FormFactor = in.FormFactors[rows - 1];
    s.BareTube = t.SurfacePerMetre * tubesPerRow * RowsLength(tank, t, rows);
    s.Tube = s.FormFactor * s.BareTube;
    const double envelope =
        std::numbers::pi * (2 * t.FirstStraight + 2 * t.BendRadius + 2 * t.PitchBetweenRows * (rows - 1) + t.Diameter);
    s.Radiating = (tank.Perimeter + envelope) * tank.Height + tank.Cover;
    return WithSmooth(tank, s);
}

TSurfaces RadiatorSurfaces(const TTankThermalInput& in, const TTank& tank, int radiators)
{
    const TRadiatorData& r = in.Radiator;
    TSurfaces s;
    s.FormFactor = r.FormFactor;
    s.BareTube = radiators * (r.TubeSurface + r.CollectorSurface);
    s.Tube = radiators * (r.FormFactor * r.TubeSurface + r.CollectorSurface);
    s.Radiating = r.RadiatingFactor * tank.Smooth;
    return WithSmooth(tank, s);
}

// 7.
TRises RisesOf(const TTankThermalInput& in, double totalLoss, const TSurfaces& s)
{
    const double loss = in.LossMargin * totalLoss;
    TRises t;
    t.Wall = std::pow(loss / (in.RadiationConstant * s.Radiating + in.ConvectionConstant * s.Convection), 0.8);
    t.OilToWall = in.OilFlowFactor * in.OilDropConstant * std::pow(loss / s.Bare, 0.6);
    t.Oil = t.Wall + t.OilToWall;
    t.TopOil = in.TopOilRatio * t.Oil;
    t.Lv = in.LvRiseOverOil + t.Oil;
    t.Hv = in.HvRiseOverOil + t.Oil;
    return t;
}

bool MeetsLimits(const TTankThermalInput& in, const TRises& t)
{
    return t.TopOil <= in.TopOilRiseLimit && t.Lv <= in.WindingRiseLimit && t.Hv <= in.WindingRiseLimit;
}

// The least count in [low, high] for which `enough` holds, `enough` growing with the count;
// high + 1 when none does.
template <class Enough>
int LeastCount(int low, int high, Enough enough)
{
    int none = high + 1;
    while (low < none) {
        const int middle = low + (none - low) / 2;
        if (enough(middle))
            none = middle;
        else
            low = middle + 1;
    }
    return none;
}

// The fewest tubes in all that bring every rise within its limit; ties to fewer rows. More
// rows are tried only for fewer tubes in all than the best so far: the rises fall as the tubes
// grow, so the least count below that bound is the least count.
TTankArrangement SmallestTubes(const TTankThermalInput& in, const TTank& tank, double totalLoss)
{
    const auto meets = [&](int rows, int tubes) {
        return MeetsLimits(in, RisesOf(in, totalLoss, TubeSurfaces(in, tank, rows, tubes)));
    };
    if (meets(0, 0))
        return {true, 0, 0, 0};
    TTankArrangement best;
    for (int rows = 1; rows <= tank.MaxRowsFitting; ++rows) {
        const int most = best.Found ? std::min(tank.MaxTubesPerRow, (best.Rows * best.TubesPerRow - 1) / rows)
                                    : tank.MaxTubesPerRow;
        const int tubes = LeastCount(1, most, [&](int m) { return meets(rows, m); });
        if (tubes <= most)
            best = {true, rows, tubes, 0};
    }
    return best;
}

TTankArrangement SmallestRadiators(const TTankThermalInput& in, const TTank& tank, double totalLoss)
{
    const int count = LeastCount(1, in.MaxRadiators, [&](int n) {
        return MeetsLimits(in, RisesOf(in, totalLoss, RadiatorSurfaces(in, tank, n)));
    });
    if (count > in.MaxRadiators)
        return {};
    return {true, 0, 0, count};
}

std::string ArrangementText(const TTankArrangement& a, TTankCooling cooling)
{
    if (cooling == TTankCooling::Radiators)
        return "радиаторов " + std::to_string(a.Radiators);
    if (a.Rows == 0)
        return "гладкий бак без труб";
    return "рядов труб " + std::to_string(a.Rows) + ", труб в ряду " + std::to_string(a.TubesPerRow) + " (всего " +
           std::to_string(a.Rows * a.TubesPerRow) + ")";
}

// What mends a tank too hot or too small: the smallest cooling that is enough, else a taller
// tank or lower losses. The figures it is worded from, so that a check can carry them.
struct TRemedy {
    TTankCooling Cooling;
    int MaxRadiators;
    TTankArrangement Smallest;
};

TRemedy RemedyOf(const TTankThermalInput& in, const TTankThermalResult& r)
{
    return {in.Cooling, in.MaxRadiators, r.Smallest};
}

std::string RemedyText(const TRemedy& remedy)
{
    const std::string lower = "уменьшите потери: Pк — меньшей плотностью тока на третьем и четвертом этапах, "
                              "Pх — меньшей индукцией Bс на втором этапе.";
    if (remedy.Smallest.Found)
        return std::string(remedy.Cooling == TTankCooling::Radiators ? "поставьте больше радиаторов"
                                                                     : "поставьте больше рядов или труб") +
               " — наименьшее охлаждение, при котором превышения температуры в норме: " +
               ArrangementText(remedy.Smallest, remedy.Cooling) + "; или возьмите бак выше (больше Hяк), или " + lower;
    return std::string(remedy.Cooling == TTankCooling::Radiators
                           ? "даже наибольшее число радиаторов (" + std::to_string(remedy.MaxRadiators) + ")"
                           : "даже наибольшее число рядов труб, какое помещается на стенке,") +
           " не охлаждает бак: возьмите бак выше (больше Hяк) или " + lower;
}

// Пк′ is the estimate before the final check; where that check passes, it only says so.
TCheck SurfaceCheck(const TTankThermalInput& in, const TTankThermalResult& r, bool automaticShort, bool cool)
{
    const auto shown = [surface = r.ConvectionSurface] {
        return "Поверхность конвекции бака Пк = " + Shown(surface) + " м²";
    };
    const double required = r.RequiredConvection;
    if (r.ConvectionSurface < required && cool)
        return {"surface", TCheckLevel::Warning, [shown, required] {
                    return shown() + " меньше требуемой по предварительной оценке Пк′ = " + Shown(required) +
                           " м², но превышения температуры в окончательной проверке в норме.";
                }};
    if (r.ConvectionSurface < required)
        return {"surface", TCheckLevel::Warning,
                [shown, required, automaticShort, radiators = r.Radiators, rows = r.Rows, remedy = RemedyOf(in, r)] {
                    const std::string most = remedy.Cooling == TTankCooling::Radiators
                                                 ? " и при наибольшем числе радиаторов " + std::to_string(radiators)
                                                 : " и при наибольшем числе рядов труб " + std::to_string(rows);
                    return shown() + " меньше требуемой Пк′ = " + Shown(required) + " м²" +
                           (automaticShort ? most : "") + ": " + RemedyText(remedy);
                }};
    return {"surface", TCheckLevel::Passed,
            [shown, required] { return shown() + " не меньше требуемой Пк′ = " + Shown(required) + " м²."; }};
}

TCheck LimitCheck(const TTankThermalInput& in, const TTankThermalResult& r, const char* key, const char* what,
                  double rise, double limit)
{
    const auto shown = [what, rise] {
        return std::string("Превышение температуры ") + what + " над воздухом " + Shown(rise) + " °C";
    };
    if (rise > limit)
        return {key, TCheckLevel::Failed, [shown, limit, remedy = RemedyOf(in, r)] {
                    return shown() + " больше допустимых " + Shown(limit) + " °C: " + RemedyText(remedy);
                }};
    return {key, TCheckLevel::Passed, [shown, limit] { return shown() + " не больше допустимых " + Shown(limit) + " °C."; }};
}

// Steps 1–5: the tank's size around the active part, its smooth surfaces and what fits on its
// wall, into the result; raises EDesignError for an input that no tank can have.
TTank TankOf(const TTankThermalInput& in, TTankThermalResult& r)
{
    CheckInput(in);
    // 1.
    const TTankClearances& s = in.Clearances;
    r.Width = in.HvOuterDiameter + s.HvLeadToWinding + s.HvLeadToWall + s.HvLeadSize + s.LvLeadToWinding +
              s.LvLeadToWall + s.LvLeadSize;
    r.Length = 2 * in.LimbPitch + in.HvOuterDiameter + 2 * s.WindingToEndWall;
    if (r.Length < r.Width)
        throw EDesignError("Бак получается короче, чем шире: длина A = " + Shown(r.Length) + " м, ширина B = " +
                           Shown(r.Width) + " м; проверьте расстояния от отводов до стенок бака.");
    r.ActivePartHeight = in.LimbLength + 2 * in.YokeHeight + in.BelowCore;
    r.Height = r.ActivePartHeight + in.YokeToCover;
    // 2.–4.
    r.TotalLoss = in.ShortCircuitLoss + in.NoLoadLoss;
    const double hottest = std::max(in.LvRiseOverOil, in.HvRiseOverOil);
    r.AllowedOilRise = std::min(in.WindingRiseLimit - hottest, in.TopOilRiseLimit / in.TopOilRatio);
    r.TargetWallRise = r.AllowedOilRise - in.WallToOilGuess;
    if (!(r.TargetWallRise > 0))
        throw EDesignError("Обмотки нагреваются над маслом на " + Shown(hottest) + " °C, и на масло и стенку бака "
                           "не остается допустимого превышения: уменьшите плотность тока обмоток на третьем и "
                           "четвертом этапах.");
    // 5.
    TTank tank;
    const TOvalTank oval{r.Length, r.Width};
    tank.Perimeter = oval.Perimeter();
    tank.Height = r.Height;
    tank.Smooth = tank.Perimeter * r.Height;
    const double rim = r.Width + FlangeAllowance;
    tank.Cover = 0.5 * (oval.StraightLength() * rim + std::numbers::pi * rim * rim / 4);
    r.SmoothSurface = tank.Smooth;
    r.CoverSurface = tank.Cover;
    const bool tubes = in.Cooling == TTankCooling::TubeRows;
    if (tubes) {
        tank.RowsHeight = r.Height - in.Tube.TopGap - in.Tube.BottomGap;
        const double fitting = std::floor(tank.Perimeter / in.Tube.PitchInRow);
        if (!(fitting <= TubesBeyondAnyTank))
            throw EDesignError("На стенке бака по периметру " + Shown(tank.Perimeter) + " м помещается больше " +
                               Shown(TubesBeyondAnyTank) + " труб в ряду: проверьте размеры бака и шаг труб tт.");
        tank.MaxTubesPerRow = int(fitting);
        while (tank.MaxTubesPerRow > 0 && tank.MaxRowsFitting < MaxTubeRows &&
               TubeRowOf(tank, in.Tube, tank.MaxRowsFitting + 1, 1).EndDistance > 0)
            ++tank.MaxRowsFitting;
        if (in.Rows > tank.MaxRowsFitting)
            throw EDesignError("Рядов труб " + std::to_string(in.Rows) + " не помещается на стенке бака высотой " +
                               Shown(r.Height) + " м и периметром " + Shown(tank.Perimeter) + " м: их помещается " +
                               std::to_string(tank.MaxRowsFitting) +
                               "; возьмите меньше рядов, бак выше (больше Hяк) или трубы с меньшим шагом.");
        if (in.TubesPerRow != AutomaticCount && in.Rows != 0)
            RequireWhole(in.TubesPerRow, "число труб в ряду", 1, tank.MaxTubesPerRow);
        r.MaxTubesPerRow = tank.MaxTubesPerRow;
    }
    return tank;
}

TTankArrangement SmallestOf(const TTankThermalInput& in, const TTank& tank, double totalLoss)
{
    return in.Cooling == TTankCooling::TubeRows ? SmallestTubes(in, tank, totalLoss)
                                                 : SmallestRadiators(in, tank, totalLoss);
}

} // namespace

TTankThermalResult CalcTankThermal(const TTankThermalInput& in)
{
    return CalcTankThermal(in, std::nullopt);
}

TTankArrangement SmallestTankArrangement(const TTankThermalInput& in)
{
    TTankThermalResult r;
    const TTank tank = TankOf(in, r);
    return SmallestOf(in, tank, r.TotalLoss);
}

TTankThermalResult CalcTankThermal(const TTankThermalInput& in, const std::optional<TTankArrangement>& smallest)
{
    TTankThermalResult r;
    const TTank tank = TankOf(in, r);
    const bool tubes = in.Cooling == TTankCooling::TubeRows;
    // 6.
    const double demand = in.LossMargin * r.TotalLoss / (in.ConvectionConstant * std::pow(r.TargetWallRise, 1.25));
    const double radiationShare = in.RadiationConstant / in.ConvectionConstant;
    const auto required = [&](const TSurfaces& surfaces) { return demand - radiationShare * surfaces.Radiating; };
    const auto enough = [&](const TSurfaces& surfaces) { return surfaces.Convection >= required(surfaces); };
    TSurfaces used;
    bool automaticShort = false;
    if (tubes) {
        const int perRow = in.TubesPerRow == AutomaticCount ? tank.MaxTubesPerRow : in.TubesPerRow;
        r.Rows = in.Rows;
        if (in.Rows == AutomaticCount) {
            // One by one: the designer's kф need not fall so slowly that more rows always give more.
            r.Rows = 0;
            while (r.Rows <= tank.MaxRowsFitting && !enough(TubeSurfaces(in, tank, r.Rows, perRow)))
                ++r.Rows;
            automaticShort = r.Rows > tank.MaxRowsFitting;
            if (automaticShort)
                r.Rows = tank.MaxRowsFitting;
        }
        r.TubesPerRow = r.Rows == 0 ? 0 : perRow;
        used = TubeSurfaces(in, tank, r.Rows, r.TubesPerRow);
        for (int i = 1; i <= r.Rows; ++i)
            r.TubeRows.push_back(TubeRowOf(tank, in.Tube, r.Rows, i));
    } else {
        r.Radiators = in.Radiators;
        if (in.Radiators == AutomaticCount) {
            r.Radiators = LeastCount(1, in.MaxRadiators, [&](int n) { return enough(RadiatorSurfaces(in, tank, n)); });
            automaticShort = r.Radiators > in.MaxRadiators;
            if (automaticShort)
                r.Radiators = in.MaxRadiators;
        }
        used = RadiatorSurfaces(in, tank, r.Radiators);
    }
    r.FormFactor = used.FormFactor;
    r.BareTubeSurface = used.BareTube;
    r.TubeSurface = used.Tube;
    r.RadiatingSurface = used.Radiating;
    r.RequiredConvection = required(used);
    r.ConvectionSurface = used.Convection;
    // 7.
    const TRises rises = RisesOf(in, r.TotalLoss, used);
    r.WallRise = rises.Wall;
    r.OilToWall = rises.OilToWall;
    r.OilRise = rises.Oil;
    r.TopOilRise = rises.TopOil;
    r.LvRise = rises.Lv;
    r.HvRise = rises.Hv;
    r.Smallest = smallest ? *smallest : SmallestOf(in, tank, r.TotalLoss);

    r.Checks.push_back(SurfaceCheck(in, r, automaticShort, MeetsLimits(in, rises)));
    r.Checks.push_back(LimitCheck(in, r, "thetaTop", "верхних слоев масла", r.TopOilRise, in.TopOilRiseLimit));
    r.Checks.push_back(LimitCheck(in, r, "thetaAir1", "обмотки НН", r.LvRise, in.WindingRiseLimit));
    r.Checks.push_back(LimitCheck(in, r, "thetaAir2", "обмотки ВН", r.HvRise, in.WindingRiseLimit));
    return r;
}
