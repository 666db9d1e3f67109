#pragma once

#include <functional>
#include <string_view>

#include "Quantities.h"

// Hands a notice to the caller; the calculation goes on when it returns.
using TNoticeProc = std::function<void(std::string_view text)>;

// Phase voltages and currents, power per limb and per phase, and the components of the
// short-circuit voltage of a two-winding transformer. Raises EZeroDivide, EInvalidOp or
// EOverflow at the first step that faults.
TTransformerResult CalcTransformer(const TTransformerInput& input, const TNoticeProc& OnNotice);
