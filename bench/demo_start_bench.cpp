// Start to the first drawn frame in demo mode, beside a bare Qt Quick window started the same way: each
// iteration starts bench_demo_start_probe as a new process (with or without "--seeded", in a fresh data
// folder) and waits until it has drawn its first frame and quit. Reported per start: the time and the peak
// memory (the child's maximum resident set). Goal: both within 2x of the bare window.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string probePath()
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_demo_start_probe").string();
}

void runProbe(benchmark::State& state, const char* argument)
{
    char folder[] = "/tmp/yorvane-demo-start-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string probe = probePath();
    double peakKiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setenv("XDG_DATA_HOME", folder, 1);
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            execl(probe.c_str(), probe.c_str(), argument, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        struct rusage usage {};
        wait4(child, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peakKiB = std::max(peakKiB, double(usage.ru_maxrss));
    }
    state.counters["peak_MiB"] = peakKiB / 1024.0;
    std::filesystem::remove_all(folder);
}

void BM_FirstFrameBareWindow(benchmark::State& state)
{
    runProbe(state, nullptr);
}
BENCHMARK(BM_FirstFrameBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstFrameDemoShell(benchmark::State& state)
{
    runProbe(state, "--seeded");
}
BENCHMARK(BM_FirstFrameDemoShell)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The two halves of a demo start: the seeding before a bare window, and the root view without the seeding.
void BM_FirstFrameSeedingOnly(benchmark::State& state)
{
    runProbe(state, "--seed-only");
}
BENCHMARK(BM_FirstFrameSeedingOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstFrameShellOnly(benchmark::State& state)
{
    runProbe(state, "--shell-only");
}
BENCHMARK(BM_FirstFrameShellOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
