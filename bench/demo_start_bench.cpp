// Start to the first drawn frame in demo mode, beside two bare windows started the same way: each iteration
// starts a new process in fresh data, configuration and runtime folders and times it from the start to the
// moment it says on its standard output that it has drawn its first frame; it quits then. The process is the
// application itself ("yorvane --marketing-demo --first-frame-exit": the demo workspace cleared and seeded,
// the account built, the shell shown on the Home dashboard with its data) or bench_demo_start_probe (a bare
// Qt Quick window, a bare Qt Quick Controls window with a menu bar, or the seeding alone before the bare
// window). Reported per start: the time, the peak memory (the child's maximum resident set) and the shared
// libraries mapped at the first frame, when its window was mapped and how long the mapped window stood
// without a picture. Each program starts in the backend Qt (and the application) choose and with the software
// and the OpenGL backend forced; under X, run it with QT_QPA_PLATFORM=xcb (offscreen otherwise). The demo
// start is also made as a later start, with the cache folder earlier starts filled (the pictures of the
// surfaces, the compiled shaders). Ten starts make a round, three rounds make the figures; after them the
// medians are set against each other. Goals: the demo's first frame no later than the bare Qt Quick window's,
// its mapped window and memory within 2x of that window's, and within 1.2x of the Controls window in time.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What the started program prints once its first frame is drawn, then the libraries it has mapped.
const std::string kFirstFrame = "first frame";
const std::string kLibraries = "libraries ";
// Then when its window was first mapped, on the monotonic clock ("mapped 81234.567", or "mapped never").
const std::string kMapped = "mapped ";
// What it prints once a module it was asked to open has settled: the GUI thread's milliseconds of work, those
// it spent drawing frames, and the longest it was busy at a stretch ("opened 41.20 drawing 230.10 longest
// 12.40").
const std::string kOpened = "opened ";

// The next line of what the program writes to `fd`; what came before the end when it wrote no full line.
std::string readLine(int fd)
{
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

std::filesystem::path buildFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The Qt Quick backend a start is made with: Qt's (and the application's) own choice, or one forced as a
// person forces it.
enum class Backend { chosen, software, opengl };

// In the child: its output to `said`, its own folders, the backend; then the program.
[[noreturn]] void execStart(const int said[2], const std::string& program, const char* first, const char* second,
                        Backend backend, const char* folder, const char* cacheFolder)
{
    dup2(said[1], STDOUT_FILENO);
    close(said[0]);
    close(said[1]);
    // Its own runtime folder too: the application is single-instance per runtime folder.
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("XDG_CACHE_HOME", cacheFolder, 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    // Offscreen unless the run says otherwise (QT_QPA_PLATFORM=xcb under Xvfb or a desktop).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    switch (backend) {
    case Backend::chosen:
        break;
    case Backend::software:
        setenv("QT_QUICK_BACKEND", "software", 1);
        break;
    case Backend::opengl:
        unsetenv("QT_QUICK_BACKEND");
        setenv("QSG_RHI_BACKEND", "opengl", 1);
        break;
    }
    execl(program.c_str(), program.c_str(), first, second, static_cast<char*>(nullptr));
    _exit(127);
}

