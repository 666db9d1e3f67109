#include "Overrides.h"

std::optional<double> TOverrides::Get(TStage stage, std::string_view key) const
{
    const TStageOverrides& values = Of(stage);
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::nullopt : std::optional<double>(found->second);
}

void TOverrides::Set(TStage stage, const std::string& key, double value)
{
    byStage_[stage][key] = value;
}

void TOverrides::Erase(TStage stage, std::string_view key)
{
    const auto values = byStage_.find(stage);
    if (values == byStage_.end())
        return;
    values->second.erase(std::string(key));
    if (values->second.empty())
        byStage_.erase(values);
}

const TStageOverrides& TOverrides::Of(TStage stage) const
{
    static const TStageOverrides none;
    const auto found = byStage_.find(stage);
    return found == byStage_.end() ? none : found->second;
}

void TOverrides::Replace(TStage stage, TStageOverrides values)
{
    if (values.empty())
        byStage_.erase(stage);
    else
        byStage_[stage] = std::move(values);
}
