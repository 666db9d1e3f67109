#include <gtest/gtest.h>

#include <array>
#include <string>

#include "AutoTransformer.h"
#include "CalcFixture.h"

namespace {

struct Texts {
    const char* S = "100000";
    const char* m = "3";
    const char* c = "3";
    const char* Ul = "231";
    const char* UlPrime = "121";
    const char* Uks = "11";
    TWindingConnection connection = wcStar;
    TVoltageDirection direction = vdStepDown;
};

TAutoTransformerOutput Calculate(const Texts& t)
{
    TAutoTransformerInput in;
    in.ThroughPower = Typed(t.S);
    in.PhaseCount = Typed(t.m);
    in.LimbCount = Typed(t.c);
    in.LineVoltage = Typed(t.Ul);
    in.LineVoltagePrime = Typed(t.UlPrime);
    in.NetworkShortCircuitVoltage = Typed(t.Uks);
    in.Connection = t.connection;
    in.Direction = t.direction;
    return CalcAutoTransformer(in);
}

// S', Sтип, U1, U2, I1, I2, Uф, U"ф at seven digits, in the order the window writes them.
using Shown8 = std::array<std::string, 8>;

Shown8 ShownAtSeven(const TAutoTransformerResult& r)
{
    return {Shown(r.LimbPower, 7), Shown(r.TypePower, 7), Shown(r.VoltageU1, 7),
            Shown(r.VoltageU2, 7), Shown(r.CurrentI1, 7), Shown(r.CurrentI2, 7),
            Shown(r.PhaseVoltageUf, 7), Shown(r.PhaseVoltageUf2, 7)};
}

const Texts A = {};
const Texts B = {.Ul = "121", .UlPrime = "231", .direction = vdStepUp};
const Texts P = {.m = "1", .c = "2", .connection = wcDelta};
const Texts R = {.direction = vdStepUp};

TEST(CalcAutoTransformer, WorkedCases)
{
    const struct {
        const char* name;
        Texts texts;
        Shown8 shown;
        const char* coRatio;
    } cases[] = {
        {"A: three-phase star, step-down", A,
         {"15873,02", "47619,05", "69,85938", "63,50853", "227,2138", "249,9352", "133,3679", "69,85938"},
         "0,4761905"},
        {"B: the same voltages stepped up", B,
         {"15873,02", "47619,05", "69,85938", "63,50853", "227,2138", "249,9352", "69,85938", "133,3679"},
         "0,4761905"},
        {"P: single-phase, the connection of no effect", P,
         {"23809,52", "47619,05", "121", "110", "393,5458", "432,9004", "133,3679", "69,85938"},
         "0,4761905"},
        {"R: voltages against the direction", R,
         {"-30303,03", "-90909,09", "133,3679", "-63,50853", "-227,2138", "477,149", "133,3679", "69,85938"},
         "-0,9090909"},
        {"A with S = 100000000: exponent form", {.S = "100000000"},
         {"1,587302E7", "4,761905E7", "69,85938", "63,50853", "227213,8", "249935,2", "133,3679", "69,85938"},
         "0,4761905"},
        {"A with 2,99999999999999 phases, stored as 3", {.m = "2,99999999999999"},
         {"15873,02", "47619,05", "69,85938", "63,50853", "227,2138", "249,9352", "133,3679", "69,85938"},
         "0,4761905"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TAutoTransformerOutput out = Calculate(c.texts);
        ASSERT_EQ(out.Outcome, aoComputed);
        EXPECT_EQ(ShownAtSeven(out.Result), c.shown);
        EXPECT_EQ(Shown(out.CoRatio, 7), c.coRatio);
    }
}

TEST(CalcAutoTransformer, StoredValuesAreExact)
{
    const TAutoTransformerOutput p = Calculate(P);
    EXPECT_EQ(p.Result.VoltageU1, Typed("121"));
    EXPECT_EQ(p.Result.VoltageU2, Typed("110"));
    EXPECT_EQ(p.Result.TypePower, Store(Extended(100000) * Extended(p.CoRatio)))
        << "the type power uses CoRatio as stored";
    EXPECT_EQ(p.Result.LimbPower, Store(Extended(p.Result.TypePower) / 2));
    EXPECT_EQ(Shown(Calculate(R).Result.CurrentI2, 18), "477,148982801474631");
}

// Swapping the voltages with the direction changes only which phase voltage is which.
TEST(CalcAutoTransformer, SwappingVoltagesAndDirection)
{
    const TAutoTransformerResult a = Calculate(A).Result, b = Calculate(B).Result;
    EXPECT_EQ(a.TypePower, b.TypePower);
    EXPECT_EQ(a.LimbPower, b.LimbPower);
    EXPECT_EQ(a.VoltageU1, b.VoltageU1);
    EXPECT_EQ(a.VoltageU2, b.VoltageU2);
    EXPECT_EQ(a.CurrentI1, b.CurrentI1);
    EXPECT_EQ(a.CurrentI2, b.CurrentI2);
    EXPECT_EQ(a.PhaseVoltageUf, b.PhaseVoltageUf2);
    EXPECT_EQ(a.PhaseVoltageUf2, b.PhaseVoltageUf);
}

TEST(CalcAutoTransformer, OutcomesWithoutCalculation)
{
    const struct {
        const char* name;
        Texts texts;
        TAutoTransformerOutcome outcome;
    } cases[] = {
        {"three phases in delta", {.connection = wcDelta}, aoStarOnly},
        {"three phases in zigzag", {.connection = wcZigzag}, aoStarOnly},
        {"star only even where a division would fault", {.c = "0", .connection = wcDelta}, aoStarOnly},
        {"two phases", {.m = "2"}, aoOtherPhaseCount},
        {"3,5 phases", {.m = "3,5"}, aoOtherPhaseCount},
        {"2,9999999999 phases, stored below 3", {.m = "2,9999999999"}, aoOtherPhaseCount},
        {"no phases, nothing divided", {.m = "0", .Ul = "0", .UlPrime = "0"}, aoOtherPhaseCount},
        {"single phase in zigzag is computed", {.m = "1", .connection = wcZigzag}, aoComputed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Calculate(c.texts).Outcome, c.outcome);
    }
}

// The first step that faults decides the error.
TEST(CalcAutoTransformer, Faults)
{
    const struct {
        const char* name;
        Texts texts;
        const char* fault;
    } cases[] = {
        {"c = 0", {.c = "0"}, "EZeroDivide"},
        {"c = 0 and S = 0", {.S = "0", .c = "0"}, "EInvalidOp"},
        {"Ulo = 0 (Uл' stepping down)", {.UlPrime = "0"}, "EZeroDivide"},
        {"Uhi = 0 (Uл stepping down)", {.Ul = "0"}, "EZeroDivide"},
        {"Uhi = 0 and S = 0", {.S = "0", .Ul = "0"}, "EInvalidOp"},
        {"Uhi = 0 stepping up", {.UlPrime = "0", .direction = vdStepUp}, "EZeroDivide"},
        {"single phase, Ulo = 0", {.m = "1", .UlPrime = "0"}, "EZeroDivide"},
        {"single phase, Uhi = 0 and S = 0", {.S = "0", .m = "1", .Ul = "0"}, "EInvalidOp"},
        {"type power beyond the stored range before the division by c = 0",
         {.S = "1e38", .c = "0", .Ul = "-1", .UlPrime = "1", .direction = vdStepUp}, "EOverflow"},
        {"U2 beyond the stored range, stepping down",
         {.Ul = "1,7e38", .UlPrime = "-1,7e38"}, "EOverflow"},
        {"I1 beyond the stored range", {.S = "1e38", .UlPrime = "1e-38"}, "EOverflow"},
        {"a tiny result is stored as zero", {.S = "1e-38", .Ul = "1e38", .UlPrime = "1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf([&] { Calculate(c.texts); }), c.fault);
    }
}

TEST(CalcAutoTransformer, NetworkShortCircuitVoltageChangesNothing)
{
    const TAutoTransformerOutput a = Calculate(A), other = Calculate({.Uks = "-1e30"});
    EXPECT_EQ(ShownAtSeven(a.Result), ShownAtSeven(other.Result));
}

} // namespace
