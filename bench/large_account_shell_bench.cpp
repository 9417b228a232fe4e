// The real application on a large account: bench_large_account_shell_probe (the application's own pieces,
// the demo's seeding replaced) started on a local account of 10, 50 and 200 projects of 500 tasks, with the
// finance records, vault records and notes of each project and of the person and a project of 2,000 tasks
// (large_account_seed.h), written once per size and run through the store's public operations; and
// the same program on the demo-sized account (its own seeding), the baseline of each figure. Every start
// settles on Home, then opens every module once as a person does, the first search focus and one drag (the
// last of the 2,000 tasks of that project to the top), and says the GUI thread's processor time of each step apart
// from drawing frames, and the memory after visiting everything. Three starts per account; each start in
// fresh folders with a copy of the account's store. Offscreen unless QT_QPA_PLATFORM says otherwise.
//
// The start is measured apart (FirstScreen), on two cores and on all the process may use: rounds of one start of
// each account, the accounts in turn and the order turned round from one round to the next, so that a change of
// the machine's load falls on every account alike, each start with no steps after its first screen.
//
// After the table: the start's goals at each size against the demo's, medians of the rounds, each line with the
// demo's figure beside the account's: from exec to the first frame and to the first screen standing still (on
// the software renderer unless QT_QUICK_BACKEND says otherwise), the GUI thread's processor time until then,
// each at most 1.2 times the demo's; the longest the window was frozen after its first frame, at most 100 ms;
// the most that was resident, at most twice the demo's. Then each step at
// each size over the demo's same step, over the raw read of the account's task rows, and its growth from 50 to
// 200 projects beside the raw read's.

#include "raw_rows.h"

#include <benchmark/benchmark.h>

#include <sched.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// In the order a person visits them; Home last (coming back to the start's screen, made anew).
const char* const kSteps = "allTasks,agenda,projects,projectFinance,personalFinance,settings,search,projectTasks,"
                           "drag,home";

fs::path probe() { return fs::read_symlink("/proc/self/exe").parent_path() / "bench_large_account_shell_probe"; }

std::string readLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

struct Start {
    // From exec to the first frame and to the settled first screen; the longest busy stretch until then.
    double firstFrameMs = 0;
    double settledMs = 0;
    double longestStretchMs = 0;
    // The GUI thread's processor time until the settled first screen; the longest freeze after the first
    // frame; the most resident until then.
    double startCpuMs = 0;
    double stallMs = 0;
    double startPeakMiB = 0;
    std::map<std::string, double> workMs;
    std::map<std::string, double> longestMs;
    double residentMiB = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Runs the probe with `arguments` in fresh folders whose data folder is a copy of `data` (none when empty), on
// the first `cores` processors this process may use (0: on all of them).
Start runProbe(const fs::path& data, const std::vector<std::string>& arguments, int cores = 0)
{
    Start result;
    char folder[] = "/tmp/yorvane-large-shell-XXXXXX";
    int said[2];
    if (!mkdtemp(folder) || pipe(said) != 0)
        return result;
    const fs::path dataHome = fs::path(folder) / "data";
    if (!data.empty())
        fs::copy(data, dataHome, fs::copy_options::recursive);
    const auto launched = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(said[1], STDOUT_FILENO);
        close(said[0]);
        close(said[1]);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder, 1);
        setenv("XDG_CACHE_HOME", folder, 1);
        setenv("XDG_RUNTIME_DIR", folder, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QT_QUICK_BACKEND", "software", 0);
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (cores > 0 && sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
            cpu_set_t chosen;
            CPU_ZERO(&chosen);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &chosen);
                    ++taken;
                }
            }
            sched_setaffinity(0, sizeof(chosen), &chosen);
        }
        const std::string program = probe().string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(said[1]);
    bool done = false;
    for (std::string line = readLine(said[0]); !line.empty(); line = readLine(said[0])) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "step") {
            std::string name, label, settled;
            double work = 0, drawing = 0, longest = 0;
            words >> name >> label >> work >> label >> drawing >> label >> longest >> settled;
            if (settled == "unsettled")
                std::fprintf(stderr, "step %s did not settle\n", name.c_str());
            result.workMs[name] = work;
            result.longestMs[name] = longest;
        } else if (kind == "start") {
            // The child's monotonic clock is this one's: steady_clock is CLOCK_MONOTONIC here.
            const double from
                = std::chrono::duration<double, std::milli>(launched.time_since_epoch()).count();
            std::string label;
            double frame = 0, settled = 0;
            words >> label >> frame >> label >> settled >> label >> result.longestStretchMs >> label
                >> result.startCpuMs >> label >> result.stallMs >> label >> result.startPeakMiB;
            result.firstFrameMs = frame - from;
            result.settledMs = settled - from;
        } else if (kind == "memory")
            words >> result.residentMiB >> result.peakMiB;
        else if (kind == "done")
            done = true;
    }
    close(said[0]);
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    fs::remove_all(folder);
    result.ok = done && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// An account's store, written once per run: its data folder, and the raw read of its task rows in ms.
