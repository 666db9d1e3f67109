#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableValue.h"

class TReferenceTables;

// What the rows of a table are chosen by: numbers ("RatedPower") and names ("Metal").
struct TRowKeys {
    std::map<std::string, double, std::less<>> Numbers;
    std::map<std::string, std::string, std::less<>> Names;
};

// The row that the keys select, by the row-range rule, and the nodes that lead to it.
struct TTableRow {
    std::string Table;                        // "T2"
    std::vector<const nlohmann::json*> Path;  // the table first, the row last
    bool Outside = false;                     // a key lies above the last row: that row holds
};

// Raises EDesignError when the table is missing, a key it needs is not given, or a name has
// no case of its own.
TTableRow LookUpRow(const TReferenceTables& tables, std::string_view table, const TRowKeys& keys);

// The field in the row or, failing that, in the nearest node above it that has one; raises
// EDesignError when none has it.
const nlohmann::json& RowField(const TTableRow& row, std::string_view name);

// A value that a table gives as a number, or as {"default", "min", "max"}.
struct TTableEntry {
    double Default = 0;
    TRange Recommended;
};
TTableEntry TableEntryOf(const nlohmann::json& field);
