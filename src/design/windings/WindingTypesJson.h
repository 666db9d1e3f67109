#pragma once

#include "DesignJson.h"
#include "HvWinding.h"
#include "LvWinding.h"

// The winding stages' parts that depend on the winding's type, in the design file: the type,
// the choices and results of a round-wire or disc winding, and what the winding hands to the
// later stages. A file written before the types were known has a rectangular-wire LV and a
// round-wire HV, and its hand-over is found again from the stage's own figures.
namespace DesignJson {

void WriteLvTypeInput(json& j, const TLvWindingInput& in);
void ReadLvTypeInput(const TObject& o, TLvWindingInput& in);
void WriteLvTypeResult(json& j, const TLvWindingResult& r);
void ReadLvTypeResult(const TObject& o, const TLvWindingInput& in, TLvWindingResult& r);

void WriteHvTypeInput(json& j, const THvWindingInput& in);
void ReadHvTypeInput(const TObject& o, THvWindingInput& in);
void WriteHvTypeResult(json& j, const THvWindingResult& r);
void ReadHvTypeResult(const TObject& o, const THvWindingInput& in, THvWindingResult& r);

} // namespace DesignJson
