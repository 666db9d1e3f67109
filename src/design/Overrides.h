#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

enum class TStage : int;

// One stage's designer's values, by the key of the table value each replaces.
using TStageOverrides = std::map<std::string, double>;

// The designer's values of a design, each under its own stage: a key is the stage's, so that
// two stages never share one by accident (stage 3's k1 and stage 10's k1 are two quantities).
class TOverrides {
public:
    std::optional<double> Get(TStage stage, std::string_view key) const;
    void Set(TStage stage, const std::string& key, double value);
    void Erase(TStage stage, std::string_view key);

    // The stage's values; empty where the designer has set none.
    const TStageOverrides& Of(TStage stage) const;
    // Puts these in place of the stage's values.
    void Replace(TStage stage, TStageOverrides values);

    // Every stage that has a value set, in the stages' order.
    const std::map<TStage, TStageOverrides>& ByStage() const { return byStage_; }

    bool operator==(const TOverrides&) const = default;

private:
    std::map<TStage, TStageOverrides> byStage_;  // no stage with an empty list
};
