#pragma once

#include <string>
#include <string_view>

// A quantity as the design names it once: its symbol as the method writes it, its Russian name,
// and its unit, kept in SI in the design file and shown in the unit engineers read it in.

// Built from all three, so that a unit's bare name is never taken for a unit shown as kept.
struct TUnit {
    const char* File = "";   // SI, as the records and the design file keep it
    const char* Shown = "";  // as windows, the report and messages show it
    double Scale = 1;        // shown = file · Scale

    constexpr TUnit() = default;
    constexpr TUnit(const char* file, const char* shown, double scale) : File(file), Shown(shown), Scale(scale) {}
};

namespace Units {
inline constexpr TUnit None{};
inline constexpr TUnit Metre{"м", "м", 1};
inline constexpr TUnit Millimetre{"м", "мм", 1e3};
inline constexpr TUnit SquareMetre{"м²", "м²", 1};
inline constexpr TUnit SquareMillimetre{"м²", "мм²", 1e6};
inline constexpr TUnit SquareCentimetre{"м²", "см²", 1e4};
inline constexpr TUnit CubicMetre{"м³", "м³", 1};
inline constexpr TUnit CubicCentimetre{"м³", "см³", 1e6};
inline constexpr TUnit CurrentDensity{"А/м²", "А/мм²", 1e-6};
inline constexpr TUnit Volt{"В", "В", 1};
inline constexpr TUnit Kilovolt{"кВ", "кВ", 1};
inline constexpr TUnit Ampere{"А", "А", 1};
inline constexpr TUnit KiloVoltAmpere{"кВА", "кВА", 1};
inline constexpr TUnit VoltAmpere{"ВА", "ВА", 1};
inline constexpr TUnit Watt{"Вт", "Вт", 1};
inline constexpr TUnit Hertz{"Гц", "Гц", 1};
inline constexpr TUnit Tesla{"Тл", "Тл", 1};
inline constexpr TUnit Kilogram{"кг", "кг", 1};
inline constexpr TUnit Density{"кг/м³", "кг/м³", 1};
inline constexpr TUnit Kilonewton{"Н", "кН", 1e-3};
inline constexpr TUnit Megapascal{"Па", "МПа", 1e-6};
inline constexpr TUnit Celsius{"°C", "°C", 1};
inline constexpr TUnit Second{"с", "с", 1};
inline constexpr TUnit Percent{"", "%", 100};  // a share kept as a fraction
inline constexpr TUnit KeptPercent{"%", "%", 1};  // kept in per cent already
inline constexpr TUnit WattPerKilogram{"Вт/кг", "Вт/кг", 1};
inline constexpr TUnit VoltAmperePerKilogram{"ВА/кг", "ВА/кг", 1};
inline constexpr TUnit VoltAmperePerSquareMetre{"ВА/м²", "ВА/м²", 1};
inline constexpr TUnit WattPerSquareMetre{"Вт/м²", "Вт/м²", 1};
inline constexpr TUnit ResistivityOhmMetre{"Ом·м", "Ом·мм²/м", 1e6};
inline constexpr TUnit Conductivity{"Вт/(м·°C)", "Вт/(м·°C)", 1};
inline constexpr TUnit HeatTransferConstant{"Вт/(м²·°C^1,25)", "Вт/(м²·°C^1,25)", 1};
inline constexpr TUnit SurfacePerMetre{"м²/м", "м²/м", 1};
inline constexpr TUnit MegaVoltAmpere{"МВА", "МВА", 1};
inline constexpr TUnit LossConstant{"Ом·м⁴/кг", "Ом·м⁴/кг", 1};
inline constexpr TUnit EddyConstant{"1/м⁴", "1/м⁴", 1};
inline constexpr TUnit HeatingConstant{"А²·с/мм⁴", "А²·с/мм⁴", 1};
inline constexpr TUnit RoublePerKilogram{"руб./кг", "руб./кг", 1};
inline constexpr TUnit RoublePerWatt{"руб./Вт", "руб./Вт", 1};
}  // namespace Units

// The figure kept of one shown at that scale: a scale below 1 multiplies by its inverse, whole
// as every scale is a power of ten, so that 3,2 А/мм² is kept as 3,2e6 А/м² exactly.
double KeptFigure(double shown, double scale);

// The unit of those names among those shown otherwise than kept; nullptr for none such.
const TUnit* FindScaledUnit(std::string_view file, std::string_view shown);

struct TQuantity {
    const char* Symbol = "";  // "J1", "П1′"; "" where the method writes none
    const char* Name = "";    // "плотность тока", lower case, as it stands inside a sentence
    TUnit Unit = Units::None;
    int Digits = 5;           // significant digits shown
    int Decimals = -1;        // or decimals after the mark, where a few say it all (a deviation)

    double Shown(double fileValue) const { return fileValue * Unit.Scale; }
};

// The shown figure of a value in the file's unit: "3,0209", "−1,29"; a true minus sign.
std::string ShownNumber(const TQuantity& quantity, double fileValue, char32_t decimalMark);

// The same with its shown unit, for messages: "Jср = " + ShownWithUnit(...) → "3,0209 А/мм²".
std::string ShownWithUnit(const TQuantity& quantity, double fileValue, char32_t decimalMark);

// A figure in a unit as messages write it: "3,0209 А/мм²", the user's decimal mark.
std::string ShownIn(const TUnit& unit, double fileValue);

// A record that each winding has once: its quantities name the winding they stand for.
enum class TWindingSide { None, Lv, Hv };

// "основные потери НН", "Pосн1"; the quantity as it is with no side.
std::string NameOf(const TQuantity& quantity, TWindingSide side = TWindingSide::None);
std::string SymbolOf(const TQuantity& quantity, TWindingSide side = TWindingSide::None);
