#include "OverridesJson.h"

#include <initializer_list>
#include <string_view>

#include "StageTable.h"
#include "ValueDomains.h"

using namespace DesignJson;

namespace {

struct TVersion1Section {
    std::string_view Section;
    std::initializer_list<std::string_view> Keys;
};

// The keys of each stage's values as version 1 last wrote them. Frozen: what a version-1 key
// meant does not change when a stage later gains values.
const TVersion1Section Version1Sections[] = {
    {"mainDimensions",
     {"Uisp1", "Uisp2", "a01", "a12", "delta12", "l0", "a22", "k", "beta", "Bc", "kz", "kkr", "a", "b", "kd",
      "JavMin", "JavMax", "JavLimit", "kr", "ky", "Kos", "dn"}},
    {"lvWinding",
     {"nsl1", "ins1", "a11", "dsl1", "k1", "dl1", "gamma", "S1max", "I1max", "P1min", "U1max", "aw1", "bw1",
      "nax1", "nrad1"}},
    {"hvWinding",
     {"ins2", "a22c", "nsl2in", "screen2", "k2", "gamma", "sheets2", "tapNearest", "S2max", "I2max", "U2max",
      "dw2", "nv2"}},
    {"shortCircuitLosses",
     {"kP", "gamma", "Kad1", "Kad2", "krd", "lotv1", "lotv2", "kb", "dPk", "dPkMax", "kdmax", "qmax"}},
    {"shortCircuitVoltage",
     {"tk", "theta0", "Sk", "kq", "Kiec", "Tiec", "Kuch", "thetaMax", "sigmaMax", "duk", "dukMax"}},
    {"magneticSystem", {"steps", "grid", "kkr0", "gammaSt"}},
    {"noLoad",
     {"pc", "py", "pzk", "pzc", "pzy", "qc", "qy", "qzk", "qzc", "qzy", "kpr", "kpz", "kpya", "kpp", "kpsh",
      "kpu", "ktr", "ktz", "ktya", "ktp", "ktsh", "ktu", "ktpl", "nzk", "nzc", "nzy", "cosphi", "dPx", "dPxMax",
      "di0", "di0Max", "dPsum", "dPsumMax"}},
    {"windingThermal", {"lambda", "kom", "rho", "maxRise"}},
    {"tankThermal",
     {"cooling", "tube", "rows", "tubes", "radiators", "radMax", "s1", "s2", "d1", "s3", "s4", "d2", "s5", "Hyk",
      "below", "dt", "Pm", "tt", "tr", "R", "a1", "c", "e", "kf1", "kf2", "kf3", "kf4", "Ptr", "Pkk", "kfr", "kri",
      "thetaW", "thetaTop", "topRatio", "margin", "crad", "cconv", "coil", "k1", "thetaMb"}},
    {CostSection,
     {"priceSteel", "priceAl", "priceCu", "priceOil", "priceTank", "gammaOil", "gammaTank", "wallTank", "wallTube",
      "A", "B"}},
};

// The sections that hold the designer's values: every stage's but the first's, and the cost's.
bool TakesValues(std::string_view section)
{
    const std::optional<TStage> stage = StageOfKey(section);
    return section == CostSection || (stage && *stage != TStage::ElectricalQuantities);
}

} // namespace

json OverridesToJson(const TOverrides& overrides)
{
    json j = json::object();
    for (const auto& [section, values] : overrides.BySection()) {
        json& own = j[section];
        for (const auto& [key, value] : values)
            own[key] = value;
    }
    return j;
}

TOverrides OverridesFrom(const TObject& overrides)
{
    TOverrides read;
    for (const auto& [key, node] : overrides.Node().items()) {
        if (!TakesValues(key))
            continue;
        const TObject values = overrides.Object(key);
        TStageOverrides own;
        for (const auto& [name, value] : values.Node().items())
            own[name] = values.Number(name, ValueDomain(key, name));
        read.Replace(key, std::move(own));
    }
    return read;
}

TOverrides Version1OverridesFrom(const TObject& overrides)
{
    TOverrides read;
    for (const auto& [key, value] : overrides.Node().items()) {
        for (const TVersion1Section& section : Version1Sections)
            for (std::string_view known : section.Keys)
                if (known == key)
                    read.Set(section.Section, key, overrides.Number(key, ValueDomain(section.Section, key)));
    }
    return read;
}

json KnownOverrideKeys()
{
    json keys = json::object();
    for (const TStageRow& row : StageTable())
        if (TakesValues(row.Key))
            keys[std::string(row.Key)] = nullptr;
    keys[std::string(CostSection)] = nullptr;
    return keys;
}
