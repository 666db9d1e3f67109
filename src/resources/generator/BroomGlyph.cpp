#include "Drawings.h"

// A broom sweeping dust to the lower left, on the purple ground that the button leaves out.
IndexedImage BroomGlyph()
{
    return FromRows({
        "PPPPPPPPPPPPPPKY",
        "PPPPPPPPPPPPPKYO",
        "PPPPPPPPPPPPKYOP",
        "PPPPPPPPPPPKYOPP",
        "PPPPPPPPPPKYOPPP",
        "PPPPPPPPPKYOPPPP",
        "PPPPPPPPKYOPPPPP",
        "PPPPPPPMRMPPPPPP",
        "PPPPPPRRRRMPPPPP",
        "PPPPPRRRRRMPPPPP",
        "PPPPRRMRRRMMPPPP",
        "PKPRRMRRMRMPPPPP",
        "PPRRMRRMRMMPPPPP",
        "PRRMRRMRMMPPPPPP",
        "KPRPRMPMPPPPPPPP",
        "PPPKPPPPPPPPPPPP",
    });
}