struct Seeded {
    fs::path data;
    double rawReadMs = 0;
};

const Seeded& seeded(int projects)
{
    static std::map<int, Seeded> made;
    Seeded& account = made[projects];
    if (!account.data.empty())
        return account;
    char folder[] = "/tmp/yorvane-large-seed-XXXXXX";
    if (!mkdtemp(folder))
        return account;
    account.data = fs::path(folder) / "data";
    fs::create_directories(account.data);
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", account.data.c_str(), 1);
        setenv("XDG_CONFIG_HOME", folder, 1);
        setenv("XDG_CACHE_HOME", folder, 1);
        setenv("XDG_RUNTIME_DIR", folder, 1);
        const std::string program = probe().string();
        const std::string seed = "--seed=" + std::to_string(projects);
        execl(program.c_str(), program.c_str(), seed.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (const auto& entry : fs::recursive_directory_iterator(account.data)) {
        if (entry.path().extension() != ".store")
            continue;
        sqlite3* raw = nullptr;
        sqlite3_open_v2(entry.path().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            const auto from = std::chrono::steady_clock::now();
            yorvane::bench::readEveryColumn(raw, "SELECT * FROM \"LocalTaskRecord\"");
            best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
        }
        sqlite3_close_v2(raw);
        account.rawReadMs = best;
    }
    return account;
}

// The accounts of every figure: 0 is the demo.
constexpr int kAccounts[] = {0, 10, 50, 200};
constexpr int kStartRounds = 5;

// The median of each step over the starts of an account (0: the demo).
std::map<int, std::map<std::string, double>> medianWork;
std::map<int, std::map<std::string, double>> medianLongest;
std::map<int, std::pair<double, double>> medianMemory;
// Of the start: to the first frame, to the settled first screen, the longest stretch, the GUI thread's
// processor time, the longest freeze after the first frame, the peak resident memory.
struct StartFigures {
    double firstFrameMs = 0;
    double settledMs = 0;
    double longestStretchMs = 0;
    double cpuMs = 0;
    double stallMs = 0;
    double peakMiB = 0;
};
// By the processors the starts had (0: all) and the account.
std::map<int, std::map<int, StartFigures>> medianStart;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void Shell(benchmark::State& state)
{
    const int projects = int(state.range(0));
    const fs::path data = projects > 0 ? seeded(projects).data : fs::path();
    std::vector<std::string> arguments{"--marketing-demo", std::string("--steps=") + kSteps};
    if (projects == 0)
        arguments.emplace_back("--demo-seeding");
    std::map<std::string, std::vector<double>> work, longest;
    std::vector<double> resident, peak, firstFrame, settled, stretch;
    for (auto _ : state) {
        const Start start = runProbe(data, arguments);
        if (!start.ok) {
            state.SkipWithError("the probe failed");
            return;
        }
        double total = 0;
        for (const auto& [step, ms] : start.workMs) {
            work[step].push_back(ms);
            longest[step].push_back(start.longestMs.at(step));
            total += ms;
        }
        firstFrame.push_back(start.firstFrameMs);
        settled.push_back(start.settledMs);
        stretch.push_back(start.longestStretchMs);
        resident.push_back(start.residentMiB);
        peak.push_back(start.peakMiB);
        state.SetIterationTime(total / 1000.0);
    }
    for (const auto& [step, values] : work) {
        medianWork[projects][step] = median(values);
        medianLongest[projects][step] = median(longest[step]);
        state.counters[step + "_ms"] = median(values);
    }
    medianMemory[projects] = {median(resident), median(peak)};
    state.counters["first_frame_ms"] = median(firstFrame);
    state.counters["settled_ms"] = median(settled);
    state.counters["resident_MiB"] = median(resident);
    state.counters["peak_MiB"] = median(peak);
}

// The demo first, then the sizes; three starts each.
BENCHMARK(Shell)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<std::string> startArguments(int projects)
{
    std::vector<std::string> arguments{"--marketing-demo", "--steps="};
    if (projects == 0)
        arguments.emplace_back("--demo-seeding");
    return arguments;
}

// The start alone, in alternated rounds, on the processors of its argument (0: all): its time is the median
// first frame of the largest account.
void FirstScreen(benchmark::State& state)
{
    const int cores = int(state.range(0));
    for (const int projects : kAccounts) {
        if (projects > 0)
            (void)seeded(projects);
    }
    std::map<int, std::vector<double>> firstFrame, settled, stretch, cpu, stall, peak;
    for (auto _ : state) {
        for (int round = 0; round < kStartRounds; ++round) {
            for (size_t i = 0; i < std::size(kAccounts); ++i) {
                const int projects = kAccounts[(i + size_t(round)) % std::size(kAccounts)];
                const Start start
                    = runProbe(projects > 0 ? seeded(projects).data : fs::path(), startArguments(projects), cores);
                if (!start.ok) {
                    state.SkipWithError("the probe failed");
                    return;
                }
                firstFrame[projects].push_back(start.firstFrameMs);
                settled[projects].push_back(start.settledMs);
                stretch[projects].push_back(start.longestStretchMs);
                cpu[projects].push_back(start.startCpuMs);
                stall[projects].push_back(start.stallMs);
                peak[projects].push_back(start.startPeakMiB);
            }
        }
        state.SetIterationTime(median(firstFrame[kAccounts[std::size(kAccounts) - 1]]) / 1000.0);
    }
    for (const int projects : kAccounts) {
        medianStart[cores][projects] = {median(firstFrame[projects]), median(settled[projects]),
                                        median(stretch[projects]),    median(cpu[projects]),
                                        median(stall[projects]),      median(peak[projects])};
        const std::string name = projects == 0 ? "demo" : std::to_string(projects);
        state.counters[name + "_first_frame_ms"] = medianStart[cores][projects].firstFrameMs;
        state.counters[name + "_settled_ms"] = medianStart[cores][projects].settledMs;
    }
}

// On two processors and on all.
BENCHMARK(FirstScreen)->Arg(2)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A goal line: the account's figure over the demo's, with the demo's beside it.
void printRatioGoal(const char* what, int size, double demo, double large, double goal, const char* unit)
{
    const double ratio = demo > 0 ? large / demo : 0;
    std::printf("  %-22s %4d  %8.1f %-3s demo %8.1f %-3s %6.2fx  (goal: <= %.2fx)  %s\n", what, size, large, unit,
                demo, unit, ratio, goal, ratio > 0 && ratio <= goal ? "met" : "missed");
}

void printStart()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int usable = sched_getaffinity(0, sizeof(allowed), &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    double load[3] = {};
    (void)getloadavg(load, 3);
    for (const auto& [cores, bySize] : medianStart) {
        if (!bySize.count(0))
            continue;
        const StartFigures& demoStart = bySize.at(0);
        std::printf("\nThe start on %d of %ld processors, load %.1f: from exec, medians of %d alternated rounds, each "
                    "account against the demo's in the same run:\n",
                    cores > 0 ? std::min(cores, usable) : usable, sysconf(_SC_NPROCESSORS_ONLN), load[0], kStartRounds);
        for (const int size : kAccounts) {
            if (size == 0 || !bySize.count(size))
                continue;
            const StartFigures& figures = bySize.at(size);
            printRatioGoal("first frame", size, demoStart.firstFrameMs, figures.firstFrameMs, 1.2, "ms");
            printRatioGoal("settled Home", size, demoStart.settledMs, figures.settledMs, 1.2, "ms");
            printRatioGoal("GUI thread processor", size, demoStart.cpuMs, figures.cpuMs, 1.2, "ms");
            printRatioGoal("peak resident", size, demoStart.peakMiB, figures.peakMiB, 2.0, "MiB");
            std::printf("  %-22s %4d  %8.1f ms  demo %8.1f ms  (goal: <= 100 ms)  %s\n", "freeze after frame",
                        size, figures.stallMs, demoStart.stallMs, figures.stallMs <= 100 ? "met" : "missed");
        }
    }
}

void printFigures()
{
    printStart();
    const auto& demo = medianWork[0];
    if (demo.empty())
        return;

    std::printf("\nGUI-thread work of each step (median ms) and over the demo's same step:\n");
    std::printf("  %-16s %9s", "step", "demo");
    for (int size : {10, 50, 200})
        std::printf("  %9d %7s", size, "x demo");
    std::printf("  %s\n", "longest at 200");
    for (const auto& [step, base] : demo) {
        std::printf("  %-16s %9.1f", step.c_str(), base);
        for (int size : {10, 50, 200}) {
            const double ms = medianWork[size].count(step) ? medianWork[size][step] : 0;
            std::printf("  %9.1f %6.1fx", ms, base > 0 ? ms / base : 0);
        }
        std::printf("  %9.1f\n", medianLongest[200].count(step) ? medianLongest[200][step] : 0);
    }
    std::printf("\nGrowth 50 -> 200 projects (4x the rows): raw read of the task rows %.2fx (%.1f -> %.1f ms)\n",
                seeded(50).rawReadMs > 0 ? seeded(200).rawReadMs / seeded(50).rawReadMs : 0, seeded(50).rawReadMs,
                seeded(200).rawReadMs);
    for (const auto& [step, base] : medianWork[50]) {
        const double large = medianWork[200].count(step) ? medianWork[200][step] : 0;
        std::printf("  %-16s %6.2fx   over the raw read at 200: %6.2fx\n", step.c_str(), base > 0 ? large / base : 0,
                    seeded(200).rawReadMs > 0 ? large / seeded(200).rawReadMs : 0);
    }
    std::printf("\nMemory after visiting everything (median MiB resident, peak; and over the demo's):\n");
    const auto [demoResident, demoPeak] = medianMemory[0];
    std::printf("  %-8s %8.0f %8.0f\n", "demo", demoResident, demoPeak);
    for (int size : {10, 50, 200}) {
        const auto [resident, peak] = medianMemory[size];
        std::printf("  %-8d %8.0f %8.0f   %5.2fx %5.2fx\n", size, resident, peak,
                    demoResident > 0 ? resident / demoResident : 0, demoPeak > 0 ? peak / demoPeak : 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    printFigures();
    for (int size : {10, 50, 200}) {
        if (!seeded(size).data.empty())
            fs::remove_all(seeded(size).data.parent_path());
    }
    benchmark::Shutdown();
    return 0;
}
