#pragma once

#include <QString>

struct TTankThermalStage;
class TReportSources;

// Stage 10: the active part and the losses from the earlier stages, the cooling chosen, the
// clearances, tube or radiator data, limits and heat-transfer constants with their sources,
// the tank's size and cooling surfaces, the rows of tubes, the rises over the air against
// their limits, the smallest cooling that meets them, the checks, the tank sketch and the
// chart of the temperatures along the height.
QString TankThermalSection(const TTankThermalStage& stage, const QString& tankSketch, const QString& temperatureChart,
                           const TReportSources& sources);
