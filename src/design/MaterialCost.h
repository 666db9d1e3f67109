#pragma once

#include <vector>

#include "TankThermal.h"

// What a design's materials weigh and cost, and its total owning cost TOC = cost + A·Px + B·Pk.
// Masses in kg, lengths in m, volumes in m³, prices in руб./kg, A and B in руб./W.

struct TCostPrices {
    double Steel = 0;      // electrical steel of the core
    double Metal = 0;      // winding wire of the design's metal
    double Oil = 0;
    double TankSteel = 0;  // tank, its tubes or radiators
    double NoLoadLoss = 0; // A, per W of Px
    double LoadLoss = 0;   // B, per W of Pk
};

struct TCostInput {
    double SteelMass = 0;       // Gст of stage 7
    double SteelDensity = 7650; // γст
    double LvMetalMass = 0;     // Go1 of stage 3
    double HvMetalMass = 0;     // Go2 of stage 4, all turns
    double MetalDensity = 8900; // γ of the winding metal
    double NoLoadLoss = 0;      // Px of stage 8, W
    double ShortCircuitLoss = 0;  // Pk of stage 5, W

    // The oval tank of stage 10 and its cooling.
    double TankWidth = 0;       // B
    double TankLength = 0;      // A
    double TankHeight = 0;      // H
    TTankCooling Cooling = TTankCooling::TubeRows;
    std::vector<double> TubeRowLengths;  // lᵢ, developed
    int TubesPerRow = 0;
    double TubeDiameter = 0;    // dт, outer
    double RadiatorSurface = 0; // Пк.тр of all radiators, bare, with their collectors

    double OilDensity = 880;
    double TankSteelDensity = 7850;
    double WallThickness = 0.004;      // walls, bottom and cover
    double TubeWallThickness = 0.0015; // tubes and radiators
    TCostPrices Prices;
};

struct TCostResult {
    double SteelMass = 0;
    double LvMetalMass = 0;
    double HvMetalMass = 0;
    double MetalMass = 0;          // both windings
    double TankVolume = 0;         // inside the tank, without its tubes
    double CoolerVolume = 0;       // inside the tubes or radiators
    double ActivePartVolume = 0;   // the core's steel and the windings' metal
    double OilVolume = 0;
    double OilMass = 0;
    double TankShellMass = 0;      // walls, bottom and cover
    double CoolerMass = 0;         // tubes or radiators
    double TankMass = 0;           // the two above
    double TotalMass = 0;

    double SteelCost = 0;
    double MetalCost = 0;
    double OilCost = 0;
    double TankCost = 0;
    double MaterialCost = 0;
    double LossCost = 0;           // A·Px + B·Pk
    double TotalOwningCost = 0;    // TOC
};

// Raises EDesignError for a tank that cannot be (a size not positive, shorter than wide) or a
// price, density or thickness that is negative or not finite.
TCostResult CalcCost(const TCostInput& input);
