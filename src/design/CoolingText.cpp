#include "CoolingText.h"

std::string CoolingName(TTankCooling cooling)
{
    return cooling == TTankCooling::Radiators ? "навесные радиаторы с прямыми трубами"
                                              : "ряды гнутых круглых труб на стенках";
}

std::string CoolingArrangement(const TTankThermalInput& in, const TTankThermalResult& r)
{
    const auto count = [](int used, int chosen) {
        return std::to_string(used) + (chosen == AutomaticCount ? " (выбрано автоматически)" : " (задано)");
    };
    if (in.Cooling == TTankCooling::Radiators)
        return "Гладкий бак с навесными радиаторами из прямых труб; число радиаторов: " +
               count(r.Radiators, in.Radiators) + ".";
    if (r.Rows == 0)
        return "Гладкий бак без труб; число рядов труб: " + count(r.Rows, in.Rows) + ".";
    return "Гладкий овальный бак с рядами изогнутых круглых труб на стенках; число рядов: " + count(r.Rows, in.Rows) +
           "; труб в ряду: " + count(r.TubesPerRow, in.TubesPerRow) +
           "; наибольшее число труб в ряду по периметру стенки: " + std::to_string(r.MaxTubesPerRow) + ".";
}
