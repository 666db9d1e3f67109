#include "ThermalFields.h"

using namespace Units;

namespace {

constexpr TUnit LossDensity{"Вт/м³", "Вт/м³", 1};

// How the heat crosses the winding: by conduction across a coil of round wire or a block of foil
// turns, or through each conductor's own insulation to its face.
constexpr TKinds AcrossTheCoil = Only({TWindingKind::RoundLayer, TWindingKind::Foil});
constexpr TKinds ThroughTheInsulation = Only({TWindingKind::Cylindrical, TWindingKind::Disc, TWindingKind::Helical});

}  // namespace

const TFields<TWindingThermalInput> WindingThermalInputFields{
    {{"LvHeatFlux", &TWindingThermalInput::LvHeatFlux, {"q1", "плотность теплового потока обмотки НН", WattPerSquareMetre}},
     {"HvHeatFlux", &TWindingThermalInput::HvHeatFlux, {"q2", "плотность теплового потока обмотки ВН", WattPerSquareMetre}},
     {"Resistivity", &TWindingThermalInput::Resistivity,
      {"ρ", "удельное сопротивление металла обмоток при 75 °C", ResistivityOhmMetre}},
     {"InsulationConductivity", &TWindingThermalInput::InsulationConductivity,
      {"λиз", "теплопроводность изоляции", Conductivity}},
     {"SurfaceDropFactor", &TWindingThermalInput::SurfaceDropFactor, {"kо.м", "коэффициент перепада на поверхности"}},
     {"MaxRiseOverOil", &TWindingThermalInput::MaxRiseOverOil,
      {"", "наибольшее среднее превышение обмотки над маслом", Celsius}}}};

const TFields<TWindingHeatResult> HeatResultFields{
    {{"ConductorFactor", &TWindingHeatResult::ConductorFactor, {"kN", "коэффициент числа проводов по радиусу"},
      ThroughTheInsulation},
     {"LossDensity", &TWindingHeatResult::LossDensity, {"p", "потери в единице объема катушки", LossDensity},
      AcrossTheCoil},
     {"LayerConductivity", &TWindingHeatResult::LayerConductivity, {"λ′", "теплопроводность слоя провода", Conductivity},
      AcrossTheCoil},
     {"MeanConductivity", &TWindingHeatResult::MeanConductivity, {"λср", "средняя теплопроводность катушки", Conductivity},
      AcrossTheCoil},
     {"CoilThickness", &TWindingHeatResult::CoilThickness,
      {"a′", "радиальный размер более толстой катушки", Millimetre}, AcrossTheCoil},
     {"InternalDrop", &TWindingHeatResult::InternalDrop, {"θ0,", "наибольший перепад внутри обмотки", Celsius}},
     {"MeanInternalDrop", &TWindingHeatResult::MeanInternalDrop, {"θ0ср,", "средний перепад внутри обмотки", Celsius},
      AcrossTheCoil},
     {"ChannelFactor", &TWindingHeatResult::ChannelFactor, {"k3", "коэффициент радиального канала"}},
     {"SurfaceDrop", &TWindingHeatResult::SurfaceDrop, {"θо.м", "перепад на поверхности обмотки", Celsius}},
     {"MeanRise", &TWindingHeatResult::MeanRise, {"θо.м.ср", "среднее превышение обмотки над маслом", Celsius}}}};
