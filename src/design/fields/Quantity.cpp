#include "Quantity.h"

#include <algorithm>

// The winding stands before a remark: "температура после короткого замыкания НН (МЭК 60076-5)".
std::string NameOf(const TQuantity& quantity, TWindingSide side)
{
    std::string name = quantity.Name;
    if (side == TWindingSide::None)
        return name;
    const std::size_t remark = std::min(name.find(" ("), name.find(", "));
    name.insert(std::min(remark, name.size()), side == TWindingSide::Lv ? " НН" : " ВН");
    return name;
}

std::string SymbolOf(const TQuantity& quantity, TWindingSide side)
{
    if (!*quantity.Symbol || side == TWindingSide::None)
        return quantity.Symbol;
    return std::string(quantity.Symbol) + (side == TWindingSide::Lv ? "1" : "2");
}
