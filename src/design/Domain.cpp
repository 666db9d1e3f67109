#include "Domain.h"

#include <algorithm>
#include <cmath>

#include "CheckText.h"

std::string DomainFault(const TDomain& domain, double value)
{
    if (!domain.Choices.empty()) {
        if (std::find(domain.Choices.begin(), domain.Choices.end(), value) != domain.Choices.end())
            return {};
        std::string expected = "ожидается одно из:";
        for (const double choice : domain.Choices)
            expected += (choice == domain.Choices.front() ? " " : ", ") + Shown(choice);
        return expected;
    }
    const bool above = domain.MinOpen ? value > domain.Min : value >= domain.Min;
    if (above && value <= domain.Max && (!domain.Whole || value == std::floor(value)))
        return {};
    if (domain.Whole)
        return "ожидается целое число от " + Shown(domain.Min) + " до " + Shown(domain.Max);
    if (domain.MinOpen)
        return "ожидается число больше " + Shown(domain.Min) + " и не больше " + Shown(domain.Max);
    return "ожидается число от " + Shown(domain.Min) + " до " + Shown(domain.Max);
}
