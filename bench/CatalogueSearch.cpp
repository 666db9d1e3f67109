// The search on each rating of the catalogue series (docs/catalogue-series.csv), each a fresh
// design with the program's defaults: whether a design within every limit is found on the
// default grid (stage 2's k and kд as the tables give them) and, where not, on the grid with k
// and kд widened; its cost, the search's time, the tightest margin and the winding types; where
// none is, what is missed most. A markdown table on stdout.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CatalogueSeries.h"
#include "Design.h"
#include "DesignErrors.h"
#include "ReferenceTables.h"
#include "WidenedSearch.h"

namespace {

// The limits missed most, with the share of the candidates that miss each, and the closest's.
std::string Reason(const TSearchResult& r)
{
    if (r.Evaluated == 0)
        return "no candidate: no LV conductor fits for " + std::to_string(r.NoLvConductor) + " of " +
               std::to_string(r.Size.Outer) + " outer choices, no HV wire for " + std::to_string(r.NoHvConductor) +
               ", refused by a stage " + std::to_string(r.NotComputable);
    std::vector<std::pair<std::uint64_t, std::string>> misses;
    for (const auto& [key, count] : r.Misses)
        misses.push_back({count, key});
    std::sort(misses.rbegin(), misses.rend());
    std::string text;
    for (std::size_t i = 0; i < misses.size() && i < 4; ++i) {
        char part[64];
        std::snprintf(part, sizeof part, "%s%s %.0f %%", i ? ", " : "", misses[i].second.c_str(),
                      100.0 * double(misses[i].first) / double(r.Evaluated));
        text += part;
    }
    if (r.Closest) {
        char part[96];
        std::snprintf(part, sizeof part, "; closest: Pk %.0f W, uk %.2f %%, misses", r.Closest->ShortCircuitLoss,
                      r.Closest->ShortCircuitVoltage);
        text += part;
        for (const TLimitMiss& miss : r.Closest->Verdict.Failed)
            text += " " + miss.Key;
    }
    return text;
}

// One search's cells: candidates, passing, cost, types, k and kд, tightest margin; or the reason.
std::string Cells(const TSearchResult& r)
{
    char text[256];
    if (r.Best.empty()) {
        std::snprintf(text, sizeof text, "%llu | 0 | – | – | – | – | %s", (unsigned long long)r.Evaluated,
                      Reason(r).c_str());
        return text;
    }
    const TCandidate& best = r.Best.front();
    std::snprintf(text, sizeof text, "%llu | %llu | %.0f | %s / %s | %.3g / %.3g | %s %.2f %% | ",
                  (unsigned long long)r.Evaluated, (unsigned long long)r.Passing, best.Objective,
                  KindName(best.Choice.LvKind), KindName(best.Choice.HvKind), best.Choice.ChannelCoefficient,
                  best.Choice.LossShare, best.Verdict.TightestKey.c_str(), 100 * best.Verdict.TightestMargin);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<TCatalogueRating> series = argc > 1 ? CatalogueSeries(argv[1]) : CatalogueSeries();
    const TReferenceTables& tables = BuiltInReferenceTables();
    std::printf("| rating | default grid | k, kд widened | candidates | passing | best cost, руб. | LV / HV | k / kд | "
                "tightest margin | reason where nothing passes | time, s |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    int before = 0;
    int after = 0;
    double slowest = 0;
    for (const TCatalogueRating& rating : series) {
        try {
            const TWidenedSearch s = SearchWidening(rating.Design, tables, DefaultSearchGrid(rating.Design, tables), {});
            const bool first = !s.Widened && !s.Result.Best.empty();
            before += first;
            after += !s.Result.Best.empty();
            slowest = std::max(slowest, s.Result.Seconds);
            std::printf("| %s | %s | %s | %s | %.3f |\n", rating.Name.c_str(), first ? "passes" : "nothing passes",
                        s.Widened ? "yes" : "no", Cells(s.Result).c_str(), s.Result.Seconds);
        } catch (const EDesignError& error) {
            std::printf("| %s | – | – | – | – | – | – | – | – | %s | – |\n", rating.Name.c_str(), error.Message().c_str());
        }
    }
    std::printf("\nWithin every limit: %d of %d ratings on the default grid, %d with k and kд widened where "
                "nothing passed; the slowest search %.3f s.\n",
                before, int(series.size()), after, slowest);
}
