#include "Domain.h"

#include <algorithm>
#include <cmath>

#include "CheckText.h"

std::string DomainFault(const TDomain& domain, double value, const TUnit& unit)
{
    const auto bound = [&unit](double kept) { return Shown(kept * unit.Scale); };
    const std::string shownUnit = *unit.Shown ? std::string(" ") + unit.Shown : std::string();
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
        return "ожидается целое число от " + bound(domain.Min) + " до " + bound(domain.Max) + shownUnit;
    if (domain.MinOpen)
        return "ожидается число больше " + bound(domain.Min) + " и не больше " + bound(domain.Max) + shownUnit;
    return "ожидается число от " + bound(domain.Min) + " до " + bound(domain.Max) + shownUnit;
}
