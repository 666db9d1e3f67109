#include "CatalogueSeries.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Transformer.h"
#include "TransformerHandover.h"

namespace {

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(cell);
    return cells;
}

double Number(const std::map<std::string, std::string>& row, const std::string& key)
{
    return std::stod(row.at(key));
}

TConnection ConnectionOf(const std::string& name)
{
    return name == "Delta" ? TConnection::Delta : name == "Zigzag" ? TConnection::Zigzag : TConnection::Star;
}

TDesign DesignOf(const std::map<std::string, std::string>& row)
{
    TTransformerInput input;
    input.PhaseCount = TReal48::Round(3);
    input.LimbCount = TReal48::Round(3);
    input.RatedPower = TReal48::Round(Number(row, "rating.RatedPower"));
    input.ShortCircuitLoss = TReal48::Round(Number(row, "rating.ShortCircuitLoss"));
    input.ShortCircuitVoltage = TReal48::Round(Number(row, "rating.ShortCircuitVoltage"));
    input.HighVoltage = TReal48::Round(Number(row, "rating.HighVoltage"));
    input.LowVoltage = TReal48::Round(Number(row, "rating.LowVoltage"));
    // The first stage as the batch computes it: from the HV winding's connection.
    input.Connection = row.at("rating.ConnectionHV") == "Delta" ? wcDelta : wcStar;
    TDesign design;
    HandOverTransformer(design, input, CalcTransformer(input, [](std::string_view) {}));
    design.Rating.NoLoadLoss = Number(row, "rating.NoLoadLoss");
    design.Rating.NoLoadCurrent = Number(row, "rating.NoLoadCurrent");
    design.Rating.Metal = row.at("rating.Metal") == "Aluminium" ? TMetal::Aluminium : TMetal::Copper;
    design.Rating.ConnectionHV = ConnectionOf(row.at("rating.ConnectionHV"));
    design.Rating.ConnectionLV = ConnectionOf(row.at("rating.ConnectionLV"));
    return design;
}

} // namespace

std::vector<TCatalogueRating> CatalogueSeries(const std::string& table)
{
    std::ifstream file(table);
    if (!file)
        throw std::runtime_error("no catalogue series at " + table);
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = Cells(line);
    std::vector<TCatalogueRating> series;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = Cells(line);
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        if (!line.empty())
            series.push_back({row.at("name"), DesignOf(row)});
    }
    return series;
}

const char* KindName(TWindingKind kind)
{
    switch (kind) {
    case TWindingKind::Disc:
        return "disc";
    case TWindingKind::RoundLayer:
        return "round";
    case TWindingKind::Helical:
        return "helical";
    case TWindingKind::Foil:
        return "foil";
    case TWindingKind::Cylindrical:
        break;
    }
    return "rect";
}
