// Start to the first drawn frame in demo mode, beside a bare Qt Quick window started the same way: each
// iteration starts a new process in fresh data, configuration and runtime folders and times it from the start
// to the moment it says on its standard output that it has drawn its first frame; it quits then. The process
// is the application itself ("yorvane --marketing-demo --first-frame-exit": the demo workspace cleared and
// seeded, the account built, the shell shown) or bench_demo_start_probe (a bare window, or the seeding alone
// before it). Reported per start: the time and the peak memory (the child's maximum resident set). Goal:
// both within 2x of the bare window.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// What the started program prints once its first frame is drawn.
const std::string kFirstFrame = "first frame";

// The first line of what the program writes to `fd`; what came before the end when it wrote no full line.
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

void runProgram(benchmark::State& state, const std::string& program, const char* first, const char* second)
{
    double peakKiB = 0;
    for (auto _ : state) {
        // A first start: nothing of an earlier one is found.
        char folder[] = "/tmp/yorvane-demo-start-XXXXXX";
        int said[2];
        if (!mkdtemp(folder) || pipe(said) != 0) {
            state.SkipWithError("no temporary folder or pipe");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            dup2(said[1], STDOUT_FILENO);
            close(said[0]);
            close(said[1]);
            // Its own runtime folder too: the application is single-instance per runtime folder.
            setenv("XDG_DATA_HOME", folder, 1);
            setenv("XDG_CONFIG_HOME", folder, 1);
            setenv("XDG_RUNTIME_DIR", folder, 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            execl(program.c_str(), program.c_str(), first, second, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(said[1]);
        // Its tearing down is no part of the start.
        const bool drawn = readLine(said[0]) == kFirstFrame;
        const auto end = std::chrono::steady_clock::now();
        close(said[0]);
        int status = 0;
        struct rusage usage {};
        wait4(child, &status, 0, &usage);
        std::filesystem::remove_all(folder);
        if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the started program failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peakKiB = std::max(peakKiB, double(usage.ru_maxrss));
    }
    state.counters["peak_MiB"] = peakKiB / 1024.0;
}

void runProbe(benchmark::State& state, const char* argument)
{
    runProgram(state, (buildFolder() / "bench" / "bench_demo_start_probe").string(), argument, nullptr);
}

void BM_FirstFrameBareWindow(benchmark::State& state)
{
    runProbe(state, nullptr);
}
BENCHMARK(BM_FirstFrameBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstFrameDemoShell(benchmark::State& state)
{
    runProgram(state, (buildFolder() / "src" / "app" / "yorvane").string(), "--marketing-demo",
               "--first-frame-exit");
}
BENCHMARK(BM_FirstFrameDemoShell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The seeding alone, before a bare window.
void BM_FirstFrameSeedingOnly(benchmark::State& state)
{
    runProbe(state, "--seed-only");
}
BENCHMARK(BM_FirstFrameSeedingOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
