#include "BatchRun.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BatchDesign.h"
#include "BatchTable.h"
#include "DesignAtAGlance.h"
#include "DesignErrors.h"
#include "DesignFileIo.h"
#include "ExitCodes.h"
#include "ReferenceTables.h"
#include "StageRecords.h"

namespace {

namespace fs = std::filesystem;


// One design of the batch: a row of the table or a design file of the folder.
struct TBatchItem {
    std::string Name;
    std::string Where;  // "строка 12" or the file's name, for messages
    std::function<TDesign()> Make;
};

struct TOutcome {
    bool Written = false;
    std::string Error;
    std::string Failed;  // the checks that fail, "этап 3: …; этап 9: …"
    bool NothingPasses = false;  // --optimise found no candidate within every limit
    TStage LastComputed = TStage::ElectricalQuantities;
    bool AnyComputed = false;
    std::vector<std::pair<std::string, double>> Figures;  // by column name
};

// A name that stays a file in the output folder, whatever the table holds.
bool SafeName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::vector<TBatchItem> ItemsOfTable(const fs::path& table)
{
    std::vector<TBatchItem> items;
    for (TBatchRow& row : ReadBatchTable(table)) {
        std::string name = row.Name;
        std::string where = "строка " + std::to_string(row.Line);
        items.push_back({std::move(name), std::move(where), [row = std::move(row)] { return DesignOfRow(row); }});
    }
    return items;
}

std::vector<TBatchItem> ItemsOfFolder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json" && entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<TBatchItem> items;
    for (const fs::path& file : files)
        items.push_back({file.stem().string(), file.filename().string(), [file] { return LoadDesign(file); }});
    return items;
}

std::string ColumnOf(TStage stage, const TGlanceFigure& figure)
{
    return std::to_string(int(stage)) + "." + figure.Symbol + (figure.Unit.empty() ? "" : ", " + figure.Unit);
}

void Summarise(const TDesign& design, TOutcome& outcome)
{
    for (const TStageRecord& record : StageRecords(design))
        for (const TCheck& check : *record.Checks)
            if (check.Level != TCheckLevel::Passed)
                outcome.Failed += (outcome.Failed.empty() ? "" : "; ") + ("этап " + std::to_string(int(record.Stage)) +
                                                                          ": " + check.Message());
    const TDesignAtAGlance glance = DesignAtAGlance(design);
    for (const TStageAtAGlance& stage : glance.Stages) {
        if (stage.State == TGlanceState::NotComputed)
            continue;
        outcome.AnyComputed = true;
        outcome.LastComputed = stage.Stage;
        for (const TGlanceFigure& figure : stage.Figures)
            outcome.Figures.emplace_back(ColumnOf(stage.Stage, figure), figure.Value);
    }
}

TOutcome Design(const TBatchItem& item, const TBatchLine& line)
{
    const fs::path& out = line.Out;
    TOutcome outcome;
    TDesign design;
    try {
        design = item.Make();
    } catch (const std::exception& error) {
        outcome.Error = error.what();
        return outcome;
    }
    std::vector<std::string> missed;
    try {
        if (line.Optimise.On)
            outcome.NothingPasses = OptimiseBatchDesign(line.Optimise, design, missed) == ExitNothingPasses;
        else if (const TComputedStages computed = ComputeAvailableStages(design, BuiltInReferenceTables());
                 computed.Failed)
            outcome.Error = "этап " + std::to_string(int(*computed.Failed)) + " не рассчитан: " + computed.Reason;
    } catch (const EDesignError& error) {
        // The stages before the one at fault stand; the design is written as it is.
        outcome.Error = error.Message();
    }
    try {
        SaveDesign(out / (item.Name + ".json"), design);
        outcome.Written = true;
    } catch (const EDesignFileError& error) {
        outcome.Error += (outcome.Error.empty() ? "" : "; ") + error.Message();
    }
    Summarise(design, outcome);
    for (const std::string& message : missed)
        outcome.Failed += (outcome.Failed.empty() ? "" : "; ") + ("подбор: не выдержано: " + message);
    return outcome;
}

