#pragma once

// What every winding type hands to the stages after it, whatever its construction: how its
// conductors lie in the leakage field (stage 5's eddy factor) and how its heat leaves it
// (stage 9). Lengths in m.

// The winding types: the one- or two-layer cylindrical winding of rectangular wire, the
// multilayer cylindrical winding of round wire, the continuous disc winding, and for the LV
// the helical winding and the foil winding.
enum class TWindingKind { Cylindrical, RoundLayer, Disc, Helical, Foil };

// kд = 1 + K·βд²·s⁴·n², βд = s_ax·m·kр/l1, with K the constant of round or rectangular wire.
struct TEddyArrangement {
    bool Round = false;
    double RadialSize = 0;    // s, bare: d, or a rectangular conductor's radial side a
    double AxialSize = 0;     // s_ax, bare: d, or b
    int AxialConductors = 0;  // m, conductors along the height
    int RadialConductors = 0; // n, conductors across the radial build
};

// How the heat of a winding reaches its oil: through the layers of a layer winding of
// rectangular wire to its two faces, by conduction across the thicker coil of a round-wire
// layer winding or the thicker block of foil turns between two ducts, or into the radial
// channels on both faces of every disc or helical pass.
enum class THeatForm { RectangularLayer, RoundLayer, Disc, Foil };

struct TWindingHeat {
    THeatForm Form = THeatForm::RectangularLayer;
    double Insulation = 0;      // δ, one side of a conductor
    int Conductors = 1;         // N: side by side radially (layer) or stacked axially (disc)
    // Round layer: the wire and the thicker coil; foil: the strip t and t + δмв, the block.
    double WireDiameter = 0;         // d, bare
    double InsulatedDiameter = 0;    // d′
    double InterlayerInsulation = 0; // δмсл
    int CoilLayers = 1;              // layers of the thicker coil
    double CurrentDensity = 0;       // J, A/m²
    // Disc: the radial channel against the radial build, for the surface drop's k3.
    double ChannelRatio = 0;         // hк/a
};
