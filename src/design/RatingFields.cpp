#include "RatingFields.h"

#include <string>

#include "DesignErrors.h"

namespace {

constexpr double PhaseCounts[] = {1, 3};

// The method covers one- and three-phase transformers of up to 1 GVA and 1150 kV.
const TRatingNumber RatingNumberRows[] = {
    {"PhaseCount", &TRating::PhaseCount, "число фаз m", {.Choices = PhaseCounts}, true},
    {"LimbCount", &TRating::LimbCount, "число стержней c", {.Min = 1, .Max = 3, .Whole = true}, true},
    {"RatedPower", &TRating::RatedPower, "номинальная мощность S, кВА", {.Min = 1, .Max = 1e6}, true},
    {"HighVoltage", &TRating::HighVoltage, "линейное напряжение ВН, кВ", {.Min = 0.01, .Max = 1150}, true},
    {"LowVoltage", &TRating::LowVoltage, "линейное напряжение НН, кВ", {.Min = 0.01, .Max = 1150}, true},
    {"ShortCircuitLoss", &TRating::ShortCircuitLoss, "потери короткого замыкания Pк, Вт", {.Min = 1, .Max = 1e7}, true},
    {"ShortCircuitVoltage", &TRating::ShortCircuitVoltage, "напряжение короткого замыкания uk, %",
     {.Min = 0.1, .Max = 50}, true},
    {"Frequency", &TRating::Frequency, "частота f, Гц", {.Min = 1, .Max = 1000}, false},
    {"NoLoadLoss", &TRating::NoLoadLoss, "потери холостого хода Pх, Вт", {.Min = 0, .Max = 1e7}, false},
    {"NoLoadCurrent", &TRating::NoLoadCurrent, "ток холостого хода i0, %", {.Min = 0, .Max = 50}, false},
    {"TapRange", &TRating::TapRange, "диапазон регулирования, ± %", {.Min = 0, .Max = 30}, false},
    {"TapStep", &TRating::TapStep, "ступень регулирования, %", {.Min = 0, .Max = 30, .MinOpen = true}, false},
    {"VoltageClassHV", &TRating::VoltageClassHV, "класс напряжения ВН, кВ (0 — по напряжению)",
     {.Min = 0, .Max = 1150}, false},
    {"VoltageClassLV", &TRating::VoltageClassLV, "класс напряжения НН, кВ (0 — по напряжению)",
     {.Min = 0, .Max = 1150}, false},
};

} // namespace

std::span<const TRatingNumber> RatingNumbers()
{
    return RatingNumberRows;
}

void RequireLaterRatingInDomains(const TRating& rating)
{
    for (const TRatingNumber& number : RatingNumberRows)
        if (!number.FirstStage)
            if (const std::string fault = DomainFault(number.Domain, rating.*number.Member); !fault.empty())
                throw EDesignError("Недопустимое значение: " + std::string(number.Name) + " — " + fault + ".");
}

bool PossibleFirstStage(const TRating& rating)
{
    for (const TRatingNumber& number : RatingNumberRows)
        if (number.FirstStage && !DomainFault(number.Domain, rating.*number.Member).empty())
            return false;
    return true;
}
