#include "Quantity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "DecimalMark.h"
#include "QuantityText.h"
#include "Utf8.h"

std::string ShownNumber(const TQuantity& quantity, double fileValue, char32_t decimalMark)
{
    const double shown = quantity.Shown(fileValue);
    std::string text;
    if (quantity.Decimals >= 0 && std::isfinite(shown) && std::abs(shown) < 1e15) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.*f", quantity.Decimals, std::abs(shown));
        text = buffer;
        const std::size_t point = text.find('.');
        if (point != std::string::npos) {
            const Utf8Char mark(decimalMark);
            text.replace(point, 1, mark.View());
        }
        // A deviation that rounds to nothing has no sign.
        if (shown < 0 && std::abs(shown) >= 0.5 * std::pow(10.0, -quantity.Decimals))
            text = "−" + text;
        return text;
    }
    text = FormatQuantity(shown, quantity.Digits, decimalMark);
    if (!text.empty() && text[0] == '-')
        text.replace(0, 1, "−");
    return text;
}

std::string ShownIn(const TUnit& unit, double fileValue)
{
    return ShownWithUnit({"", "", unit}, fileValue, DecimalMark);
}

std::string ShownWithUnit(const TQuantity& quantity, double fileValue, char32_t decimalMark)
{
    const std::string number = ShownNumber(quantity, fileValue, decimalMark);
    return *quantity.Unit.Shown ? number + " " + quantity.Unit.Shown : number;
}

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

const TUnit* FindScaledUnit(std::string_view file, std::string_view shown)
{
    using namespace Units;
    static constexpr const TUnit* Scaled[] = {&Millimetre,     &SquareMillimetre, &SquareCentimetre,
                                              &CubicCentimetre, &CurrentDensity,   &Kilonewton,
                                              &Megapascal,     &Percent,          &ResistivityOhmMetre};
    for (const TUnit* unit : Scaled)
        if (file == unit->File && shown == unit->Shown)
            return unit;
    return nullptr;
}

double KeptFigure(double shown, double scale)
{
    return scale < 1 ? shown * std::round(1 / scale) : shown / scale;
}
