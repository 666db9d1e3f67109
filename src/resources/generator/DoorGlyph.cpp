#include "Drawings.h"

// A closed door from the front, on the olive ground that the button leaves out.
IndexedImage DoorGlyph()
{
    return FromRows({
        "OOKKKKKKKKKKKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMCCCCCMMKOOO",
        "OOKMMCCCCCMMKOOO",
        "OOKMMCCCCCMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMYMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKMMMMMMMMMKOOO",
        "OOKKKKKKKKKKKOOO",
    });
}
