// The search on each rating of the catalogue series (docs/catalogue-series.csv), each a fresh
// design with the program's defaults: whether a design within every limit is found, its cost,
// the search's time and the tightest margin; where none is, what is missed most. A markdown
// table on stdout.
#include <cstdio>
#include <string>
#include <vector>

#include "CatalogueSeries.h"
#include "Design.h"
#include "DesignErrors.h"
#include "DesignSearch.h"
#include "ReferenceTables.h"

namespace {

// The limits missed most, with the share of the candidates that miss each.
std::string MostMissed(const TSearchResult& r)
{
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
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<TCatalogueRating> series =
        argc > 1 ? CatalogueSeries(argv[1]) : CatalogueSeries();
    std::printf("| rating | candidates | passing | best cost, руб. | LV / HV | time, s | tightest margin | closest misses / reason |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int found = 0;
    for (const TCatalogueRating& rating : series) {
        try {
            const TDesign& design = rating.Design;
            const TSearchResult r =
                SearchDesigns(design, BuiltInReferenceTables(), DefaultSearchGrid(design, BuiltInReferenceTables()), {});
            if (!r.Best.empty()) {
                ++found;
                const TCandidate& best = r.Best.front();
                std::printf("| %s | %llu | %llu | %.0f | %s / %s | %.3f | %s %.2f %% | |\n", rating.Name.c_str(),
                            (unsigned long long)r.Evaluated, (unsigned long long)r.Passing, best.Objective,
                            KindName(best.Choice.LvKind), KindName(best.Choice.HvKind), r.Seconds,
                            best.Verdict.TightestKey.c_str(), 100 * best.Verdict.TightestMargin);
            } else {
                std::string reason = r.Evaluated == 0
                                         ? "no candidate: no LV conductor fits for " + std::to_string(r.NoLvConductor) +
                                               " of " + std::to_string(r.Size.Outer) + " (dн, Bс, layers), no HV wire for " +
                                               std::to_string(r.NoHvConductor) + ", refused by a stage " +
                                               std::to_string(r.NotComputable)
                                         : MostMissed(r);
                if (r.Closest) {
                    reason += "; closest misses";
                    for (const TLimitMiss& miss : r.Closest->Verdict.Failed)
                        reason += " " + miss.Key;
                }
                std::printf("| %s | %llu | 0 | – | – | %.3f | – | %s |\n", rating.Name.c_str(),
                            (unsigned long long)r.Evaluated, r.Seconds, reason.c_str());
            }
        } catch (const EDesignError& error) {
            std::printf("| %s | – | – | – | – | – | – | %s |\n", rating.Name.c_str(), error.Message().c_str());
        }
    }
    std::printf("\nWithin every limit: %d of %d ratings.\n", found, int(series.size()));
}
