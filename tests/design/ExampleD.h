#pragma once

#include <string>

#include "Design.h"
#include "HvWinding.h"
#include "LvWinding.h"
#include "MagneticSystem.h"
#include "MainDimensions.h"
#include "NoLoad.h"
#include "ShortCircuitLosses.h"
#include "ShortCircuitVoltage.h"
#include "TankThermal.h"
#include "WindingThermal.h"

// The worked 250 kVA design (Cu, 10/0.4 kV, Y/Yн) that runs through every stage with every
// choice fixed.

// A three-phase star-connected rating with uk = 4.5 %, as the electrical quantities window
// computes it and hands it over: S in kVA, Pk in W, line voltages in kV.
void HandOverStarRating(TDesign& design, double power, double loss, double high, double low);

// As the electrical quantities window hands it over, with the later rating data and the
// designer's choices of stage 2 that differ from the tables' defaults.
TDesign ExampleDesign();

// Stage 2's explicit input, written out as the worked example lists it.
TMainDimensionsInput ExampleMainDimensionsInput();

// Stage 3's and stage 4's explicit inputs as the worked example lists them, each with a few
// rows of the wire and insulation tables around its choice.
TLvWindingInput ExampleLvWindingInput();
THvWindingInput ExampleHvWindingInput();

// The check of that key in the list; a failure of the test where it has none.
const TCheck& CheckNamed(const TChecks& checks, const std::string& key);

// Relative difference, for the tolerance of the worked example's printed digits.
double RelativeError(double actual, double expected);

// Stage 5's and stage 6's explicit inputs from the worked example's windings, their sections,
// masses and surfaces computed from the conductors and diameters it lists.
TShortCircuitLossesInput ExampleShortCircuitLossesInput();
TShortCircuitVoltageInput ExampleShortCircuitVoltageInput();

// Stage 7's explicit input from the worked example's windings, with T8's six steps; stage 8's
// from its core, with the specific data and coefficients it assumes.
TMagneticSystemInput ExampleMagneticSystemInput();
TNoLoadInput ExampleNoLoadInput();

// Stage 9's explicit input from the worked example's windings and losses; stage 10's from its
// core, losses and winding rises, with its two rows of round 30 mm tubes.
TWindingThermalInput ExampleWindingThermalInput();
TTankThermalInput ExampleTankThermalInput();
