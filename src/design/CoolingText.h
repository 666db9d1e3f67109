#pragma once

// The tank's cooling in words, written once for the stage's values, its window and the report.

#include <string>

#include "TankThermal.h"

// "ряды гнутых круглых труб на стенках", "навесные радиаторы с прямыми трубами".
std::string CoolingName(TTankCooling cooling);

// The arrangement the stage computed, with what the designer chose and what it found itself:
// "Гладкий овальный бак с рядами изогнутых круглых труб на стенках; число рядов: 2 (задано); …".
std::string CoolingArrangement(const TTankThermalInput& in, const TTankThermalResult& r);
