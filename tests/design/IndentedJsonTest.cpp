#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Design.h"
#include "DesignFile.h"
#include "ExampleD.h"
#include "IndentedJson.h"
#include "ReferenceTables.h"

namespace {

using nlohmann::json;

std::string Indented(const json& document)
{
    std::string text = "kept ";
    AppendIndentedJson(text, document);
    return text;
}

// The design file's bytes stay those of the slow writer, whatever the document holds.
TEST(IndentedJsonTest, SameBytesAsTheSlowWriter)
{
    TDesign example = ExampleDesign();
    ComputeAvailableStages(example, BuiltInReferenceTables());
    const struct {
        const char* name;
        json document;
    } cases[] = {
        {"the worked design", DesignToJson(example)},
        {"a new design", DesignToJson(TDesign{})},
        {"empty ones", json::parse(R"({"a": {}, "b": [], "c": [{}, []], "d": null})")},
        {"escapes", json{{"q\"b\\s", "tab\there\nline\r\f\b end"}, {"control", std::string("\x01\x1f\x7f", 3)}}},
        {"a NUL inside", json(std::string("a\0b", 3))},
        {"escapes past eight bytes", json("0123456789\"abcdefgh\\")},
        {"beyond ASCII", json{{"Кириллица", "«β» — 𝛽"}}},
        {"numbers",
         json::array({0, -0.0, 1.0, -1, 1e-5, 0.1, 123456789.125, 1e300, 5e-324, std::uint64_t(-1),
                      std::numeric_limits<std::int64_t>::min(), NAN, INFINITY})},
        {"nested", json::parse(R"([[[1, [2, {"x": [3]}]]]])")},
        {"a lone scalar", json(true)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Indented(c.document), "kept " + c.document.dump(2)) << c.name;
}

// Text that is not UTF-8 is refused as the slow writer refuses it, and nothing half written
// is left behind it.
TEST(IndentedJsonTest, TextThatIsNotUtf8IsRefusedAsBefore)
{
    const json document = {{"Grade", std::string("\xff\xfe")}};
    EXPECT_THROW(Indented(document), json::type_error);
    std::string text = "kept";
    try {
        AppendIndentedJson(text, document);
    } catch (const json::type_error&) {
    }
    EXPECT_EQ(text, "kept");
}

} // namespace
