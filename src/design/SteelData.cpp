#include "SteelData.h"

#include <algorithm>

TSteelRow SteelAt(const TSteelData& steel, double b)
{
    const std::vector<TSteelRow>& rows = steel.Rows;
    if (b <= rows.front().Induction)
        return rows.front();
    if (b >= rows.back().Induction)
        return rows.back();
    const auto above = std::find_if(rows.begin(), rows.end(),
                                    [b](const TSteelRow& row) { return row.Induction > b; });
    const TSteelRow& lo = *(above - 1);
    const TSteelRow& hi = *above;
    const double t = (b - lo.Induction) / (hi.Induction - lo.Induction);
    const auto mix = [t](double a, double c) { return a + t * (c - a); };
    return {b,
            mix(lo.SpecificLoss, hi.SpecificLoss),
            mix(lo.SpecificPower, hi.SpecificPower),
            mix(lo.JointLossStraight, hi.JointLossStraight),
            mix(lo.JointLossOblique, hi.JointLossOblique),
            mix(lo.JointPowerStraight, hi.JointPowerStraight),
            mix(lo.JointPowerOblique, hi.JointPowerOblique)};
}

bool SteelCovers(const TSteelData& steel, double b)
{
    return b >= steel.Rows.front().Induction && b <= steel.Rows.back().Induction;
}
