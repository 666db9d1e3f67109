#pragma once

#include <string>

// The numbers in the checks' and errors' messages, as the windows show them (5 digits).
std::string Shown(double value);
std::string PercentText(double share);  // 0.0433 → "4.33 %"
