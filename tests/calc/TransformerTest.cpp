#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CalcFixture.h"
#include "Transformer.h"

namespace {

struct Texts {
    const char* S = "100";
    const char* c = "3";
    const char* m = "3";
    const char* U1 = "35";
    const char* U2 = "0,4";
    const char* Pk = "1970";
    const char* Uk = "6,5";
    TWindingConnection connection = wcDelta;
};

TTransformerInput Read(const Texts& t)
{
    TTransformerInput in;
    in.RatedPower = Typed(t.S);
    in.LimbCount = Typed(t.c);
    in.PhaseCount = Typed(t.m);
    in.HighVoltage = Typed(t.U1);
    in.LowVoltage = Typed(t.U2);
    in.ShortCircuitLoss = Typed(t.Pk);
    in.ShortCircuitVoltage = Typed(t.Uk);
    in.Connection = t.connection;
    return in;
}

// Uф1, Uф2, Iф1, Iф2, S', Sф, Ua, Up at five digits, as the window shows them.
using Shown8 = std::array<std::string, 8>;

Shown8 ShownAtFive(const TTransformerResult& r)
{
    return {Shown(r.PhaseVoltageLV, 5), Shown(r.PhaseVoltageHV, 5), Shown(r.PhaseCurrentLV, 5),
            Shown(r.PhaseCurrentHV, 5), Shown(r.LimbPower, 5),      Shown(r.PhasePower, 5),
            Shown(r.ActiveScVoltage, 5), Shown(r.ReactiveScVoltage, 5)};
}

struct Outcome {
    std::vector<std::string> events; // notices and the fault, in the order they came
    TTransformerResult result;
};

Outcome Calculate(const Texts& t)
{
    Outcome run;
    const std::string fault = FaultOf([&] {
        run.result = CalcTransformer(Read(t), [&](std::string_view notice) {
            run.events.emplace_back(notice);
        });
    });
    if (!fault.empty())
        run.events.push_back(fault);
    return run;
}

const Shown8 ThreePhaseDelta = {"0,4", "35", "83,333", "0,95238", "33,333", "33,333", "1,97", "6,1943"};
const Shown8 ThreePhaseStar = {"0,23094", "20,207", "144,34", "1,6496", "33,333", "33,333", "1,97", "6,1943"};
const Shown8 SinglePhase = {"0,4", "35", "250", "2,8571", "50", "100", "1,97", "6,1943"};

struct WorkedCase {
    const char* name;
    Texts texts;
    Shown8 shown;
    std::vector<std::string> events;
};

TEST(CalcTransformer, WorkedExamples)
{
    const WorkedCase cases[] = {
        {"defaults: three-phase delta", {}, ThreePhaseDelta, {}},
        {"three-phase star", {.connection = wcStar}, ThreePhaseStar, {}},
        {"three-phase zigzag as star", {.connection = wcZigzag}, ThreePhaseStar, {}},
        {"three phases typed as 3,0", {.m = "3,0", .connection = wcStar}, ThreePhaseStar, {}},
        {"single-phase series", {.c = "2", .m = "1", .connection = wcStar}, SinglePhase, {}},
        {"single-phase parallel", {.c = "2", .m = "1", .connection = wcZigzag}, SinglePhase, {}},
        {"single-phase delta: notice, values all the same",
         {.c = "2", .m = "1", .connection = wcDelta}, SinglePhase, {"ВВЕДИТЕ ТИП СОЕДИНЕНИЯ"}},
        {"Ua equal to Uk", {.Pk = "6500"},
         {"0,4", "35", "83,333", "0,95238", "33,333", "33,333", "6,5", "0"}, {}},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = Calculate(c.texts);
        EXPECT_EQ(run.events, c.events);
        EXPECT_TRUE(run.result.PhaseValuesComputed);
        EXPECT_EQ(ShownAtFive(run.result), c.shown);
    }
}

TEST(CalcTransformer, StoredValuesAreExact)
{
    const TTransformerResult delta = Calculate({}).result;
    EXPECT_EQ(delta.PhaseVoltageHV, Typed("35"));
    EXPECT_EQ(delta.PhaseVoltageLV, Typed("0,4"));
    EXPECT_EQ(delta.ActiveScVoltage, Typed("1,97"));
    EXPECT_EQ(delta.PhasePower, Store(Extended(100) / 3));

    const TTransformerResult single = Calculate({.c = "2", .m = "1"}).result;
    EXPECT_EQ(single.PhasePower.Value(), 100.0L);
    EXPECT_EQ(single.LimbPower.Value(), 50.0L);
    EXPECT_EQ(single.PhaseCurrentLV.Value(), 250.0L);

    EXPECT_EQ(Calculate({.Pk = "6500"}).result.ReactiveScVoltage, TReal48());
}

TEST(CalcTransformer, PhaseCountOtherThanOneOrThree)
{
    for (const char* m : {"2", "2,9", "3,5", "-3"}) {
        SCOPED_TRACE(m);
        const Outcome run = Calculate({.m = m, .connection = wcDelta});
        EXPECT_TRUE(run.events.empty());
        EXPECT_FALSE(run.result.PhaseValuesComputed);
    }
    const TTransformerResult two = Calculate({.m = "2"}).result;
    EXPECT_EQ(Shown(two.LimbPower, 5), "33,333");
    EXPECT_EQ(Shown(two.PhasePower, 5), "50");
    EXPECT_EQ(Shown(two.ActiveScVoltage, 5), "1,97");
    EXPECT_EQ(Shown(two.ReactiveScVoltage, 5), "6,1943");
    EXPECT_TRUE(Calculate({.m = "2", .U1 = "0", .U2 = "0"}).events.empty())
        << "the phase steps, and their divisions, are skipped";
}

// The first step that faults decides the error.
TEST(CalcTransformer, Faults)
{
    const struct {
        const char* name;
        Texts texts;
        std::vector<std::string> events;
    } cases[] = {
        {"Ua larger than Uk", {.Pk = "7000"}, {"EInvalidOp"}},
        {"m = 0", {.m = "0"}, {"EZeroDivide"}},
        {"m = 0 and S = 0", {.S = "0", .m = "0"}, {"EInvalidOp"}},
        {"c = 0", {.c = "0"}, {"EZeroDivide"}},
        {"c = 0 and S = 0 faults at S/c before Pk/(S·10)", {.S = "0", .c = "0"}, {"EInvalidOp"}},
        {"U1 = 0, three-phase", {.U1 = "0"}, {"EZeroDivide"}},
        {"U2 = 0, three-phase star", {.U2 = "0", .connection = wcStar}, {"EZeroDivide"}},
        {"U1 = 0, single-phase", {.m = "1", .U1 = "0", .connection = wcStar}, {"EZeroDivide"}},
        {"U2 = 0, single-phase", {.m = "1", .U2 = "0", .connection = wcStar}, {"EZeroDivide"}},
        {"S = 0", {.S = "0"}, {"EZeroDivide"}},
        {"S = 0 and Pk = 0", {.S = "0", .Pk = "0"}, {"EInvalidOp"}},
        {"single-phase delta, S = 0: notice first", {.S = "0", .m = "1"},
         {"ВВЕДИТЕ ТИП СОЕДИНЕНИЯ", "EZeroDivide"}},
        {"single-phase delta, Ua > Uk: notice first", {.m = "1", .Pk = "7000"},
         {"ВВЕДИТЕ ТИП СОЕДИНЕНИЯ", "EInvalidOp"}},
        {"a result beyond the stored range", {.S = "1e38", .m = "0,1"}, {"EOverflow"}},
        {"Uk squared beyond the working range is no fault", {.Uk = "1e38"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Calculate(c.texts).events, c.events);
    }
}

TEST(CalcTransformer, ResultBelowTheStoredRangeIsZero)
{
    const TTransformerResult r = Calculate({.S = "1e-30", .Pk = "1e-30", .Uk = "1e-10"}).result;
    EXPECT_EQ(r.ActiveScVoltage, TReal48()) << "1e-61 is stored as zero";
}

} // namespace