std::string NumberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    // The shortest text that reads back as the same number.
    for (int digits = 1; digits < 17; ++digits) {
        char shorter[32];
        std::snprintf(shorter, sizeof shorter, "%.*g", digits, value);
        if (std::strtod(shorter, nullptr) == value)
            return shorter;
    }
    return text;
}

std::string StateOf(const TOutcome& outcome)
{
    if (!outcome.Error.empty())
        return outcome.AnyComputed ? "ошибка после этапа " + std::to_string(int(outcome.LastComputed)) : "ошибка";
    if (outcome.NothingPasses)
        return "подбор: ни один вариант не выдержал всех пределов, записан ближайший";
    if (!outcome.Failed.empty())
        return "есть предупреждения";
    return outcome.LastComputed == TStage::TankThermal ? "рассчитан" : "рассчитан до этапа " + std::to_string(int(outcome.LastComputed));
}

// Replaces the file only once the whole table is written.
void WriteCsv(const fs::path& file, const std::vector<std::string>& columns,
              const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    const auto addLine = [&text](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (c)
                text += ',';
            text += CsvCell(cells[c]);
        }
        text += '\n';
    };
    addLine(columns);
    for (const std::vector<std::string>& row : rows)
        addLine(row);
    fs::path temporary = file;
    temporary += ".tmp";
    const auto failed = [&file] { return EBatchTableError("не удалось записать сводку «" + file.string() + "»"); };
    std::error_code error;
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        fs::remove(temporary, error);
        throw failed();
    }
    fs::rename(temporary, file, error);
    if (error)
        throw failed();
}

// Adds a row under these columns, the columns it brings first appended: rows joined in their
// order give the columns in the order one batch of them all gives.
void AddRow(std::vector<std::string>& columns, std::vector<std::vector<std::string>>& rows,
            const std::vector<std::pair<std::string, std::string>>& cells)
{
    std::vector<std::string> row(columns.size());
    for (const auto& [column, text] : cells) {
        const auto at = std::find(columns.begin(), columns.end(), column);
        if (at == columns.end()) {
            columns.push_back(column);
            for (std::vector<std::string>& earlier : rows)
                earlier.resize(columns.size());
            row.resize(columns.size());
        }
        row[std::size_t(std::find(columns.begin(), columns.end(), column) - columns.begin())] = text;
    }
    row.resize(columns.size());
    rows.push_back(std::move(row));
}

const std::vector<std::string> SummaryStart = {"name", "state", "failed checks", "error"};

void WriteSummary(const fs::path& file, const std::vector<TBatchItem>& items, const std::vector<TOutcome>& outcomes,
                  std::size_t begin, std::size_t end)
{
    std::vector<std::string> columns = SummaryStart;
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = begin; i < end; ++i) {
        const TOutcome& outcome = outcomes[i];
        std::vector<std::pair<std::string, std::string>> cells = {
            {"name", items[i].Name}, {"state", StateOf(outcome)}, {"failed checks", outcome.Failed}, {"error", outcome.Error}};
        for (const auto& [column, value] : outcome.Figures)
            cells.emplace_back(column, NumberText(value));
        AddRow(columns, rows, cells);
    }
    WriteCsv(file, columns, rows);
}

// "  1234/10000 [#####.....] 12 %, осталось 0:42" on one line, again and again.
void ShowProgress(std::size_t done, std::size_t total, std::chrono::steady_clock::time_point start)
{
    constexpr int Width = 30;
    const double share = total ? double(done) / double(total) : 1;
    const int filled = int(share * Width);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string line = "\r" + std::to_string(done) + "/" + std::to_string(total) + " [" + std::string(std::size_t(filled), '#') +
                       std::string(std::size_t(Width - filled), '.') + "] " + std::to_string(int(share * 100)) + " %";
    if (done > 0 && done < total) {
        const long remaining = long(elapsed / double(done) * double(total - done) + 0.5);
        char clock[32];
        std::snprintf(clock, sizeof clock, "%ld:%02ld", remaining / 60, remaining % 60);
        line += std::string(", осталось ") + clock;
    }
    std::cerr << line << "   " << std::flush;
}

}  // namespace

