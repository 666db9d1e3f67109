#include "OverridesJson.h"

#include <initializer_list>
#include <string_view>

#include "StageTable.h"

using namespace DesignJson;

namespace {

struct TVersion1Stage {
    TStage Stage;
    std::initializer_list<std::string_view> Keys;
};

// The keys of each stage's values as version 1 last wrote them. Frozen: what a version-1 key
// meant does not change when a stage later gains values.
const TVersion1Stage Version1Stages[] = {
    {TStage::MainDimensions,
     {"Uisp1", "Uisp2", "a01", "a12", "delta12", "l0", "a22", "k", "beta", "Bc", "kz", "kkr", "a", "b", "kd",
      "JavMin", "JavMax", "JavLimit", "kr", "ky", "Kos", "dn"}},
    {TStage::LvWinding,
     {"nsl1", "ins1", "a11", "dsl1", "k1", "dl1", "gamma", "S1max", "I1max", "P1min", "U1max", "aw1", "bw1",
      "nax1", "nrad1"}},
    {TStage::HvWinding,
     {"ins2", "a22c", "nsl2in", "screen2", "k2", "gamma", "sheets2", "tapNearest", "S2max", "I2max", "U2max",
      "dw2", "nv2"}},
    {TStage::ShortCircuitLosses,
     {"kP", "gamma", "Kad1", "Kad2", "krd", "lotv1", "lotv2", "kb", "dPk", "dPkMax", "kdmax", "qmax"}},
    {TStage::ShortCircuitVoltage,
     {"tk", "theta0", "Sk", "kq", "Kiec", "Tiec", "Kuch", "thetaMax", "sigmaMax", "duk", "dukMax"}},
    {TStage::MagneticSystem, {"steps", "grid", "kkr0", "gammaSt"}},
    {TStage::NoLoad,
     {"pc", "py", "pzk", "pzc", "pzy", "qc", "qy", "qzk", "qzc", "qzy", "kpr", "kpz", "kpya", "kpp", "kpsh",
      "kpu", "ktr", "ktz", "ktya", "ktp", "ktsh", "ktu", "ktpl", "nzk", "nzc", "nzy", "cosphi", "dPx", "dPxMax",
      "di0", "di0Max", "dPsum", "dPsumMax"}},
    {TStage::WindingThermal, {"lambda", "kom", "rho", "maxRise"}},
    {TStage::TankThermal,
     {"cooling", "tube", "rows", "tubes", "radiators", "radMax", "s1", "s2", "d1", "s3", "s4", "d2", "s5", "Hyk",
      "below", "dt", "Pm", "tt", "tr", "R", "a1", "c", "e", "kf1", "kf2", "kf3", "kf4", "Ptr", "Pkk", "kfr", "kri",
      "thetaW", "thetaTop", "topRatio", "margin", "crad", "cconv", "coil", "k1", "thetaMb"}},
};

// The stages that take values from the designer: all but the first.
bool TakesValues(TStage stage)
{
    return stage != TStage::ElectricalQuantities;
}

} // namespace

json OverridesToJson(const TOverrides& overrides)
{
    json j = json::object();
    for (const auto& [stage, values] : overrides.ByStage()) {
        json& own = j[std::string(StageRow(stage).Key)];
        for (const auto& [key, value] : values)
            own[key] = value;
    }
    return j;
}

TOverrides OverridesFrom(const TObject& overrides)
{
    TOverrides read;
    for (const auto& [key, node] : overrides.Node().items()) {
        const std::optional<TStage> stage = StageOfKey(key);
        if (!stage || !TakesValues(*stage))
            continue;
        const TObject values = overrides.Object(key);
        TStageOverrides own;
        for (const auto& [name, value] : values.Node().items())
            own[name] = TObject::NumberOf(value, values.PathOf(name), TNumber::Any);
        read.Replace(*stage, std::move(own));
    }
    return read;
}

TOverrides Version1OverridesFrom(const TObject& overrides)
{
    TOverrides read;
    for (const auto& [key, value] : overrides.Node().items()) {
        const double number = TObject::NumberOf(value, overrides.PathOf(key), TNumber::Any);
        for (const TVersion1Stage& stage : Version1Stages)
            for (std::string_view known : stage.Keys)
                if (known == key)
                    read.Set(stage.Stage, key, number);
    }
    return read;
}

json KnownOverrideKeys()
{
    json keys = json::object();
    for (const TStageRow& row : StageTable())
        if (TakesValues(row.Stage))
            keys[std::string(row.Key)] = nullptr;
    return keys;
}
