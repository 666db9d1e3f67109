#include "BatchDesign.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "DesignErrors.h"
#include "DesignFile.h"
#include "EnumNames.h"
#include "QuantityText.h"
#include "Real48.h"
#include "Transformer.h"
#include "TransformerHandover.h"

namespace {

using nlohmann::json;

[[noreturn]] void RowFail(const TBatchRow& row, const std::string& what)
{
    throw EBatchRowError("строка " + std::to_string(row.Line) + ": " + what);
}

// The rating's texts among the row's keys, which the design file writes as texts.
bool IsText(std::string_view key)
{
    return key == "rating.Metal" || key == "rating.ConnectionHV" || key == "rating.ConnectionLV" ||
           key == "rating.SteelGrade";
}

double NumberOf(const TBatchRow& row, const std::string& key, const std::string& text)
{
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [past, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || past != end || !std::isfinite(value))
        RowFail(row, "«" + key + "»: ожидается число с точкой, а не «" + text + "»");
    return value;
}

// The row as the design file would hold it, so that every key and value is judged as the
// file's are, with the same messages.
json DocumentOf(const TBatchRow& row)
{
    // A new design's file: what the row leaves empty takes its default.
    const TDesign blank;
    json document = DesignToJson(blank);
    for (const auto& [key, text] : row.Cells) {
        json* at = &document;
        std::size_t from = 0;
        for (std::size_t dot; (dot = key.find('.', from)) != std::string::npos; from = dot + 1)
            at = &(*at)[key.substr(from, dot - from)];
        const std::string last = key.substr(from);
        if (!(key.starts_with("rating.") && from == 7) &&
            !(key.starts_with("overrides.") && std::count(key.begin(), key.end(), '.') == 2))
            RowFail(row, "«" + key + "»: такого столбца нет; столбцы: name, rating.<ключ>, overrides.<раздел>.<ключ>");
        (*at)[last] = IsText(key) ? json(text) : json(NumberOf(row, key, text));
    }
    return document;
}

// The rating's first-stage figures as the window takes them from their fields: the same text
// makes the same 6-byte real.
TReal48 Field(const TBatchRow& row, const char* key)
{
    for (const auto& [name, text] : row.Cells) {
        if (name != key)
            continue;
        try {
            return TReal48::Round(ParseQuantity(text, U'.'));
        } catch (const Exception&) {
            RowFail(row, "«" + name + "»: окно расчета не примет число «" + text + "»");
        }
    }
    RowFail(row, std::string("нет значения «") + key + "»");
}

TWindingConnection WindowConnection(TConnection connection)
{
    switch (connection) {
    case TConnection::Delta:
        return wcDelta;
    case TConnection::Zigzag:
        return wcZigzag;
    case TConnection::Star:
        break;
    }
    return wcStar;
}

}  // namespace

TDesign DesignOfRow(const TBatchRow& row)
{
    if (row.Name.empty())
        RowFail(row, "«name»: нет имени проекта");
    TDesign design;
    try {
        design = DesignFromJson(DocumentOf(row));
    } catch (const EDesignFileError& error) {
        RowFail(row, error.Message());
    }

    TTransformerInput input;
    input.PhaseCount = TReal48::Round(design.Rating.PhaseCount);
    input.LimbCount = TReal48::Round(design.Rating.LimbCount);
    input.RatedPower = Field(row, "rating.RatedPower");
    input.HighVoltage = Field(row, "rating.HighVoltage");
    input.LowVoltage = Field(row, "rating.LowVoltage");
    input.ShortCircuitLoss = Field(row, "rating.ShortCircuitLoss");
    input.ShortCircuitVoltage = Field(row, "rating.ShortCircuitVoltage");
    // The window knows one connection for both windings: the HV's, the LV's set again after.
    input.Connection = WindowConnection(design.Rating.ConnectionHV);
    std::string notices;
    TTransformerResult result;
    try {
        result = CalcTransformer(input, [&notices](std::string_view text) {
            notices += notices.empty() ? "" : "; ";
            notices += text;
        });
    } catch (const Exception& error) {
        // The window's error box says the same.
        RowFail(row, "первый этап не рассчитан: " + error.Message());
    }
    const TRating asGiven = design.Rating;
    HandOverTransformer(design, input, result);
    if (!design.Electrical)
        RowFail(row, "первый этап не рассчитан" + (notices.empty() ? std::string() : ": " + notices));
    design.Rating.ConnectionHV = asGiven.ConnectionHV;
    design.Rating.ConnectionLV = asGiven.ConnectionLV;
    return design;
}
