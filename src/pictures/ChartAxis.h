#pragma once

#include <cmath>
#include <vector>

// A chart's scale from lo to hi in steps of 1, 2 or 5 times a power of ten, about `ticks` of
// them.
struct TAxis {
    double Low = 0, High = 1, Step = 1;

    TAxis(double lo, double hi, int ticks)
    {
        if (!(hi > lo)) {
            const double pad = 0.1 * lo;
            lo -= pad;
            hi += pad;
        }
        const double rough = (hi - lo) / ticks;
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        Step = power * (rough <= power ? 1 : rough <= 2 * power ? 2 : rough <= 5 * power ? 5 : 10);
        Low = std::floor(lo / Step) * Step;
        High = std::ceil(hi / Step) * Step;
    }

    std::vector<double> Ticks() const
    {
        std::vector<double> ticks;
        for (double v = Low; v <= High + Step / 1000; v += Step)
            ticks.push_back(std::fabs(v) < Step / 1000 ? 0 : v);
        return ticks;
    }

    double Share(double v) const { return (v - Low) / (High - Low); }
};
