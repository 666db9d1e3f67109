#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TableLookup.h"
#include "TableValue.h"
#include "fields/Quantity.h"

struct TDesign;
enum class TStage : int;

// Raises EDesignError, naming the stage to compute first ("основные размеры (второй этап)"),
// unless the stage is kept and computed.
void RequireStage(const TDesign& design, TStage stage, bool kept, const char* first);

// Reads a stage's values by key for its input. The input takes them in about the order the
// stage added them, so each look-up starts where the last one ended: the list is read through
// about once rather than once a key. Raises as RequiredValue for a key the list lacks.
class TValueReader {
public:
    TValueReader(const std::vector<TTableValue>& values, std::string_view purpose)
        : values_(values), purpose_(purpose)
    {
    }

    double operator()(std::string_view key);

private:
    const std::vector<TTableValue>& values_;
    std::string_view purpose_;
    std::size_t next_ = 0;
};

// How a stage names one of its values.
struct TNaming {
    const char* Key;
    const char* Symbol;
    const char* Name;
    TUnit Unit = Units::None;
    TKinds Kinds = AnyKind;  // the types of the stage's winding it acts on
};

// The value of the key in the list; nullptr when it has none.
const TTableValue* FindValue(const std::vector<TTableValue>& values, std::string_view key);

// The value of the key in the list; raises EDesignError, naming the key and what it was needed
// for ("расчета обмоток"), when the list has none.
double RequiredValue(const std::vector<TTableValue>& values, std::string_view key, std::string_view purpose);

// The table values and choices of one stage, as it builds them, with the design's overrides.
class TValueList {
public:
    // The designer's values are the stage's, or those of the section ("cost").
    TValueList(const TDesign& design, TStage stage);
    TValueList(const TDesign& design, std::string_view section) : design_(design), section_(section) {}

    // A value of a table row: its default and range, the table's source and confidence.
    void FromRow(const TNaming& naming, const TTableRow& row, std::string_view field,
                 const std::string& note = {});

    void Add(const TNaming& naming, const TTableEntry& entry, const std::string& table,
             const std::string& source, TConfidence confidence, bool outside = false);

    // A default the stage has found better than the table's for this design, with why.
    void Reconsider(std::string_view key, double default_, const std::string& note);

    double Value(std::string_view key) const { return FindValue(values_, key)->Value; }

    std::vector<TTableValue> Take() { return std::move(values_); }
    const std::vector<TTableValue>& Values() const { return values_; }

private:
    const TDesign& design_;
    std::string_view section_;
    std::vector<TTableValue> values_;
};
