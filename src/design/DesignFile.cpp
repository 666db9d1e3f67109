#include "DesignFile.h"

#include <cmath>
#include <string>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignJson.h"
#include "DesignLimits.h"
#include "EnumNames.h"
#include "MainDimensionsValues.h"
#include "OverridesJson.h"
#include "RatingFields.h"
#include "ReferenceTables.h"
#include "StageTable.h"
#include "WindingValues.h"

namespace {

using namespace DesignJson;

constexpr std::string_view Format = "velkor-design";
constexpr int Version = 2;

inline constexpr TEnumName<TStageState> StateNames[] = {{TStageState::NotComputed, "NotComputed"},
                                                        {TStageState::Computed, "Computed"},
                                                        {TStageState::OutOfDate, "OutOfDate"}};

// ---- Writing

json RatingToJson(const TRating& r)
{
    json j;
    // Zero stands for "not entered yet" in the first stage's values, and is left out.
    for (const TRatingNumber& number : RatingNumbers())
        if (!number.FirstStage || r.*number.Member != 0)
            j[std::string(number.Key)] = r.*number.Member;
    j["ConnectionHV"] = NameOf(ConnectionNames, r.ConnectionHV);
    j["ConnectionLV"] = NameOf(ConnectionNames, r.ConnectionLV);
    j["Metal"] = NameOf(MetalNames, r.Metal);
    j["SteelGrade"] = r.SteelGrade;
    return j;
}

json KnownToJson(const TDesign& design)
{
    json j;
    j["format"] = Format;
    j["version"] = Version;
    j["kind"] = NameOf(DesignKindNames, design.Kind);
    j["rating"] = RatingToJson(design.Rating);
    j["firstStageConnection"] = NameOf(ConnectionNames, design.FirstStageConnection);
    j["overrides"] = OverridesToJson(design.Overrides);
    j["states"] = json::object();
    for (const TStageRow& row : StageTable())
        j["states"][std::string(row.StateName)] = NameOf(StateNames, design.State(row.Stage));
    for (const TStageRow& row : StageTable())
        if (row.Kept(design))
            j[std::string(row.Key)] = row.Section(design);
    return j;
}

void MergeUnknown(json& into, const json& extra)
{
    if (into.is_object() && extra.is_object()) {
        for (const auto& [key, value] : extra.items()) {
            const auto mine = into.find(key);
            if (mine == into.end())
                into[key] = value;
            else
                MergeUnknown(*mine, value);
        }
    } else if (into.is_array() && extra.is_array() && into.size() == extra.size()) {
        for (std::size_t i = 0; i < into.size(); ++i)
            MergeUnknown(into[i], extra[i]);
    }
}

// The keys of older files that this version derives instead of keeping: the tables' own lists
// and what follows from other values. They are read past, and not carried along as a newer
// version's keys, which would write stale table data back.
const json& RetiredKeys()
{
    static const json keys = json::parse(R"({
        "mainDimensions": {"input": {"DiameterSeries": null}},
        "lvWinding": {"input": {"Wires": null},
                      "result": {"Conductor": {"Conductor": null, "Deviation": null}},
                      "candidates": [{"Conductor": null, "Deviation": null}]},
        "hvWinding": {"input": {"Diameters": null, "Interlayer": null}}})");
    return keys;
}

// Every key this version writes, each list with one element that stands for all of its own.
const json& KnownKeys()
{
    static const json keys = [] {
        TDesign design;
        design.Rating.RatedPower = design.Rating.HighVoltage = design.Rating.LowVoltage = 1;
        design.Rating.ShortCircuitLoss = design.Rating.ShortCircuitVoltage = 1;
        for (const TStageRow& row : StageTable())
            row.Sample(design);
        json known = KnownToJson(design);
        MergeUnknown(known, RetiredKeys());
        // Any key of a stage's overrides is one the designer set, not a newer version's.
        known["overrides"] = KnownOverrideKeys();
        return known;
    }();
    return keys;
}

// What a file had beyond what this version writes: keys it does not know, at any depth, and
// in the elements of lists; null where there is nothing, so that a whole file walks through
// without building anything.
json UnknownPart(const json& had, const json& known)
{
    json extra;
    if (had.is_object() && known.is_object()) {
        for (const auto& [key, value] : had.get_ref<const json::object_t&>()) {
            const auto mine = known.find(key);
            if (mine == known.end())
                extra[key] = value;
            else if (json inner = UnknownPart(value, *mine); !inner.is_null())
                extra[key] = std::move(inner);
        }
    } else if (had.is_array() && known.is_array() && known.size() == 1) {
        for (std::size_t i = 0; i < had.size(); ++i) {
            if (json inner = UnknownPart(had[i], known.front()); !inner.is_null()) {
                if (extra.is_null())
                    extra = json::array_t(had.size());
                extra[i] = std::move(inner);
            }
        }
    }
    return extra;
}

// ---- Reading

