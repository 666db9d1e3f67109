// Start-up as the user waits for it: from starting the process to its first window painted,
// and the peak memory until then, for Velkor and for a bare window of the same toolkit, started
// in the same run. Prints each ratio to the bare window's at the end, and for scale, that of a
// bare window with one button: what showing a first text costs at all.
//
// The programs show their windows on $DISPLAY when there is one, otherwise offscreen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Start {
    double seconds;  // from the spawn to the report of the first paint
    long peakKiB;    // the process's largest resident set
};

// Starts the program with the first-paint plugin and waits until it has painted and ended.
Start StartUntilPainted(const char* program)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>(program), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(report[1]);
    if (failed != 0) {
        close(report[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }

    std::string said;
    char buffer[64];
    pollfd watch{report[0], POLLIN, 0};
    while (said.find('\n') == std::string::npos && poll(&watch, 1, 30000) > 0) {
        const ssize_t got = read(report[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, std::size_t(got));
    }
    const auto painted = std::chrono::steady_clock::now();
    close(report[0]);
    if (said != "painted\n")
        kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (said != "painted\n" || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not paint and end");
    return {std::chrono::duration<double>(painted - started).count(), usage.ru_maxrss};
}

void StartupBench(benchmark::State& state, const char* program)
{
    double peakKiB = 0;
    for (auto _ : state) {
        const Start start = StartUntilPainted(program);
        state.SetIterationTime(start.seconds);
        peakKiB += double(start.peakKiB);
    }
    state.counters["peak_KiB"] = benchmark::Counter(peakKiB, benchmark::Counter::kAvgIterations);
}
struct Program {
    const char* name;
    const char* path;
};
const Program Programs[] = {
    {"startup/Velkor", VELKOR_PROGRAM},
    {"startup/bare window", BARE_WINDOW_PROGRAM},
    {"startup/bare window with a button", BARE_BUTTON_WINDOW_PROGRAM},
};

// Keeps the median of each benchmark's repetitions: time and peak memory.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double milliseconds;
        double peakKiB;
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.counters.at("peak_KiB").value};
    }

    std::map<std::string, Figures> medians;
};

void PrintRatios(const MedianReporter& reporter, const std::string& ours, const std::string& peer,
                 const char* timeTarget, const char* memoryTarget)
{
    const auto a = reporter.medians.find(ours), b = reporter.medians.find(peer);
    if (a == reporter.medians.end() || b == reporter.medians.end())
        return;
    const MedianReporter::Figures& x = a->second;
    const MedianReporter::Figures& y = b->second;
    std::printf("\nMedians, %s / %s:\n", ours.c_str(), peer.c_str());
    std::printf("  time to first paint  %6.1f ms  / %6.1f ms  = %5.2f  %s\n", x.milliseconds,
                y.milliseconds, x.milliseconds / y.milliseconds, timeTarget);
    std::printf("  peak memory          %6.0f KiB / %6.0f KiB = %5.2f  %s\n", x.peakKiB, y.peakKiB,
                x.peakKiB / y.peakKiB, memoryTarget);
}

}  // namespace

int main(int argc, char** argv)
{
    // Each program started loads the plugin that reports its first paint.
    setenv("QT_PLUGIN_PATH", FIRST_PAINT_PLUGINS, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "velkorfirstpaint", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf("Windows shown %s\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "on $DISPLAY");

    // The first start of each fills the file caches; it is not counted.
    for (const Program& program : Programs)
        StartUntilPainted(program.path);

    benchmark::Initialize(&argc, argv);
    for (const Program& program : Programs)
        benchmark::RegisterBenchmark(program.name, StartupBench, program.path)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(4)
            ->Repetitions(10);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "startup/Velkor", "startup/bare window", "(target <= 1.1)",
                "(target <= 1.2)");
    PrintRatios(reporter, "startup/bare window with a button", "startup/bare window", "", "");
    PrintRatios(reporter, "startup/Velkor", "startup/bare window with a button", "", "");
    benchmark::Shutdown();
}
