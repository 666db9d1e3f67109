#pragma once

#include "SteelData.h"

// The no-load formulas of a plane three-limb core: the losses Px and the magnetising power Qx
// from the specific data of the steel at the core's inductions, its masses and its joints. The
// β sweep of stage 2 and stage 8 both compute them here.

// What the formulas take of the core. Masses in kg, sections in m².
struct TCoreMasses {
    double LimbMass = 0;        // Gс
    double YokeMass = 0;        // Gя, corners included
    double CornerMass = 0;      // Gу, one corner
    double LimbSection = 0;     // Пс
    double YokeSection = 0;     // Пя
    double ObliqueSection = 0;  // Пкос = √2·Пс
};

// The specific data of the steel at the core's own inductions: the limb's at Bс, the yoke's at
// Bя, an oblique joint's at Bкос, a straight joint's at the induction of its limb or yoke.
struct TNoLoadSpecific {
    double LimbLoss = 0;           // pс, W/kg
    double YokeLoss = 0;           // pя, W/kg
    double ObliqueJointLoss = 0;   // pз,кос, W/m²
    double LimbJointLoss = 0;      // pз,пр.с, W/m²
    double YokeJointLoss = 0;      // pз,пр.я, W/m²
    double LimbPower = 0;          // qс, VA/kg
    double YokePower = 0;          // qя, VA/kg
    double ObliqueJointPower = 0;  // qз,кос, VA/m²
    double LimbJointPower = 0;     // qз,пр.с, VA/m²
    double YokeJointPower = 0;     // qз,пр.я, VA/m²
};

struct TNoLoadPower {
    double Loss = 0;   // Px, W
    double Power = 0;  // Qx, VA
};

// The steel's rows read at Bс, Bя and Bкос = Bс/√2.
TNoLoadSpecific SpecificNoLoadAt(const TSteelData& steel, double limbInduction, double yokeInduction);

TNoLoadPower NoLoadPower(const TNoLoadSpecific& specific, const TNoLoadCoefficients& k, const TCoreMasses& core);