// One start whose figures are not kept, in fresh folders apart from the cache; false when it failed.
bool startOnce(const std::string& program, const char* first, const char* second, Backend backend,
               const char* cacheFolder)
{
    char folder[] = "/tmp/yorvane-demo-start-XXXXXX";
    int said[2];
    if (!mkdtemp(folder) || pipe(said) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0)
        execStart(said, program, first, second, backend, folder, cacheFolder);
    close(said[1]);
    const bool drawn = readLine(said[0]) == kFirstFrame;
    // What it says after that is read to its end: it writes it before it quits.
    char rest[256];
    while (read(said[0], rest, sizeof rest) > 0) {
    }
    close(said[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    return drawn && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether a start finds what earlier ones kept in the cache folder (the pictures of the surfaces, the
// graphics stack's compiled shaders), as every start after a person's first one does.
enum class Cache { cold, warm };

// Starts `program` with `first` and `second` once per iteration. The time of an iteration is the time to the
// first frame, or, when `opened` is set, the GUI thread's processor time that the program says opening a
// module took after its first frame. The time to the window's mapping is a counter beside it, and so is how
// long the mapped window stood without its first picture.
void runProgram(benchmark::State& state, const std::string& program, const char* first, const char* second,
                bool opened = false, Backend backend = Backend::chosen, Cache cache = Cache::cold)
{
    // A warm cache is one folder for every start of the benchmark, filled by a start before the timed ones.
    char cacheFolder[] = "/tmp/yorvane-demo-start-cache-XXXXXX";
    const bool warm = cache == Cache::warm;
    if (warm && !mkdtemp(cacheFolder)) {
        state.SkipWithError("no temporary cache folder");
        return;
    }
    if (warm && !startOnce(program, first, second, backend, cacheFolder)) {
        state.SkipWithError("the start that fills the cache failed");
        return;
    }
    double peakKiB = 0;
    double libraries = 0;
    double drawingMs = 0;
    double longestMs = 0;
    std::vector<double> mappedMs;
    std::vector<double> blankMs;
    for (auto _ : state) {
        // A first start: nothing of an earlier one is found, apart from a warm cache.
        char folder[] = "/tmp/yorvane-demo-start-XXXXXX";
        int said[2];
        if (!mkdtemp(folder) || pipe(said) != 0) {
            state.SkipWithError("no temporary folder or pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0)
            execStart(said, program, first, second, backend, folder, warm ? cacheFolder : folder);
        close(said[1]);
        // Its tearing down is no part of the start.
        const bool drawn = readLine(said[0]) == kFirstFrame;
        const auto end = std::chrono::steady_clock::now();
        const std::string counted = readLine(said[0]);
        const std::string mappedLine = readLine(said[0]);
        const std::string openedLine = opened ? readLine(said[0]) : std::string();
        close(said[0]);
        int status = 0;
        struct rusage usage {};
        wait4(child, &status, 0, &usage);
        std::filesystem::remove_all(folder);
        // A program that does not count its libraries says nothing more: its count stays at zero.
        if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0
            || (opened && (!openedLine.starts_with(kOpened) || openedLine.ends_with("unsettled")))) {
            state.SkipWithError("the started program failed");
            break;
        }
        if (opened) {
            double work = 0;
            double drawing = 0;
            double longest = 0;
            std::sscanf(openedLine.c_str(), "opened %lf drawing %lf longest %lf", &work, &drawing, &longest);
            state.SetIterationTime(work / 1000.0);
            drawingMs += drawing;
            longestMs = std::max(longestMs, longest);
        }
        else
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The child's monotonic clock is this one's: steady_clock is CLOCK_MONOTONIC here.
        if (mappedLine.starts_with(kMapped) && mappedLine != "mapped never") {
            const double at = std::atof(mappedLine.c_str() + kMapped.size());
            const auto ms = [](std::chrono::steady_clock::time_point t) {
                return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
            };
            mappedMs.push_back(at - ms(start));
            blankMs.push_back(std::max(0.0, ms(end) - at));
        }
        peakKiB = std::max(peakKiB, double(usage.ru_maxrss));
        if (counted.starts_with(kLibraries))
            libraries = std::max(libraries, std::atof(counted.c_str() + kLibraries.size()));
    }
    // The median start's: the counters of a round are set against each other's medians after the rounds.
    const auto median = [](std::vector<double> values) {
        if (values.empty())
            return 0.0;
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    if (warm)
        std::filesystem::remove_all(cacheFolder);
    state.counters["mapped_ms"] = median(mappedMs);
    state.counters["blank_ms"] = median(blankMs);
    state.counters["peak_MiB"] = peakKiB / 1024.0;
    state.counters["libraries"] = libraries;
    if (opened) {
        state.counters["drawing_ms"] = drawingMs / double(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["longest_ms"] = longestMs;
    }
}

void runProbe(benchmark::State& state, const char* argument, Backend backend = Backend::chosen)
{
    runProgram(state, (buildFolder() / "bench" / "bench_demo_start_probe").string(), argument, nullptr, false,
               backend);
}

void BM_FirstFrameBareWindow(benchmark::State& state, Backend backend)
{
    runProbe(state, nullptr, backend);
}

void BM_FirstFrameControlsMenuBar(benchmark::State& state, Backend backend)
{
    runProbe(state, "--controls-menu-bar", backend);
}

void BM_FirstFrameDemoShell(benchmark::State& state, Backend backend)
{
    runProgram(state, (buildFolder() / "src" / "app" / "yorvane").string(), "--marketing-demo",
               "--first-frame-exit", false, backend);
}

// A later start: the data is new, the cache folder is the one earlier starts filled.
void BM_FirstFrameDemoShellWarmCache(benchmark::State& state, Backend backend)
{
    runProgram(state, (buildFolder() / "src" / "app" / "yorvane").string(), "--marketing-demo",
               "--first-frame-exit", false, backend, Cache::warm);
}

// The seeding alone, before a bare window.
void BM_FirstFrameSeedingOnly(benchmark::State& state)
{
    runProbe(state, "--seed-only");
}

// Opening a module the first time after a demo start that settled on Home: the GUI thread's processor time
// from the choice in the sidebar until the module's screen has its data and the thread is idle again, apart
// from drawing frames (the software renderer draws on the GUI thread; the counter says how much). Home
// is the start's own first screen; its figure here is coming back to it from the sidebar (its screen is made
// anew, its views are compiled already).
void BM_OpenModuleAfterStart(benchmark::State& state, const char* module)
{
    const std::string argument = std::string("--open-module-exit=") + module;
    runProgram(state, (buildFolder() / "src" / "app" / "yorvane").string(), "--marketing-demo", argument.c_str(),
               true);
}

// Starts interleave badly with each other's disk and page cache, so every start is one of ten of a round,
// and the figures are the medians of three rounds; the rounds of the different programs take turns (main).
void starts(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
}
// Each program in the backend Qt (and the application) choose, and with each backend forced.
BENCHMARK_CAPTURE(BM_FirstFrameBareWindow, chosen, Backend::chosen)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameControlsMenuBar, chosen, Backend::chosen)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShell, chosen, Backend::chosen)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameBareWindow, software, Backend::software)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameControlsMenuBar, software, Backend::software)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShell, software, Backend::software)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameBareWindow, opengl, Backend::opengl)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameControlsMenuBar, opengl, Backend::opengl)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShell, opengl, Backend::opengl)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShellWarmCache, chosen, Backend::chosen)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShellWarmCache, software, Backend::software)->Apply(starts);
BENCHMARK_CAPTURE(BM_FirstFrameDemoShellWarmCache, opengl, Backend::opengl)->Apply(starts);
BENCHMARK(BM_FirstFrameSeedingOnly)->Apply(starts);

