#pragma once

#include <string_view>

#include "Domain.h"

// The values the designer may give each of a section's table values (the section a stage's key,
// as the design file names it, or "cost"). A value declared here has its own domain; any other
// a non-negative number up to 1e9 in its unit, which keeps every stage's arithmetic finite.
TDomain ValueDomain(std::string_view section, std::string_view key);
