#include "WindingHeatJson.h"

#include "RecordFieldsJson.h"

namespace DesignJson {

namespace {

inline constexpr TEnumName<THeatForm> HeatFormNames[] = {
    {THeatForm::RectangularLayer, "RectangularLayer"}, {THeatForm::RoundLayer, "RoundLayer"}, {THeatForm::Disc, "Disc"},
    {THeatForm::Foil, "Foil"}};

const TFields<TWindingHeat> HeatFields{
    {{"Insulation", &TWindingHeat::Insulation},
     {"WireDiameter", &TWindingHeat::WireDiameter},
     {"InsulatedDiameter", &TWindingHeat::InsulatedDiameter},
     {"InterlayerInsulation", &TWindingHeat::InterlayerInsulation},
     {"CurrentDensity", &TWindingHeat::CurrentDensity},
     {"ChannelRatio", &TWindingHeat::ChannelRatio}},
    {{"Conductors", &TWindingHeat::Conductors}, {"CoilLayers", &TWindingHeat::CoilLayers}}};

} // namespace

json HeatToJson(const TWindingHeat& heat)
{
    json j = RecordToJson(heat, HeatFields);
    j["Form"] = NameOf(HeatFormNames, heat.Form);
    return j;
}

TWindingHeat HeatFrom(const TObject& o)
{
    TWindingHeat heat = RecordFrom(o, HeatFields);
    heat.Form = o.Enum("Form", HeatFormNames);
    return heat;
}

} // namespace DesignJson
