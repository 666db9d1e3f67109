#pragma once

#include "Design.h"
#include "RecordFields.h"

// The types of the design's chosen windings, for the lines of a later stage that each stand
// for one of them; any while that winding is not computed.
struct TDesignWindingKinds {
    TKinds Lv = AnyKind;
    TKinds Hv = AnyKind;
};

inline TDesignWindingKinds WindingKindsOf(const TDesign& design)
{
    return {design.LvWinding ? KindOf(design.LvWinding->Result) : AnyKind,
            design.HvWinding ? KindOf(design.HvWinding->Result) : AnyKind};
}
