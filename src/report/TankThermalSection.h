#pragma once

#include <QString>

#include "TableValue.h"
#include "TankThermal.h"

struct TTankThermalStage;
class TReportSources;

// Stage 10: the active part and the losses from the earlier stages, the cooling chosen, the
// clearances, tube or radiator data, limits and heat-transfer constants with their sources,
// the tank's size and cooling surfaces, the rows of tubes, the rises over the air against
// their limits, the smallest cooling that meets them, the checks, the tank sketch and the
// chart of the temperatures along the height.
QString TankThermalSection(const TTankThermalStage& stage, const QString& tankSketch, const QString& temperatureChart,
                           const TReportSources& sources);

// A value that only the other cooling uses, the tubes' or the radiators': the section leaves it out.
bool OtherCooling(const TTableValue& v, TTankCooling cooling);
