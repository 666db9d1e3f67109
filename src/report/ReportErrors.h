#pragma once

#include "Errors.h"

// A report that cannot be written: its file is named, and nothing else has changed.
class EReportError : public Exception {
public:
    using Exception::Exception;
};
