#pragma once

#include "BatchTable.h"
#include "Design.h"

// A row that gives no design: the message names its line and, where there is one, its key.
class EBatchRowError : public Exception {
public:
    using Exception::Exception;
};

// A fresh design of the row's rating, guarantees and designer's values, its first stage
// computed from the rating as the electrical quantities window computes it. Raises
// EBatchRowError.
TDesign DesignOfRow(const TBatchRow& row);
