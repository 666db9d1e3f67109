#pragma once

#include <string>
#include <vector>

#include "TableValue.h"

// Specific losses and magnetising powers of one steel grade at 50 Hz against the induction,
// interpolated linearly between rows; outside the rows the end row holds. The joint columns are
// read at the joint's own induction (an oblique joint's Bкос = B/√2).
struct TSteelRow {
    double Induction = 0;               // B, T
    double SpecificLoss = 0;            // p, W/kg
    double SpecificPower = 0;           // q, VA/kg
    double JointLossStraight = 0;       // pз of a straight joint, W/m²
    double JointLossOblique = 0;        // pз of an oblique joint, W/m²
    double JointPowerStraight = 0;      // qз of a straight joint, VA/m²
    double JointPowerOblique = 0;       // qз of an oblique joint, VA/m²
};

// The correction coefficients of the no-load formulas and the joint counts of the core.
struct TNoLoadCoefficients {
    double Cutting = 1.05, Burrs = 1.0, YokeShape = 1.0, Pressing = 1.03, Restacking = 1.01,
           Corners = 8.58;                                   // kпр, kпз, kпя, kпп, kпш, kпу
    double CuttingQ = 1.2, BurrsQ = 1.0, YokeShapeQ = 1.0, PressingQ = 1.05, RestackingQ = 1.01,
           CornersQ = 27.95, PlateWidthQ = 1.2;              // kтр, kтз, kтя, kтп, kтш, kту, kтпл
    double ObliqueJoints = 4, StraightLimbJoints = 2, StraightYokeJoints = 0;  // nз
};

struct TSteelData {
    std::string Grade;                  // "3404"
    std::string Source;                 // Russian, as the report names it
    TConfidence Confidence = TConfidence::Low;
    double Density = 7650;              // γст, kg/m³
    std::vector<TSteelRow> Rows;        // ascending in B
    TNoLoadCoefficients Coefficients;
};

// The row at induction b, interpolated; outside the rows, the end row.
TSteelRow SteelAt(const TSteelData& steel, double b);

// True when b lies within the rows.
bool SteelCovers(const TSteelData& steel, double b);
