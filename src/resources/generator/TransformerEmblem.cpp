#include "Drawings.h"

// A dark red core around the yellow winding block; two columns of turns run down the block and
// the two leads cross the whole emblem.
IndexedImage TransformerEmblem()
{
    return FromRows({
        "................................",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "...MMM....................MMM...",
        "...MMM.OOOOOOOOOOOOOOOOOO.MMM...",
        "...MMM.OYYRRYYYYYYRRYYYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYYYRRYYYYYYRRYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYYYRRYYYYYYRRYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYRRYYYYYYRRYYYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYYYRRYYYYYYRRYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYRRYYYYYYRRYYYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYYYRRYYYYYYRRYYO.MMM...",
        "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
        "...MMM.OYYRRYYYYYYRRYYYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OYYYYRRYYYYYYRRYYO.MMM...",
        "...MMM.OYYYRRYYYYYYRRYYYO.MMM...",
        "...MMM.OOOOOOOOOOOOOOOOOO.MMM...",
        "...MMM....................MMM...",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "...MMMMMMMMMMMMMMMMMMMMMMMMMM...",
        "................................",
    });
}