void opens(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, home, "home")->Apply(opens);
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, allTasks, "allTasks")->Apply(opens);
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, agenda, "agenda")->Apply(opens);
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, personal, "personal")->Apply(opens);
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, projects, "projects")->Apply(opens);
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, settings, "settings")->Apply(opens);
// Every module once, in the sidebar's order, and Home again: its peak memory is the memory after visiting
// everything (the time is coming back to Home).
BENCHMARK_CAPTURE(BM_OpenModuleAfterStart, everyModule, "allTasks,personal,projects,agenda,profile,settings,home")
    ->Apply(opens);

// The console's table, and the median of every benchmark kept for the ratios after it.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Median {
        double milliseconds = 0;
        double peakMiB = 0;
        double libraries = 0;
        double mappedMs = 0;
        double blankMs = 0;
    };
    std::map<std::string, Median> medians;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median" || run.error_occurred)
                continue;
            Median& median = medians[run.run_name.function_name];
            median.milliseconds = run.GetAdjustedRealTime();
            if (const auto peak = run.counters.find("peak_MiB"); peak != run.counters.end())
                median.peakMiB = peak->second.value;
            if (const auto libraries = run.counters.find("libraries"); libraries != run.counters.end())
                median.libraries = libraries->second.value;
            if (const auto mapped = run.counters.find("mapped_ms"); mapped != run.counters.end())
                median.mappedMs = mapped->second.value;
            if (const auto blank = run.counters.find("blank_ms"); blank != run.counters.end())
                median.blankMs = blank->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printRatio(const char* what, double value, double baseline, double goal)
{
    if (baseline <= 0) {
        std::printf("%-52s  no baseline\n", what);
        return;
    }
    const double ratio = value / baseline;
    std::printf("%-52s  %5.2fx  (goal <= %.1fx: %s)\n", what, ratio, goal, ratio <= goal ? "met" : "missed");
}

} // namespace

