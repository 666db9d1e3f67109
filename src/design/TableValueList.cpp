#include "TableValueList.h"

#include <algorithm>
#include <cctype>

#include "Design.h"
#include "DesignErrors.h"
#include "EnumNames.h"
#include "StageTable.h"
#include "ValueDomains.h"

TValueList::TValueList(const TDesign& design, TStage stage) : design_(design), section_(StageRow(stage).Key) {}

namespace {

// The keys are a few letters, many of one length: compared here, as they are looked up for
// every candidate of a search, rather than through a call to memcmp.
bool SameKey(const std::string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

const TTableValue* FindValue(const std::vector<TTableValue>& values, std::string_view key)
{
    const auto found = std::find_if(values.begin(), values.end(),
                                    [key](const TTableValue& v) { return SameKey(v.Key, key); });
    return found == values.end() ? nullptr : &*found;
}

void RequireStage(const TDesign& design, TStage stage, bool kept, const char* first)
{
    if (!kept || design.State(stage) == TStageState::NotComputed)
        throw EDesignError(std::string("Сначала рассчитайте ") + first + ".");
}

double RequiredValue(const std::vector<TTableValue>& values, std::string_view key, std::string_view purpose)
{
    const TTableValue* value = FindValue(values, key);
    if (!value)
        throw EDesignError("Нет значения " + std::string(key) + " для " + std::string(purpose) + ".");
    return value->Value;
}

double TValueReader::operator()(std::string_view key)
{
    const std::size_t count = values_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = next_ + i < count ? next_ + i : next_ + i - count;
        if (SameKey(values_[at].Key, key)) {
            next_ = at + 1 < count ? at + 1 : 0;
            return values_[at].Value;
        }
    }
    return RequiredValue(values_, key, purpose_);
}

void TValueList::FromRow(const TNaming& naming, const TTableRow& row, std::string_view field,
                         const std::string& note)
{
    const nlohmann::json& value = RowField(row, field);
    const TTableEntry entry = TableEntryOf(value);
    // A field's or a node's own source and confidence cover it and what the node holds below
    // it: a table may gather values of different origins.
    const auto node = std::find_if(row.Path.rbegin(), row.Path.rend(), [&](auto* n) { return n->contains(field); });
    const auto named = [&](const char* what) {
        if (value.is_object() && value.contains(what))
            return value.at(what).template get<std::string>();
        const auto holder = std::find_if(node, row.Path.rend(), [&](auto* n) { return n->contains(what); });
        return holder == row.Path.rend() ? std::string() : (*holder)->at(what).template get<std::string>();
    };
    // The method's own choices are no table of the book: their source needs no table name.
    const bool isTable = row.Table.size() > 1 && row.Table[0] == 'T' && std::isdigit(static_cast<unsigned char>(row.Table[1]));
    std::string source = isTable ? row.Table + ": " + named("source") : named("source");
    if (!note.empty())
        source += "; " + note;
    const std::string confidenceName = named("confidence");
    TConfidence confidence = *ValueNamed(ConfidenceNames, confidenceName.empty() ? "Low" : confidenceName);
    if (row.Outside) {
        source += "; вне таблицы, взята ее последняя строка";
        confidence = TConfidence::Low;
    }
    Add(naming, entry, isTable ? row.Table : "", source, confidence, row.Outside);
}

void TValueList::Reconsider(std::string_view key, double default_, const std::string& note)
{
    for (TTableValue& value : values_)
        if (value.Key == key) {
            value.Default = default_;
            if (!value.Overridden)
                value.Value = default_;
            value.Source += "; " + note;
        }
}

void TValueList::Add(const TNaming& naming, const TTableEntry& entry, const std::string& table,
                     const std::string& source, TConfidence confidence, bool outside)
{
    TTableValue value{naming.Key,         naming.Symbol,      naming.Name,
                      naming.Unit.File,   naming.Unit.Shown,  naming.Unit.Scale,
                      entry.Default,      entry.Default,      false,
                      table,              source,             confidence,
                      entry.Recommended,  outside,            naming.Kinds};
    if (const std::optional<double> overridden = design_.Overrides.Get(section_, naming.Key)) {
        // The file refuses such a value when it loads; a window's or a script's is refused here,
        // before the stage computes with it.
        if (const std::string fault = DomainFault(ValueDomain(section_, naming.Key), *overridden, naming.Unit); !fault.empty())
            throw EDesignError("Недопустимое значение «" + value.Name + "», " + value.Symbol + " (" + value.Key +
                               "): " + fault + ".");
        value.Value = *overridden;
        value.Overridden = true;
    }
    values_.push_back(std::move(value));
}
