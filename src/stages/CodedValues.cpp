#include "CodedValues.h"

#include "ReferenceTables.h"

std::vector<TCodedValue> CodedValues(const std::string& key, const TReferenceTables& tables)
{
    if (key == "rows")
        return {{-1, QStringLiteral("наименьшее, при котором Пк ≥ Пк′")}, {0, QStringLiteral("гладкий бак")}};
    if (key == "radiators")
        return {{-1, QStringLiteral("наименьшее, при котором Пк ≥ Пк′")}};
    if (key == "tubes")
        return {{-1, QStringLiteral("сколько помещается по периметру")}};
    if (key == "Sk")
        return {{0, QStringLiteral("бесконечная")}};
    if (key == "tube") {
        std::vector<TCodedValue> types;
        for (const auto& row : tables.Data().at("tables").at("T27").at("cases").at("TubeRows").at("rows"))
            types.push_back({double(types.size() + 1), QString::fromStdString(row.value("name", ""))});
        return types;
    }
    return {};
}
