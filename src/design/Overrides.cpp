#include "Overrides.h"

#include "StageTable.h"

std::optional<double> TOverrides::Get(std::string_view section, std::string_view key) const
{
    const TStageOverrides& values = Of(section);
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::nullopt : std::optional<double>(found->second);
}

void TOverrides::Set(std::string_view section, const std::string& key, double value)
{
    auto values = bySection_.find(section);
    if (values == bySection_.end())
        values = bySection_.emplace(std::string(section), TStageOverrides()).first;
    values->second[key] = value;
}

void TOverrides::Erase(std::string_view section, std::string_view key)
{
    const auto values = bySection_.find(section);
    if (values == bySection_.end())
        return;
    values->second.erase(std::string(key));
    if (values->second.empty())
        bySection_.erase(values);
}

const TStageOverrides& TOverrides::Of(std::string_view section) const
{
    static const TStageOverrides none;
    const auto found = bySection_.find(section);
    return found == bySection_.end() ? none : found->second;
}

void TOverrides::Replace(std::string_view section, TStageOverrides values)
{
    if (const auto found = bySection_.find(section); found != bySection_.end())
        bySection_.erase(found);
    if (!values.empty())
        bySection_.emplace(std::string(section), std::move(values));
}

std::optional<double> TOverrides::Get(TStage stage, std::string_view key) const
{
    return Get(StageRow(stage).Key, key);
}

void TOverrides::Set(TStage stage, const std::string& key, double value)
{
    Set(StageRow(stage).Key, key, value);
}

void TOverrides::Erase(TStage stage, std::string_view key)
{
    Erase(StageRow(stage).Key, key);
}

const TStageOverrides& TOverrides::Of(TStage stage) const
{
    return Of(StageRow(stage).Key);
}

void TOverrides::Replace(TStage stage, TStageOverrides values)
{
    Replace(StageRow(stage).Key, std::move(values));
}