TRating RatingFrom(const TObject& o)
{
    TRating r;
    for (const TRatingNumber& number : RatingNumbers()) {
        double& member = r.*number.Member;
        if (number.FirstStage)
            member = 0;  // not entered, unless the file has it
        if (o.Find(number.Key))
            member = o.Number(number.Key, number.Domain);
    }
    r.ConnectionHV = o.Enum("ConnectionHV", ConnectionNames, r.ConnectionHV);
    r.ConnectionLV = o.Enum("ConnectionLV", ConnectionNames, r.ConnectionLV);
    r.Metal = o.Enum("Metal", MetalNames, r.Metal);
    if (o.Find("SteelGrade"))
        r.SteelGrade = o.Text("SteelGrade");
    return r;
}

// The lists the stages' inputs take whole from the built-in tables.
struct TTableLists {
    std::vector<double> LimbDiameters;
    TRectangularWireTable RectangularWires;
    std::vector<double> RoundWires;
    std::vector<TInterlayerRow> Interlayer;
    std::vector<TRoundWire> EnamelWires;
};

// The file leaves these lists out: they are the program's, never the designer's, who overrides
// single values instead. Filled in again, a loaded stage's input is whole, as the stage had it.
void FillTableLists(TDesign& design)
{
    static const TTableLists lists = [] {
        const TReferenceTables& tables = BuiltInReferenceTables();
        return TTableLists{NormalisedDiameters(tables), RectangularWiresOf(tables), RoundWireDiametersOf(tables),
                           InterlayerRowsOf(tables), EnamelWiresOf(tables)};
    }();
    if (design.MainDimensions)
        design.MainDimensions->Input.DiameterSeries = lists.LimbDiameters;
    if (design.LvWinding) {
        TLvWindingInput& in = design.LvWinding->Input;
        in.Wires = lists.RectangularWires;
        in.Disc.Wires = lists.RectangularWires;
        in.Round.Interlayer = lists.Interlayer;
    }
    if (design.HvWinding) {
        THvWindingInput& in = design.HvWinding->Input;
        in.Diameters = lists.RoundWires;
        in.Interlayer = lists.Interlayer;
        in.EnamelWires = lists.EnamelWires;
        in.Disc.Wires = lists.RectangularWires;
    }
}

TDesign KnownFrom(const TObject& top, std::int64_t version)
{
    TDesign design;
    design.Kind = top.Enum("kind", DesignKindNames, design.Kind);
    design.Rating = RatingFrom(top.Object("rating"));
    design.FirstStageConnection =
        top.Enum("firstStageConnection", ConnectionNames, design.FirstStageConnection);
    if (top.Find("overrides"))
        design.Overrides = version == 1 ? Version1OverridesFrom(top.Object("overrides"))
                                        : OverridesFrom(top.Object("overrides"));
    if (top.Find("states")) {
        const TObject states = top.Object("states");
        for (const TStageRow& row : StageTable())
            design.States[int(row.Stage) - 1] = states.Enum(row.StateName, StateNames, TStageState::NotComputed);
    }
    for (const TStageRow& row : StageTable())
        if (top.Find(row.Key))
            row.Read(design, top.Object(row.Key));
    FillTableLists(design);
    MarkFailedLimitChecks(design);

    // A stage marked as computed must have its results in the file; an autotransformer's first
    // stage has none that the design keeps.
    for (const TStageRow& row : StageTable()) {
        const bool first = row.Stage == TStage::ElectricalQuantities;
        if (design.State(row.Stage) != TStageState::NotComputed && !row.Kept(design) &&
            !(first && design.Kind == TDesignKind::AutoTransformer))
            Fail(std::string(row.Key), first ? "ключ отсутствует, а первый этап отмечен как рассчитанный"
                                             : "ключ отсутствует, а этап отмечен как рассчитанный");
    }
    return design;
}

} // namespace

json DesignToJson(const TDesign& design)
{
    json j = KnownToJson(design);
    MergeUnknown(j, design.Extras);
    return j;
}

TDesign DesignFromJson(const json& document)
{
    if (!document.is_object() || !document.contains("format") || document.at("format") != Format)
        Fail("format", "это не файл проекта трансформатора");
    const json& version = document.contains("version") ? document.at("version") : json();
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
        Fail("version", version.is_null() ? "ключ отсутствует" : "ожидается целое положительное число");
    if (version.get<std::int64_t>() > Version)
        Fail("version", "файл записан более новой версией программы (версия формата " +
                            std::to_string(version.get<std::int64_t>()) + ", эта программа читает " +
                            std::to_string(Version) + "); обновите программу");
    TDesign design = KnownFrom(TObject(document, ""), version.get<std::int64_t>());
    if (json extras = UnknownPart(document, KnownKeys()); !extras.is_null()) {
        // A version-1 file's overrides were all read, into their stages.
        if (version.get<std::int64_t>() == 1)
            extras.erase("overrides");
        if (!extras.empty())
            design.Extras = std::move(extras);
    }
    return design;
}
