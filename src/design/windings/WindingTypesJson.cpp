#include "WindingTypesJson.h"


#include "RecordFieldsJson.h"
#include "RoundWireJson.h"
#include "WindingHeatJson.h"

namespace DesignJson {

namespace {

inline constexpr TEnumName<TWindingKind> KindNames[] = {
    {TWindingKind::Cylindrical, "Cylindrical"}, {TWindingKind::RoundLayer, "RoundLayer"}, {TWindingKind::Disc, "Disc"},
    {TWindingKind::Helical, "Helical"}, {TWindingKind::Foil, "Foil"}};
inline constexpr TEnumName<TWindingKind> HvKindNames[] = {{TWindingKind::RoundLayer, "RoundLayer"},
                                                           {TWindingKind::Disc, "Disc"}};
inline constexpr TEnumName<TCoilSplit> CoilNames[] = {
    {TCoilSplit::ByLayers, "ByLayers"}, {TCoilSplit::One, "One"}, {TCoilSplit::Two, "Two"}};
inline constexpr TEnumName<TRoundWireKind> WireKindNames[] = {
    {TRoundWireKind::ByCurrent, "ByCurrent"}, {TRoundWireKind::Paper, "Paper"}, {TRoundWireKind::Enamel, "Enamel"}};

// ---- The hand-over

const TFields<TEddyArrangement> EddyFields{
    {{"RadialSize", &TEddyArrangement::RadialSize}, {"AxialSize", &TEddyArrangement::AxialSize}},
    {{"AxialConductors", &TEddyArrangement::AxialConductors},
     {"RadialConductors", &TEddyArrangement::RadialConductors}}};

json EddyToJson(const TEddyArrangement& e)
{
    json j = RecordToJson(e, EddyFields);
    j["Round"] = e.Round;
    return j;
}

TEddyArrangement EddyFrom(const TObject& o)
{
    TEddyArrangement e = RecordFrom(o, EddyFields);
    e.Round = o.Required("Round").is_boolean() && o.Required("Round").get<bool>();
    return e;
}

void WriteHandOver(json& j, const TEddyArrangement& eddy, const TWindingHeat& heat)
{
    j["Eddy"] = EddyToJson(eddy);
    j["Heat"] = HeatToJson(heat);
}

// ---- The round-wire winding

json RoundWireToJson(const TRoundWire& wire)
{
    return {{"Diameter", wire.Diameter}, {"InsulatedDiameter", wire.InsulatedDiameter}};
}

TRoundWire RoundWireFrom(const TObject& o)
{
    return {o.Number("Diameter", TNumber::Positive), o.Number("InsulatedDiameter", TNumber::Positive)};
}

const TFields<TRoundLayerInput> RoundInputFields{
    {{"MinSectionShare", &TRoundLayerInput::MinSectionShare},
     {"WireDiameter", &TRoundLayerInput::WireDiameter},
     {"InsulatedDiameter", &TRoundLayerInput::InsulatedDiameter},
     {"SheetThickness", &TRoundLayerInput::SheetThickness},
     {"CoilChannel", &TRoundLayerInput::CoilChannel},
     {"ScreenThickness", &TRoundLayerInput::ScreenThickness},
     {"DensityTolerance", &TRoundLayerInput::DensityTolerance}},
    {{"MaxParallel", &TRoundLayerInput::MaxParallel},
     {"ParallelWires", &TRoundLayerInput::ParallelWires},
     {"InterlayerSheets", &TRoundLayerInput::InterlayerSheets},
     {"InnerCoilLayers", &TRoundLayerInput::InnerCoilLayers},
     {"MaxLayers", &TRoundLayerInput::MaxLayers}}};

json RoundInputToJson(const TRoundLayerInput& in)
{
    json j = RecordToJson(in, RoundInputFields);
    j["Coils"] = NameOf(CoilNames, in.Coils);
    j["Wires"] = ListToJson(in.Wires, RoundWireToJson);
    return j;
}

TRoundLayerInput RoundInputFrom(const TObject& o)
{
    TRoundLayerInput in = RecordFrom(o, RoundInputFields);
    in.Coils = o.Enum("Coils", CoilNames);
    in.Wires = ListFrom(o, "Wires", RoundWireFrom);
    return in;
}

const TFields<TRoundLayerResult> RoundResultFields{
    {{"InsulatedDiameter", &TRoundLayerResult::InsulatedDiameter},
     {"Section", &TRoundLayerResult::Section},
     {"CurrentDensity", &TRoundLayerResult::CurrentDensity},
     {"Height", &TRoundLayerResult::Height},
     {"InterlayerVoltage", &TRoundLayerResult::InterlayerVoltage},
     {"InterlayerInsulation", &TRoundLayerResult::InterlayerInsulation},
     {"InterlayerOverhang", &TRoundLayerResult::InterlayerOverhang},
     {"RadialSize", &TRoundLayerResult::RadialSize},
     {"InnerDiameter", &TRoundLayerResult::InnerDiameter},
     {"OuterDiameter", &TRoundLayerResult::OuterDiameter},
     {"MeanDiameter", &TRoundLayerResult::MeanDiameter},
     {"CoolingSurface", &TRoundLayerResult::CoolingSurface},
     {"MetalMass", &TRoundLayerResult::MetalMass},
     {"NominalMetalMass", &TRoundLayerResult::NominalMetalMass}},
    {{"TurnsPerLayer", &TRoundLayerResult::TurnsPerLayer},
     {"Layers", &TRoundLayerResult::Layers},
     {"InterlayerSheets", &TRoundLayerResult::InterlayerSheets},
     {"InnerCoilLayers", &TRoundLayerResult::InnerCoilLayers},
     {"OuterCoilLayers", &TRoundLayerResult::OuterCoilLayers},
     {"CoilChannels", &TRoundLayerResult::CoilChannels},
     {"CoolingFaces", &TRoundLayerResult::CoolingFaces}}};

json RoundResultToJson(const TRoundLayerResult& r)
{
    json j = RecordToJson(r, RoundResultFields);
    j["InterlayerAboveTable"] = r.InterlayerAboveTable;
    j["Conductor"] = RoundCandidateToJson(r.Conductor);
    WriteHandOver(j, r.Eddy, r.Heat);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TRoundLayerResult RoundResultFrom(const TObject& o)
{
    TRoundLayerResult r = RecordFrom(o, RoundResultFields);
    r.InterlayerAboveTable = o.Required("InterlayerAboveTable").is_boolean() && o.Required("InterlayerAboveTable").get<bool>();
    r.Conductor = RoundCandidateFrom(o.Object("Conductor"));
    r.Eddy = EddyFrom(o.Object("Eddy"));
    r.Heat = HeatFrom(o.Object("Heat"));
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- The disc winding

const TFields<TRectangularConductor> ConductorFields{
    {{"Thickness", &TRectangularConductor::Thickness},
     {"Width", &TRectangularConductor::Width},
     {"CornerRadius", &TRectangularConductor::CornerRadius}},
    {{"AxialCount", &TRectangularConductor::AxialCount}, {"RadialCount", &TRectangularConductor::RadialCount}}};

const TFields<TDiscWindingInput> DiscInputFields{
    {{"Insulation", &TDiscWindingInput::Insulation},
     {"Channel", &TDiscWindingInput::Channel},
     {"BreakChannel", &TDiscWindingInput::BreakChannel},
     {"Shrinkage", &TDiscWindingInput::Shrinkage},
     {"ReinforcedInsulation", &TDiscWindingInput::ReinforcedInsulation},
     {"Tolerance", &TDiscWindingInput::Tolerance},
     {"HeightTolerance", &TDiscWindingInput::HeightTolerance},
     {"MaxDiscVoltage", &TDiscWindingInput::MaxDiscVoltage},
     {"MaxRadialSize", &TDiscWindingInput::MaxRadialSize},
     {"MinChannel", &TDiscWindingInput::MinChannel}},
    {{"AxialCount", &TDiscWindingInput::AxialCount},
     {"MaxRadial", &TDiscWindingInput::MaxRadial},
     {"ReinforcedDiscs", &TDiscWindingInput::ReinforcedDiscs},
     {"MinDiscs", &TDiscWindingInput::MinDiscs}}};

json DiscInputToJson(const TDiscWindingInput& in)
{
    json j = RecordToJson(in, DiscInputFields);
    j["TapTurns"] = in.TapTurns;
    j["Conductor"] = RecordToJson(in.Conductor, ConductorFields);
    j["Ratio"] = RangeToJson(in.Ratio);
    return j;
}

TDiscWindingInput DiscInputFrom(const TObject& o)
{
    TDiscWindingInput in = RecordFrom(o, DiscInputFields);
    in.TapTurns = o.Find("TapTurns") ? o.Count("TapTurns") : 0;  // files before the tap zone have none
    in.Conductor = RecordFrom(o.Object("Conductor"), ConductorFields);
    in.Ratio = RangeFrom(o.Object("Ratio"));
    return in;
}

const TFields<TDiscLayout> LayoutFields{
    {{"ConductorSection", &TDiscLayout::ConductorSection},
     {"Section", &TDiscLayout::Section},
     {"DiscHeight", &TDiscLayout::DiscHeight},
     {"ReinforcedDiscHeight", &TDiscLayout::ReinforcedDiscHeight},
     {"DiscCountExact", &TDiscLayout::DiscCountExact},
     {"RadialSize", &TDiscLayout::RadialSize},
     {"Height", &TDiscLayout::Height},
     {"SectionDeviation", &TDiscLayout::SectionDeviation},
     {"HeightDeviation", &TDiscLayout::HeightDeviation}},
    {{"DiscCount", &TDiscLayout::DiscCount},
     {"ReinforcedTurns", &TDiscLayout::ReinforcedTurns},
     {"TurnsPerDisc", &TDiscLayout::TurnsPerDisc},
     {"DiscsWithMore", &TDiscLayout::DiscsWithMore},
     {"MaxTurnsPerDisc", &TDiscLayout::MaxTurnsPerDisc}}};

const TFields<TDiscWindingResult> DiscResultFields{
    {{"CurrentDensity", &TDiscWindingResult::CurrentDensity},
     {"DiscVoltage", &TDiscWindingResult::DiscVoltage},
     {"InnerDiameter", &TDiscWindingResult::InnerDiameter},
     {"OuterDiameter", &TDiscWindingResult::OuterDiameter},
     {"MeanDiameter", &TDiscWindingResult::MeanDiameter},
     {"CoolingSurface", &TDiscWindingResult::CoolingSurface},
     {"MetalMass", &TDiscWindingResult::MetalMass},
     {"NominalMetalMass", &TDiscWindingResult::NominalMetalMass}}};

json DiscResultToJson(const TDiscWindingResult& r)
{
    json j = RecordToJson(r, DiscResultFields);
    j["TapBreak"] = r.TapBreak;
    j["TapZoneHeight"] = r.TapZoneHeight;
    json layout = RecordToJson(r.Layout, LayoutFields);
    layout["Conductor"] = RecordToJson(r.Layout.Conductor, ConductorFields);
    j["Layout"] = layout;
    WriteHandOver(j, r.Eddy, r.Heat);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TDiscWindingResult DiscResultFrom(const TObject& o)
{
    TDiscWindingResult r = RecordFrom(o, DiscResultFields);
    if (o.Find("TapZoneHeight")) {
        r.TapBreak = o.Number("TapBreak", TNumber::NonNegative);
        r.TapZoneHeight = o.Number("TapZoneHeight", TNumber::NonNegative);
    }
    const TObject layout = o.Object("Layout");
    r.Layout = RecordFrom(layout, LayoutFields);
    r.Layout.Conductor = RecordFrom(layout.Object("Conductor"), ConductorFields);
    r.Eddy = EddyFrom(o.Object("Eddy"));
    r.Heat = HeatFrom(o.Object("Heat"));
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- The helical winding

const TFields<THelicalWindingInput> HelicalInputFields{
    {{"Insulation", &THelicalWindingInput::Insulation},
     {"Channel", &THelicalWindingInput::Channel},
     {"Shrinkage", &THelicalWindingInput::Shrinkage},
     {"PassAllowance", &THelicalWindingInput::PassAllowance},
     {"Tolerance", &THelicalWindingInput::Tolerance},
     {"MinCurrent", &THelicalWindingInput::MinCurrent},
     {"MinPower", &THelicalWindingInput::MinPower},
     {"MinChannel", &THelicalWindingInput::MinChannel}},
    {{"Passes", &THelicalWindingInput::Passes},
     {"AxialPerPass", &THelicalWindingInput::AxialPerPass},
     {"MaxUntransposed", &THelicalWindingInput::MaxUntransposed}}};

json HelicalInputToJson(const THelicalWindingInput& in)
{
    json j = RecordToJson(in, HelicalInputFields);
    j["Channels"] = in.Channels;
    j["Conductor"] = RecordToJson(in.Conductor, ConductorFields);
    j["Ratio"] = RangeToJson(in.Ratio);
    j["RadialCount"] = RangeToJson(in.RadialCount);
    return j;
}

THelicalWindingInput HelicalInputFrom(const TObject& o)
{
    THelicalWindingInput in = RecordFrom(o, HelicalInputFields);
    in.Channels = o.Required("Channels").is_boolean() && o.Required("Channels").get<bool>();
    in.Conductor = RecordFrom(o.Object("Conductor"), ConductorFields);
    in.Ratio = RangeFrom(o.Object("Ratio"));
    in.RadialCount = RangeFrom(o.Object("RadialCount"));
    return in;
}

const TFields<THelicalLayout> HelicalLayoutFields{
    {{"TargetPassHeight", &THelicalLayout::TargetPassHeight},
     {"ConductorSection", &THelicalLayout::ConductorSection},
     {"Section", &THelicalLayout::Section},
     {"PassHeight", &THelicalLayout::PassHeight},
     {"Height", &THelicalLayout::Height},
     {"RadialSize", &THelicalLayout::RadialSize},
     {"SectionDeviation", &THelicalLayout::SectionDeviation},
     {"HeightDeviation", &THelicalLayout::HeightDeviation}},
    {{"Passes", &THelicalLayout::Passes},
     {"Positions", &THelicalLayout::Positions},
     {"ChannelCount", &THelicalLayout::ChannelCount}}};

const TFields<THelicalWindingResult> HelicalResultFields{
    {{"CurrentDensity", &THelicalWindingResult::CurrentDensity},
     {"InnerDiameter", &THelicalWindingResult::InnerDiameter},
     {"OuterDiameter", &THelicalWindingResult::OuterDiameter},
     {"MeanDiameter", &THelicalWindingResult::MeanDiameter},
     {"CoolingSurface", &THelicalWindingResult::CoolingSurface},
     {"MetalMass", &THelicalWindingResult::MetalMass}},
    {{"CooledPasses", &THelicalWindingResult::CooledPasses}}};

json HelicalResultToJson(const THelicalWindingResult& r)
{
    json j = RecordToJson(r, HelicalResultFields);
    json layout = RecordToJson(r.Layout, HelicalLayoutFields);
    layout["Conductor"] = RecordToJson(r.Layout.Conductor, ConductorFields);
    j["Layout"] = layout;
    WriteHandOver(j, r.Eddy, r.Heat);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

THelicalWindingResult HelicalResultFrom(const TObject& o)
{
    THelicalWindingResult r = RecordFrom(o, HelicalResultFields);
    const TObject layout = o.Object("Layout");
    r.Layout = RecordFrom(layout, HelicalLayoutFields);
    r.Layout.Conductor = RecordFrom(layout.Object("Conductor"), ConductorFields);
    r.Eddy = EddyFrom(o.Object("Eddy"));
    r.Heat = HeatFrom(o.Object("Heat"));
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

// ---- The foil winding

const TFields<TFoilWindingInput> FoilInputFields{
    {{"CoolingShare", &TFoilWindingInput::CoolingShare},
     {"Thickness", &TFoilWindingInput::Thickness},
     {"MinShare", &TFoilWindingInput::MinShare},
     {"EdgeMargin", &TFoilWindingInput::EdgeMargin},
     {"TurnInsulation", &TFoilWindingInput::TurnInsulation},
     {"DuctWidth", &TFoilWindingInput::DuctWidth}},
    {{"TurnsPerDuct", &TFoilWindingInput::TurnsPerDuct}}};

const TFields<TFoilWindingResult> FoilResultFields{
    {{"StripHeight", &TFoilWindingResult::StripHeight},
     {"Height", &TFoilWindingResult::Height},
     {"RequiredThickness", &TFoilWindingResult::RequiredThickness},
     {"Thickness", &TFoilWindingResult::Thickness},
     {"Section", &TFoilWindingResult::Section},
     {"CurrentDensity", &TFoilWindingResult::CurrentDensity},
     {"RadialSize", &TFoilWindingResult::RadialSize},
     {"InnerDiameter", &TFoilWindingResult::InnerDiameter},
     {"OuterDiameter", &TFoilWindingResult::OuterDiameter},
     {"MeanDiameter", &TFoilWindingResult::MeanDiameter},
     {"CoolingSurface", &TFoilWindingResult::CoolingSurface},
     {"MetalMass", &TFoilWindingResult::MetalMass}},
    {{"Ducts", &TFoilWindingResult::Ducts}, {"BlockTurns", &TFoilWindingResult::BlockTurns}}};

json FoilResultToJson(const TFoilWindingResult& r)
{
    json j = RecordToJson(r, FoilResultFields);
    WriteHandOver(j, r.Eddy, r.Heat);
    j["Checks"] = ChecksToJson(r.Checks);
    return j;
}

TFoilWindingResult FoilResultFrom(const TObject& o)
{
    TFoilWindingResult r = RecordFrom(o, FoilResultFields);
    r.Eddy = EddyFrom(o.Object("Eddy"));
    r.Heat = HeatFrom(o.Object("Heat"));
    r.Checks = ChecksFrom(o, "Checks");
    return r;
}

} // namespace

void WriteLvTypeInput(json& j, const TLvWindingInput& in)
{
    j["Kind"] = NameOf(KindNames, in.Kind);
    if (in.Kind == TWindingKind::RoundLayer)
        j["Round"] = RoundInputToJson(in.Round);
    if (in.Kind == TWindingKind::Disc)
        j["Disc"] = DiscInputToJson(in.Disc);
    if (in.Kind == TWindingKind::Helical)
        j["Helical"] = HelicalInputToJson(in.Helical);
    if (in.Kind == TWindingKind::Foil)
        j["Foil"] = RecordToJson(in.Foil, FoilInputFields);
}

void ReadLvTypeInput(const TObject& o, TLvWindingInput& in)
{
    in.Kind = o.Enum("Kind", KindNames, TWindingKind::Cylindrical);
    if (in.Kind == TWindingKind::RoundLayer)
        in.Round = RoundInputFrom(o.Object("Round"));
    if (in.Kind == TWindingKind::Disc)
        in.Disc = DiscInputFrom(o.Object("Disc"));
    if (in.Kind == TWindingKind::Helical)
        in.Helical = HelicalInputFrom(o.Object("Helical"));
    if (in.Kind == TWindingKind::Foil)
        in.Foil = RecordFrom(o.Object("Foil"), FoilInputFields);
}

void WriteLvTypeResult(json& j, const TLvWindingResult& r)
{
    j["Kind"] = NameOf(KindNames, r.Kind);
    WriteHandOver(j, r.Eddy, r.Heat);
    if (r.RoundLayer)
        j["RoundLayer"] = RoundResultToJson(*r.RoundLayer);
    if (r.Disc)
        j["Disc"] = DiscResultToJson(*r.Disc);
    if (r.Helical)
        j["Helical"] = HelicalResultToJson(*r.Helical);
    if (r.Foil)
        j["Foil"] = FoilResultToJson(*r.Foil);
}

void ReadLvTypeResult(const TObject& o, const TLvWindingInput& in, TLvWindingResult& r)
{
    r.Kind = o.Enum("Kind", KindNames, TWindingKind::Cylindrical);
    if (o.Find("RoundLayer"))
        r.RoundLayer = RoundResultFrom(o.Object("RoundLayer"));
    if (o.Find("Disc"))
        r.Disc = DiscResultFrom(o.Object("Disc"));
    if (o.Find("Helical"))
        r.Helical = HelicalResultFrom(o.Object("Helical"));
    if (o.Find("Foil"))
        r.Foil = FoilResultFrom(o.Object("Foil"));
    if (o.Find("Eddy")) {
        r.Eddy = EddyFrom(o.Object("Eddy"));
        r.Heat = HeatFrom(o.Object("Heat"));
        return;
    }
    const TRectangularConductor& c = r.Conductor.Conductor;
    r.Eddy = {false, c.Thickness, c.Width, c.AxialCount * r.TurnsPerLayer, in.Layers * c.RadialCount};
    r.Heat.Form = THeatForm::RectangularLayer;
    r.Heat.Insulation = in.Insulation / 2;
    r.Heat.Conductors = c.RadialCount;
}

void WriteHvTypeInput(json& j, const THvWindingInput& in)
{
    j["Kind"] = NameOf(KindNames, in.Kind);
    j["WireKind"] = NameOf(WireKindNames, in.WireKind);
    j["Coils"] = NameOf(CoilNames, in.Coils);
    if (in.Kind == TWindingKind::Disc)
        j["Disc"] = DiscInputToJson(in.Disc);
}

void ReadHvTypeInput(const TObject& o, THvWindingInput& in)
{
    in.Kind = o.Enum("Kind", HvKindNames, TWindingKind::RoundLayer);
    in.WireKind = o.Enum("WireKind", WireKindNames, TRoundWireKind::Paper);
    in.Coils = o.Enum("Coils", CoilNames, TCoilSplit::ByLayers);
    if (in.Kind == TWindingKind::Disc)
        in.Disc = DiscInputFrom(o.Object("Disc"));
}

void WriteHvTypeResult(json& j, const THvWindingResult& r)
{
    j["Kind"] = NameOf(KindNames, r.Kind);
    j["Enamelled"] = r.Enamelled;
    j["Height"] = r.Height;
    j["ScreenThickness"] = r.ScreenThickness;
    WriteHandOver(j, r.Eddy, r.Heat);
    if (r.Disc)
        j["Disc"] = DiscResultToJson(*r.Disc);
}

void ReadHvTypeResult(const TObject& o, const THvWindingInput& in, THvWindingResult& r)
{
    r.Kind = o.Enum("Kind", HvKindNames, TWindingKind::RoundLayer);
    if (o.Find("Disc"))
        r.Disc = DiscResultFrom(o.Object("Disc"));
    if (o.Find("Eddy")) {
        r.Enamelled = o.Required("Enamelled").is_boolean() && o.Required("Enamelled").get<bool>();
        r.Height = o.Number("Height", TNumber::NonNegative);
        r.ScreenThickness = o.Number("ScreenThickness", TNumber::NonNegative);
        r.Eddy = EddyFrom(o.Object("Eddy"));
        r.Heat = HeatFrom(o.Object("Heat"));
        return;
    }
    // An older file: the round-wire winding of paper-insulated wire, its screen inside a2.
    r.Height = in.WindingHeight;
    r.ScreenThickness = 0;
    SetRoundLayerHandOver(r);
}

} // namespace DesignJson
