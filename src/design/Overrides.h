#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class TStage : int;

// One stage's designer's values, by the key of the table value each replaces.
using TStageOverrides = std::map<std::string, double>;

// The one set of designer's values that belongs to no stage: the prices of the design's cost.
inline constexpr std::string_view CostSection = "cost";

// The designer's values of a design, each under its own section: a stage's key ("lvWinding",
// as the design file names it) or CostSection. A key is its section's, so that two stages never
// share one by accident (stage 3's k1 and stage 10's k1 are two quantities).
class TOverrides {
public:
    std::optional<double> Get(TStage stage, std::string_view key) const;
    void Set(TStage stage, const std::string& key, double value);
    void Erase(TStage stage, std::string_view key);
    // The stage's values; empty where the designer has set none.
    const TStageOverrides& Of(TStage stage) const;
    // Puts these in place of the stage's values.
    void Replace(TStage stage, TStageOverrides values);

    // The same by the section's key.
    std::optional<double> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, const std::string& key, double value);
    void Erase(std::string_view section, std::string_view key);
    const TStageOverrides& Of(std::string_view section) const;
    void Replace(std::string_view section, TStageOverrides values);

    // Every section that has a value set, by its key.
    const std::map<std::string, TStageOverrides, std::less<>>& BySection() const { return bySection_; }

    bool operator==(const TOverrides&) const = default;

private:
    std::map<std::string, TStageOverrides, std::less<>> bySection_;  // no section with an empty list
};
