#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "Errors.h"
#include "OptimiseCommand.h"

// velkor-design FILE [-o OUT] [--report OUT.pdf|OUT.html] [--strict] [--optimise …] | --help
struct TCommandLine {
    bool Help = false;
    std::filesystem::path File;
    std::optional<std::filesystem::path> Output;  // the design goes back to File without it
    std::optional<std::filesystem::path> Report;
    bool Strict = false;  // a warning of any check ends with exit code 1
    TOptimiseLine Optimise;
};

// A command line that names no design, an option twice or an unknown one.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};

// The arguments after the program's name. Raises EUsageError.
TCommandLine ParseCommandLine(std::span<const char* const> arguments);

// The usage, in Russian, for --help.
extern const char* const Usage;
