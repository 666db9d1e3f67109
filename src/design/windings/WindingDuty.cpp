#include "WindingDuty.h"

#include "InputChecks.h"

void CheckDuty(const TWindingDuty& in, const std::string& w)
{
    RequirePositive(in.PhaseCurrent, {"фазный ток обмотки ", w});
    RequireWhole(in.Turns, {"число витков обмотки ", w}, 1, 10000000);
    RequireWhole(in.NominalTurns, {"номинальное число витков обмотки ", w}, 1, in.Turns);
    RequirePositive(in.TurnVoltage, "напряжение витка uв");
    RequirePositive(in.RequiredSection, {"требуемое сечение витка обмотки ", w});
    RequirePositive(in.ReferenceHeight, {"высота обмотки ", w});
    RequirePositive(in.InnerDiameter, {"внутренний диаметр обмотки ", w});
    RequirePositive(in.LimbCount, "число стержней c");
    RequirePositive(in.MetalDensity, "плотность металла обмоток γ");
    RequireFraction(in.CoolingShare, "доля охлаждаемой поверхности k");
}
