#include "LoadEfficiency.h"

#include <cmath>

double Efficiency(const TLoadEfficiencyInput& in, double load, double powerFactor)
{
    const double losses = in.NoLoadLoss + load * load * in.ShortCircuitLoss;
    return 1 - losses / (load * in.RatedPower * 1e3 * powerFactor + losses);
}

double VoltageChange(const TLoadEfficiencyInput& in, double load, double powerFactor)
{
    const double sine = std::sqrt(1 - powerFactor * powerFactor);
    const double across = in.ActiveVoltage * sine - in.ReactiveVoltage * powerFactor;
    return load * (in.ActiveVoltage * powerFactor + in.ReactiveVoltage * sine) + load * load * across * across / 200;
}

TLoadEfficiency LoadEfficiency(const TLoadEfficiencyInput& in)
{
    TLoadEfficiency r;
    r.BestLoad = std::sqrt(in.NoLoadLoss / in.ShortCircuitLoss);
    for (std::size_t f = 0; f < LoadPowerFactors.size(); ++f) {
        for (std::size_t l = 0; l < LoadShares.size(); ++l)
            r.Efficiency[l][f] = Efficiency(in, LoadShares[l], LoadPowerFactors[f]);
        r.BestEfficiency[f] = Efficiency(in, r.BestLoad, LoadPowerFactors[f]);
        r.VoltageChange[f] = VoltageChange(in, 1, LoadPowerFactors[f]);
    }
    return r;
}
