#pragma once

#include "Errors.h"

// An input that no design can have: the stage ends and nothing changes.
class EDesignError : public Exception {
public:
    using Exception::Exception;
};

// A design file that cannot be read or written; the message names the file and, where there
// is one, the key.
class EDesignFileError : public Exception {
public:
    using Exception::Exception;
};
