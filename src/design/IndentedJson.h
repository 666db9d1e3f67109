#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Appends the text of a document exactly as nlohmann's dump(2) writes it, in a fraction of its
// time: the design file keeps its bytes while its save is made fast. Raises dump's own error
// where a text is not UTF-8.
void AppendIndentedJson(std::string& text, const nlohmann::json& document);
