// Start-up as the user waits for it: from starting the process to its first window painted,
// and the peak memory until then, for Velkor and for two bare programs of the same toolkit:
//   - a bare window, which paints no text;
//   - a bare window with one push button, which paints a text: the honest floor of a program
//     that shows words, with the font set-up and one font loaded.
// The three are started in turns, round after round, in an order that rotates, so that other
// work on the machine falls on all of them alike; each figure is the median of its rounds, and
// each ratio is taken within this one run. It also tells the processor time of each start (all
// threads, until the program ends just after its first paint), which other work on the machine
// moves less than the time to first paint, and how many image plugins each program had loaded
// by its first paint.
//
//   startup_benchmark [ROUNDS [[NAME=]PROGRAM...]]
//
// 30 rounds unless given. Each further PROGRAM (another build of Velkor, say) is started in the
// same turns and set against the bare window with a button too, under its NAME if given.
//
// The programs show their windows on $DISPLAY when there is one, otherwise offscreen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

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
    double milliseconds;    // from the spawn to the report of the first paint
    double cpuMilliseconds; // processor time of the whole process, all its threads
    long peakKiB;           // the process's largest resident set
    int imagePlugins;       // image plugins loaded by the first paint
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
    int imagePlugins = -1;
    const bool reported = std::sscanf(said.c_str(), "painted %d\n", &imagePlugins) == 1;
    if (!reported)
        kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not paint and end");
    const auto milliseconds = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(painted - started).count(),
            milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss,
            imagePlugins};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Program {
    const char* name;
    const char* path;
    std::vector<double> milliseconds;
    std::vector<double> cpuMilliseconds;
    std::vector<double> peakKiB;
    int imagePlugins = 0;

    double Time() const { return Median(milliseconds); }
    double ProcessorTime() const { return Median(cpuMilliseconds); }
    double Memory() const { return Median(peakKiB); }
};

void PrintTable(const Program& ours, const Program& peer, const char* timeTarget,
                const char* memoryTarget)
{
    std::printf("\n%s against %s:\n", ours.name, peer.name);
    std::printf("| measure             | %-25.25s | %-25.25s | ratio | target |\n", ours.name,
                peer.name);
    std::printf("|---------------------|---------------------------|---------------------------|"
                "-------|--------|\n");
    std::printf("| time to first paint | %22.1f ms | %22.1f ms | %5.2f | %-6s |\n", ours.Time(),
                peer.Time(), ours.Time() / peer.Time(), timeTarget);
    std::printf("| peak memory         | %21.0f KiB | %21.0f KiB | %5.2f | %-6s |\n",
                ours.Memory(), peer.Memory(), ours.Memory() / peer.Memory(), memoryTarget);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    // Each program started loads the plugin that reports its first paint.
    setenv("QT_PLUGIN_PATH", FIRST_PAINT_PLUGINS, 1);
    setenv("QT_QPA_GENERIC_PLUGINS", "velkorfirstpaint", 1);
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf("Windows shown %s; %d rounds\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "on $DISPLAY",
                rounds);

    std::vector<Program> programs = {
        {"Velkor", VELKOR_PROGRAM, {}, {}, {}},
        {"bare window", BARE_WINDOW_PROGRAM, {}, {}, {}},
        {"bare window with a button", BARE_BUTTON_WINDOW_PROGRAM, {}, {}, {}},
    };
    for (int i = 2; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (equals) // NAME=PATH
            *const_cast<char*>(equals) = '\0';
        programs.push_back({argv[i], equals ? equals + 1 : argv[i], {}, {}, {}});
    }
    try {
        // The first start of each fills the file caches; it is not counted.
        for (const Program& program : programs)
            StartUntilPainted(program.path);
        for (int round = 0; round < rounds; ++round)
            for (std::size_t i = 0; i < programs.size(); ++i) {
                Program& program = programs[(i + std::size_t(round)) % programs.size()];
                const Start start = StartUntilPainted(program.path);
                program.milliseconds.push_back(start.milliseconds);
                program.cpuMilliseconds.push_back(start.cpuMilliseconds);
                program.peakKiB.push_back(double(start.peakKiB));
                program.imagePlugins = std::max(program.imagePlugins, start.imagePlugins);
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_benchmark: %s\n", e.what());
        return 1;
    }

    std::printf("\nMedians of %d starts each:\n", rounds);
    std::printf("| program                   | time to first paint | processor time | peak memory  "
                "| image plugins loaded |\n");
    std::printf("|---------------------------|---------------------|----------------|--------------"
                "|----------------------|\n");
    for (const Program& program : programs)
        std::printf("| %-25.25s | %16.1f ms | %11.1f ms | %8.0f KiB | %20d |\n", program.name,
                    program.Time(), program.ProcessorTime(), program.Memory(),
                    program.imagePlugins);
    const Program& velkor = programs[0];
    const Program& bare = programs[1];
    const Program& button = programs[2];
    PrintTable(velkor, button, "<= 1.1", "<= 1.1");
    PrintTable(velkor, bare, "<= 1.1", "<= 1.2");
    PrintTable(button, bare, "", "");
    for (std::size_t i = 3; i < programs.size(); ++i)
        PrintTable(programs[i], button, "<= 1.1", "<= 1.1");
}
