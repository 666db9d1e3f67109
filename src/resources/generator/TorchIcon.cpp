#include "Drawings.h"

namespace {

// The torch, drawn over the disc: its flame rises above the disc's top edge.
IndexedImage Torch()
{
    return FromRows({
        "................................",
        "................R...............",
        "...............RR...............",
        "..............RRR....R..........",
        ".........R...RRYR...RR..........",
        ".........RR..RYYRR.RR...........",
        ".........RRRRYYYYRRRR...........",
        "..........RRYYWYYYRR............",
        "..........RYYWWWYYYR............",
        "..........RYYWWWWYYR............",
        "..........RRYYWWYYRR............",
        "...........RRYYYYRR.............",
        "..........KSSWSSSSGK............",
        "...........KSSSSSGK.............",
        "............KSSSGK..............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        ".............KOMK...............",
        "..............KK................",
        "................................",
        "................................",
        "................................",
    });
}

} // namespace

IndexedImage TorchIcon()
{
    IndexedImage icon(32, 32, Transparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double dx = x - 15.5;
            const double dy = y - 15.5;
            const double distance2 = dx * dx + dy * dy;
            if (distance2 <= 15.0 * 15.0)
                icon.set(x, y, distance2 > 13.6 * 13.6 ? Navy : Blue);
        }
    }
    const IndexedImage torch = Torch();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (torch.at(x, y) != Transparent)
                icon.set(x, y, torch.at(x, y));
        }
    }
    return icon;
}
