#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"
#include "OptimiseCommand.h"

// velkor-design FILE [-o OUT] [--report OUT.pdf|OUT.html] [--strict] [--optimise …]
//   | --batch TABLE.csv|FOLDER --out FOLDER [--jobs N] [--part K/N] [--summary FILE]
//   | --join-summaries OUT.csv PART.csv… | --help
struct TCommandLine {
    bool Help = false;
    std::filesystem::path File;
    std::optional<std::filesystem::path> Output;  // the design goes back to File without it
    std::optional<std::filesystem::path> Report;
    bool Strict = false;  // a warning of any check ends with exit code 1
    TOptimiseLine Optimise;
    std::optional<std::filesystem::path> Batch;  // a table or a folder of design files
    std::optional<std::filesystem::path> Out;    // the batch's output folder
    unsigned Jobs = 0;                           // the batch's designs at once; 0: every core
    unsigned Part = 0, Parts = 0;                // --part K/N; 0: the whole table
    std::optional<std::filesystem::path> Summary;
    // --join-summaries OUT.csv PART.csv…: the joined file first, then the parts.
    std::vector<std::filesystem::path> JoinSummaries;
};

// A command line that names no design, an option twice or an unknown one.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};

// The arguments after the program's name. Raises EUsageError.
TCommandLine ParseCommandLine(std::span<const char* const> arguments);

// A name or a value as a message quotes it: «--objective».
std::string Quoted(std::string_view text);

// The usage, in Russian, for --help.
extern const char* const Usage;
