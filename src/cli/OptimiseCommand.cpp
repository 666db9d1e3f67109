#include "OptimiseCommand.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "ChosenDesign.h"
#include "CommandLine.h"
#include "Design.h"
#include "DesignErrors.h"
#include "ExitCodes.h"
#include "ReferenceTables.h"
#include "WidenedSearch.h"

namespace {

double PriceOf(std::string_view option, std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        throw EUsageError("после " + Quoted(option) + " нужно неотрицательное число (руб./Вт), а не " +
                          Quoted(text));
    return value;
}

// "\rподбор: 40 %" while it goes, on a terminal only: a script's stderr holds only what it reads.
std::function<void(double)> ProgressOnTerminal()
{
    if (!::isatty(STDERR_FILENO))
        return {};
    return [last = -1](double share) mutable {
        const int percent = int(share * 100);
        if (percent == last)
            return;
        last = percent;
        std::cerr << "\rподбор проекта: " << percent << " %" << (percent == 100 ? "\n" : "") << std::flush;
    };
}

} // namespace

bool ParseOptimiseArgument(std::span<const char* const> arguments, std::size_t& i, TOptimiseLine& line)
{
    const std::string_view argument = arguments[i];
    const auto value = [&]() -> std::string_view {
        if (i + 1 == arguments.size())
            throw EUsageError("после " + Quoted(argument) + " нужно значение");
        return arguments[++i];
    };
    const auto once = [&](bool given) {
        if (given)
            throw EUsageError("параметр " + Quoted(argument) + " указан дважды");
    };
    if (argument == "--optimise") {
        once(line.On);
        line.On = true;
    } else if (argument == "--objective") {
        once(line.Objective.has_value());
        const std::string_view name = value();
        if (name == "cost")
            line.Objective = TSearchObjective::MaterialCost;
        else if (name == "toc")
            line.Objective = TSearchObjective::TotalOwningCost;
        else
            throw EUsageError("после «--objective» нужно cost или toc, а не " + Quoted(name));
    } else if (argument == "--A") {
        once(line.NoLoadLossPrice.has_value());
        line.NoLoadLossPrice = PriceOf(argument, value());
    } else if (argument == "--B") {
        once(line.LoadLossPrice.has_value());
        line.LoadLossPrice = PriceOf(argument, value());
    } else {
        return false;
    }
    return true;
}

void ValidateOptimise(const TOptimiseLine& line)
{
    if (!line.On && (line.Objective || line.NoLoadLossPrice || line.LoadLossPrice))
        throw EUsageError("параметры «--objective», «--A» и «--B» действуют только с «--optimise»");
}

namespace {

int Optimise(const TOptimiseLine& line, TDesign& design, unsigned threads, std::function<void(double)> progress,
             std::vector<std::string>& missed)
{
    const TReferenceTables& tables = BuiltInReferenceTables();
    TSearchOptions options;
    options.Objective = line.Objective.value_or(line.NoLoadLossPrice || line.LoadLossPrice
                                                    ? TSearchObjective::TotalOwningCost
                                                    : TSearchObjective::MaterialCost);
    options.NoLoadLossPrice = line.NoLoadLossPrice;
    options.LoadLossPrice = line.LoadLossPrice;
    options.Threads = threads;
    options.Progress = std::move(progress);
    const TSearchResult result = SearchWidening(design, tables, DefaultSearchGrid(design, tables), options).Result;
    if (!result.Best.empty()) {
        design = DesignOfCandidate(design, result.Best.front(), options, tables);
        return ExitDone;
    }
    if (!result.Closest)
        throw EDesignError("Ни один вариант сетки подбора (" + std::to_string(result.NotComputable) +
                           ") не удалось рассчитать до конца: проверьте исходные данные проекта.");
    design = DesignOfCandidate(design, *result.Closest, options, tables);
    for (const TLimitMiss& miss : result.Closest->Verdict.Failed)
        missed.push_back(miss.Message);
    return ExitNothingPasses;
}

}  // namespace

int OptimiseDesign(const TOptimiseLine& line, TDesign& design)
{
    std::vector<std::string> missed;
    const int code = Optimise(line, design, 0, ProgressOnTerminal(), missed);
    for (const std::string& message : missed)
        std::cerr << "velkor-design: не выдержано: " << message << '\n';
    return code;
}

int OptimiseBatchDesign(const TOptimiseLine& line, TDesign& design, std::vector<std::string>& missed)
{
    return Optimise(line, design, 1, {}, missed);
}