int main(int argc, char** argv)
{
    // The rounds of the programs compared run interleaved in random order, unless asked otherwise: run one
    // after another, a change in the machine's load during the run (other work starting or ending) weighs on
    // whichever came last and skews the ratios between them.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::string_view(argument).starts_with("--benchmark_enable_random_interleaving");
        }))
        arguments.insert(arguments.begin() + 1, interleaving.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto found = [&reporter](const char* name) {
        const auto it = reporter.medians.find(name);
        return it == reporter.medians.end() ? MedianReporter::Median{} : it->second;
    };
    for (const char* backend : {"chosen", "software", "opengl"}) {
        const std::string suffix = std::string("/") + backend;
        const auto bare = found(("BM_FirstFrameBareWindow" + suffix).c_str());
        const auto controls = found(("BM_FirstFrameControlsMenuBar" + suffix).c_str());
        const auto demo = found(("BM_FirstFrameDemoShell" + suffix).c_str());
        if (demo.milliseconds <= 0)
            continue;
        std::printf("\nDemo start against the bare windows, backend %s (medians):\n", backend);
        printRatio("first frame / bare Qt Quick window", demo.milliseconds, bare.milliseconds, 1.0);
        printRatio("first frame / bare Controls window with menu bar", demo.milliseconds, controls.milliseconds, 1.2);
        printRatio("mapped window / bare Qt Quick window", demo.mappedMs, bare.mappedMs, 2.0);
        printRatio("mapped window / bare Controls window with menu bar", demo.mappedMs, controls.mappedMs, 1.2);
        printRatio("peak memory / bare Qt Quick window", demo.peakMiB, bare.peakMiB, 2.0);
        if (const auto warm = found(("BM_FirstFrameDemoShellWarmCache" + suffix).c_str()); warm.milliseconds > 0) {
            printRatio("later start's first frame / bare Qt Quick window", warm.milliseconds, bare.milliseconds, 1.0);
            std::printf("%-52s  %.0f ms\n", "later start's mapped window without a picture", warm.blankMs);
        }
        std::printf("%-52s  %.0f ms (bare Qt Quick %.0f, Controls with menu bar %.0f)\n",
                    "mapped window without a picture", demo.blankMs, bare.blankMs, controls.blankMs);
        std::printf("%-52s  %.0f (bare Qt Quick %.0f, Controls with menu bar %.0f)\n",
                    "shared libraries at first frame", demo.libraries, bare.libraries, controls.libraries);
    }

    const std::string opening = "BM_OpenModuleAfterStart/";
    if (std::none_of(reporter.medians.begin(), reporter.medians.end(),
                     [&opening](const auto& entry) { return entry.first.starts_with(opening); }))
        return 0;
    std::printf("\nOpening a module after the start, GUI thread (medians, goal <= 100 ms):\n");
    for (const auto& [name, median] : reporter.medians) {
        if (name.starts_with(opening))
            std::printf("  %-12s %7.1f ms  %s  (peak %.0f MiB)\n", name.substr(opening.size()).c_str(),
                        median.milliseconds, median.milliseconds <= 100 ? "met" : "missed", median.peakMiB);
    }
    return 0;
}
