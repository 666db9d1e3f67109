#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "SteelData.h"
#include "TableValue.h"
#include "WindingConductors.h"
#include "windings/RoundLayerWinding.h"

// The reference tables T1–T23 (those the stages use so far) and the steel data, as one data file gives them
// (ReferenceTables.json, built into the program), with each table's source and confidence.
// Rows keyed by ranges follow one rule: a row covers everything above the previous row's upper
// bound up to and including its own; above the last row, the last row holds with a warning.
// TableLookup.h reads them by that rule.
class TReferenceTables {
public:
    // Raises EDesignError when the data are not a table file.
    explicit TReferenceTables(const nlohmann::json& data);

    const nlohmann::json& Data() const { return data_; }
    const TSteelData& Steel(std::string_view grade) const;  // EDesignError for an unknown grade
    std::vector<std::string> SteelGrades() const;

    // The correction coefficients of the no-load formulas for a rated power S, kVA.
    TNoLoadCoefficients NoLoadCoefficients(double ratedPower) const;

    // The wire tables as the windings take them (RectangularWiresOf, RoundWireDiametersOf,
    // EnamelWiresOf, InterlayerRowsOf), read on first use: every winding stage asks for them,
    // and the tables never change.
    const TRectangularWireTable& RectangularWires() const;
    const std::vector<double>& RoundWireDiameters() const;
    const std::vector<TRoundWire>& EnamelWires() const;
    const std::vector<TInterlayerRow>& InterlayerRows() const;

    // Tells tables apart: the same for a copy, another for tables read anew.
    std::uint64_t Id() const { return id_; }

private:
    struct TParsed {
        std::once_flag Once;
        TRectangularWireTable Wires;
        std::vector<double> RoundDiameters;
        std::vector<TRoundWire> EnamelWires;
        std::vector<TInterlayerRow> Interlayer;
    };
    const TParsed& Parsed() const;

    nlohmann::json data_;
    std::vector<TSteelData> steels_;
    std::shared_ptr<TParsed> parsed_ = std::make_shared<TParsed>();
    std::uint64_t id_ = 0;
};

// The built-in tables, read once.
const TReferenceTables& BuiltInReferenceTables();