int RunBatch(const TBatchLine& line)
{
    std::vector<TBatchItem> items = fs::is_directory(line.Input) ? ItemsOfFolder(line.Input) : ItemsOfTable(line.Input);
    std::error_code error;
    fs::create_directories(line.Out, error);
    if (!fs::is_directory(line.Out))
        throw EBatchTableError("не удалось создать папку «" + line.Out.string() + "»");

    const std::size_t begin = items.size() * (line.Part - 1) / line.Parts;
    const std::size_t end = items.size() * line.Part / line.Parts;
    std::vector<TOutcome> outcomes(items.size());
    // A name given twice, or one that is no file name, would write over another design or
    // outside the folder: such a row is refused and the first keeps its name.
    std::map<std::string, std::string> named;
    std::vector<bool> refused(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!SafeName(items[i].Name) && !items[i].Name.empty()) {
            outcomes[i].Error = items[i].Where + ": «name»: имя «" + items[i].Name + "» не может быть именем файла";
            refused[i] = true;
        } else if (const auto [at, added] = named.emplace(items[i].Name, items[i].Where); !added && !items[i].Name.empty()) {
            outcomes[i].Error = items[i].Where + ": «name»: имя «" + items[i].Name + "» уже занято (" + at->second + ")";
            refused[i] = true;
        }
    }

    std::atomic<std::size_t> next{begin};
    std::atomic<std::size_t> done{0};
    const std::size_t total = end - begin;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < end; ++done)
            if (!refused[i])
                outcomes[i] = Design(items[i], line);
    };
    const unsigned jobs = std::max(1u, std::min<unsigned>(line.Jobs ? line.Jobs : std::thread::hardware_concurrency(),
                                                          unsigned(std::max<std::size_t>(total, 1))));
    std::vector<std::thread> workers;
    for (unsigned j = 1; j < jobs; ++j)
        workers.emplace_back(work);
    const bool terminal = ::isatty(STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    if (terminal) {
        std::thread progress([&] {
            while (done < total) {
                ShowProgress(done, total, start);
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            }
        });
        work();
        for (std::thread& worker : workers)
            worker.join();
        progress.join();
        ShowProgress(done, total, start);
        std::cerr << '\n';
    } else {
        work();
        for (std::thread& worker : workers)
            worker.join();
    }

    int code = ExitDone;
    for (std::size_t i = begin; i < end; ++i) {
        if (outcomes[i].NothingPasses && code == ExitDone)
            code = ExitNothingPasses;
        if (outcomes[i].Error.empty())
            continue;
        code = ExitSomeFailed;
        const std::string& message = outcomes[i].Error;
        std::cerr << "velkor-design: " << items[i].Name << ": "
                  << (message.starts_with(items[i].Where) || message.starts_with("строка ") ? "" : items[i].Where + ": ")
                  << message << '\n';
    }
    WriteSummary(line.Summary.value_or(line.Out / "summary.csv"), items, outcomes, begin, end);
    return code;
}

int JoinSummaries(const fs::path& file, const std::vector<fs::path>& parts)
{
    std::vector<std::string> columns = SummaryStart;
    std::vector<std::vector<std::string>> rows;
    int code = ExitDone;
    for (const fs::path& part : parts) {
        const std::vector<TCsvRecord> records = ReadCsv(part);
        if (records.empty() || records.front().Cells.size() < SummaryStart.size() ||
            !std::equal(SummaryStart.begin(), SummaryStart.end(), records.front().Cells.begin()))
            throw EBatchTableError("«" + part.string() + "» - не сводка пакетного расчета");
        const std::vector<std::string>& header = records.front().Cells;
        for (std::size_t r = 1; r < records.size(); ++r) {
            std::vector<std::pair<std::string, std::string>> cells;
            for (std::size_t c = 0; c < records[r].Cells.size() && c < header.size(); ++c)
                cells.emplace_back(header[c], records[r].Cells[c]);
            if (records[r].Cells.size() > 3 && !records[r].Cells[3].empty())
                code = ExitSomeFailed;
            AddRow(columns, rows, cells);
        }
    }
    WriteCsv(file, columns, rows);
    return code;
}
