// The search on each rating of the catalogue series (docs/catalogue-series.csv), each a fresh
// design with the program's defaults: whether a design within every limit is found, its cost,
// the search's time and the tightest margin; where none is, what is missed most. A markdown
// table on stdout.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Design.h"
#include "DesignErrors.h"
#include "DesignSearch.h"
#include "EnumNames.h"
#include "ReferenceTables.h"
#include "Transformer.h"
#include "TransformerHandover.h"

namespace {

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

TDesign DesignOf(std::map<std::string, std::string>& row)
{
    const auto number = [&](const char* key) { return std::stod(row.at(key)); };
    TTransformerInput input;
    input.PhaseCount = TReal48::Round(3);
    input.LimbCount = TReal48::Round(3);
    input.RatedPower = TReal48::Round(number("rating.RatedPower"));
    input.ShortCircuitLoss = TReal48::Round(number("rating.ShortCircuitLoss"));
    input.ShortCircuitVoltage = TReal48::Round(number("rating.ShortCircuitVoltage"));
    input.HighVoltage = TReal48::Round(number("rating.HighVoltage"));
    input.LowVoltage = TReal48::Round(number("rating.LowVoltage"));
    input.Connection = row["rating.ConnectionHV"] == "Delta" ? wcDelta : wcStar;
    TDesign design;
    HandOverTransformer(design, input, CalcTransformer(input, [](std::string_view) {}));
    design.Rating.NoLoadLoss = number("rating.NoLoadLoss");
    design.Rating.NoLoadCurrent = number("rating.NoLoadCurrent");
    design.Rating.Metal = row["rating.Metal"] == "Aluminium" ? TMetal::Aluminium : TMetal::Copper;
    if (const auto hv = ValueNamed(ConnectionNames, row["rating.ConnectionHV"]))
        design.Rating.ConnectionHV = *hv;
    if (const auto lv = ValueNamed(ConnectionNames, row["rating.ConnectionLV"]))
        design.Rating.ConnectionLV = *lv;
    return design;
}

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

const char* KindName(TWindingKind kind)
{
    switch (kind) {
    case TWindingKind::RoundLayer:
        return "round";
    case TWindingKind::Disc:
        return "disc";
    case TWindingKind::Helical:
        return "helical";
    case TWindingKind::Foil:
        return "foil";
    case TWindingKind::Cylindrical:
        break;
    }
    return "rect";
}

} // namespace

int main(int argc, char** argv)
{
    std::ifstream in(argc > 1 ? argv[1] : VELKOR_CATALOGUE_SERIES);
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Cells(line);
    std::printf("| rating | candidates | passing | best cost, руб. | LV / HV | time, s | tightest margin | closest misses / reason |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    int found = 0;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const std::vector<std::string> cells = Cells(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        ++rows;
        try {
            const TDesign design = DesignOf(row);
            const TSearchResult r =
                SearchDesigns(design, BuiltInReferenceTables(), DefaultSearchGrid(design, BuiltInReferenceTables()), {});
            if (!r.Best.empty()) {
                ++found;
                const TCandidate& best = r.Best.front();
                std::printf("| %s | %llu | %llu | %.0f | %s / %s | %.3f | %s %.2f %% | |\n", row["name"].c_str(),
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
                std::printf("| %s | %llu | 0 | – | – | %.3f | – | %s |\n", row["name"].c_str(),
                            (unsigned long long)r.Evaluated, r.Seconds, reason.c_str());
            }
        } catch (const EDesignError& error) {
            std::printf("| %s | – | – | – | – | – | – | %s |\n", row["name"].c_str(), error.Message().c_str());
        }
    }
    std::printf("\nWithin every limit: %d of %d ratings.\n", found, rows);
}
