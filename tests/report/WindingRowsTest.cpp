#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CatalogueSeries.h"
#include "Design.h"
#include "DesignFileIo.h"
#include "HvWindingSection.h"
#include "LvWindingSection.h"
#include "ReferenceTables.h"
#include "ReportSources.h"
#include "WindingThermalSection.h"
#include "fields/DesignWindingKinds.h"

namespace {

TDesign Computed(TDesign design)
{
    ComputeAvailableStages(design, BuiltInReferenceTables());
    return design;
}

TDesign Catalogue(const std::string& name)
{
    const std::vector<TCatalogueRating> series = CatalogueSeries();
    const auto found = std::find_if(series.begin(), series.end(), [&](const auto& rating) { return rating.Name == name; });
    if (found == series.end())
        throw std::runtime_error("no rating " + name);
    return Computed(found->Design);
}

// The worked design with a winding of another type, the conductor its own.
TDesign ExampleWith(TStage stage, const char* key, double type)
{
    TDesign design = LoadDesign(VELKOR_EXAMPLE_DESIGN);
    for (const char* conductor : {"aw1", "bw1", "nax1", "nrad1"})
        design.Overrides.Erase(TStage::LvWinding, conductor);
    design.Overrides.Set(stage, key, type);
    return Computed(design);
}

// The results table of the winding's report section, where its rows stand.
std::string Results(const TDesign& design, TStage stage)
{
    const TReportSources sources(design);
    const QString html = stage == TStage::LvWinding ? LvWindingSection(*design.LvWinding, sources, {}, false)
                                                    : HvWindingSection(*design.HvWinding, sources, {});
    const qsizetype from = html.indexOf("<h3>Результаты</h3>");
    return html.mid(from, html.indexOf("<h3>Проверки</h3>", from) - from).toStdString();
}

struct TRowsCase {
    const char* Name;
    std::function<TDesign()> Design;
    TStage Stage;
    TWindingKind Kind;
    std::vector<std::string> Shown;  // symbols of the rows the type has
    std::vector<std::string> Left;   // and of those it has not
};

// By winding type, which rows of the quantities of its record the report gives.
TEST(WindingRows, EachTypeShowsTheRowsThatApplyToIt)
{
    const TRowsCase cases[] = {
        {"LV of rectangular wire", [] { return Computed(LoadDesign(VELKOR_EXAMPLE_DESIGN)); }, TStage::LvWinding,
         TWindingKind::Cylindrical, {"hв1′", "П″", "a′", "b′", "nв1", "wсл1", "hв1"}, {}},
        {"LV of round wire", [] { return Catalogue("tm-25-10-cu"); }, TStage::LvWinding, TWindingKind::RoundLayer,
         {"wсл1", "П1"}, {"hв1′", "П″", "a′", "b′", "nв1", "hв1"}},
        {"helical LV", [] { return Catalogue("tm-1000-10-al"); }, TStage::LvWinding, TWindingKind::Helical,
         {"hв1′", "П″", "a′", "b′", "nв1", "hв1"}, {"wсл1"}},
        {"disc LV", [] { return Catalogue("tm-1000-35-10.5-al"); }, TStage::LvWinding, TWindingKind::Disc,
         {"П″", "nв1"}, {"hв1′", "a′", "b′", "hв1", "wсл1"}},
        {"foil LV", [] { return ExampleWith(TStage::LvWinding, "type1", 4); }, TStage::LvWinding,
         TWindingKind::Foil, {"П″", "hв1"}, {"hв1′", "a′", "b′", "nв1", "wсл1"}},
        {"HV of round wire", [] { return Computed(LoadDesign(VELKOR_EXAMPLE_DESIGN)); }, TStage::HvWinding,
         TWindingKind::RoundLayer, {"d", "d′", "wсл2", "nсл2", "Uмсл", "П2"}, {}},
        {"disc HV", [] { return ExampleWith(TStage::HvWinding, "type2", 1); }, TStage::HvWinding, TWindingKind::Disc,
         {"w2н", "П2", "J2"}, {"d", "d′", "wсл2", "nсл2", "Uмсл", "δмсл", "nсл2′", "nсл2″"}},
    };
    for (const TRowsCase& c : cases) {
        const TDesign design = c.Design();
        ASSERT_EQ(c.Stage == TStage::LvWinding ? design.LvWinding->Result.Kind : design.HvWinding->Result.Kind, c.Kind)
            << c.Name;
        const std::string results = Results(design, c.Stage);
        for (const std::string& symbol : c.Shown)
            EXPECT_NE(results.find("<td>" + symbol + "</td>"), std::string::npos) << c.Name << ": " << symbol;
        for (const std::string& symbol : c.Left)
            EXPECT_EQ(results.find("<td>" + symbol + "</td>"), std::string::npos) << c.Name << ": " << symbol;
    }
}

// The inputs of the heating's report section, whose rows stand for each winding's build.
std::string HeatingInputs(const TDesign& design)
{
    const TReportSources sources(design);
    const QString html = WindingThermalSection(*design.WindingThermal, sources, WindingKindsOf(design));
    return html.left(html.indexOf("<h3>Результаты</h3>")).toStdString();
}

struct THeatingCase {
    const char* Name;
    std::function<TDesign()> Design;
    TWindingKind Lv;
    TWindingKind Hv;
    std::vector<std::string> Shown;  // symbols of the input rows the types have
    std::vector<std::string> Left;   // and of those they have not
};

// By the windings' types, which rows of the builds the heating takes the report gives: the
// strips beside one another of an LV of rectangular wire, the round wire's and its layers' of a
// multilayer HV.
TEST(WindingRows, HeatingInputsFollowTheWindingTypes)
{
    const std::vector<std::string> roundHv{"d", "d′", "δмсл", "n", "J2"};
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const THeatingCase cases[] = {
        {"rectangular LV, round HV", [] { return Computed(LoadDesign(VELKOR_EXAMPLE_DESIGN)); },
         TWindingKind::Cylindrical, TWindingKind::RoundLayer, with({"q1", "δ", "nрад", "q2"}, roundHv), {}},
        {"disc HV", [] { return ExampleWith(TStage::HvWinding, "type2", 1); }, TWindingKind::Cylindrical,
         TWindingKind::Disc, {"q1", "δ", "nрад", "q2"}, roundHv},
        {"foil LV", [] { return ExampleWith(TStage::LvWinding, "type1", 4); }, TWindingKind::Foil,
         TWindingKind::RoundLayer, with({"q1", "δ", "q2"}, roundHv), {"nрад"}},
        {"round LV", [] { return Catalogue("tm-25-10-cu"); }, TWindingKind::RoundLayer, TWindingKind::RoundLayer,
         with({"q1", "δ", "q2"}, roundHv), {"nрад"}},
        {"helical LV", [] { return Catalogue("tm-1000-10-al"); }, TWindingKind::Helical, TWindingKind::RoundLayer,
         with({"q1", "δ", "nрад", "q2"}, roundHv), {}},
    };
    for (const THeatingCase& c : cases) {
        const TDesign design = c.Design();
        ASSERT_TRUE(design.WindingThermal) << c.Name;
        ASSERT_EQ(design.LvWinding->Result.Kind, c.Lv) << c.Name;
        ASSERT_EQ(design.HvWinding->Result.Kind, c.Hv) << c.Name;
        const std::string inputs = HeatingInputs(design);
        for (const std::string& symbol : c.Shown)
            EXPECT_NE(inputs.find("<td>" + symbol + "</td>"), std::string::npos) << c.Name << ": " << symbol;
        for (const std::string& symbol : c.Left)
            EXPECT_EQ(inputs.find("<td>" + symbol + "</td>"), std::string::npos) << c.Name << ": " << symbol;
    }
}

}  // namespace
