#pragma once

// What a benchmark program says after its table: each measured path over its baseline of the same run, size
// by size, against the goal, whether each benchmark's time grows linearly with its size, and how much chosen
// paths grow between two sizes against a goal.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace yorvane::bench {

// The console's table, with the time of every run kept by benchmark and size (its first argument).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Seconds per iteration: the median of the repetitions where a benchmark repeats (the library reports it
    // after them, so it replaces theirs), else its one run.
    std::map<std::string, std::map<long long, double>> seconds;
    // The user counters of that same run, by name.
    std::map<std::string, std::map<long long, std::map<std::string, double>>> counters;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median) || run.run_name.args.empty())
                continue;
            const long long size = std::stoll(run.run_name.args.substr(0, run.run_name.args.find('/')));
            const std::string& name = run.run_name.function_name;
            seconds[name][size] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            std::map<std::string, double>& kept = counters[name][size];
            kept.clear();
            for (const auto& [counter, value] : run.counters)
                kept[counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // `measured` against `baseline` at every size both ran: the baseline's time over the measured one (the
    // measured rate as a share of the baseline's) when `asRate`, else the measured time over the baseline's;
    // judged against `goal` when there is one (above zero).
    void printRatio(const std::string& measured, const std::string& baseline, double goal, bool asRate) const
    {
        const auto m = seconds.find(measured);
        const auto b = seconds.find(baseline);
        if (m == seconds.end() || b == seconds.end())
            return;
        std::printf("\n%s against %s", measured.c_str(), baseline.c_str());
        if (goal > 0)
            std::printf(" (goal: %s %.2fx)", asRate ? ">=" : "<=", goal);
        std::printf("\n");
        for (const auto& [size, time] : m->second) {
            const auto base = b->second.find(size);
            if (base == b->second.end() || time <= 0 || base->second <= 0)
                continue;
            const double ratio = asRate ? base->second / time : time / base->second;
            const bool met = asRate ? ratio >= goal : ratio <= goal;
            std::printf("  %8lld  %6.2fx  %s\n", size, ratio, goal <= 0 ? "" : met ? "met" : "missed");
        }
    }

    // A ratio `measured` worked out itself and keeps as its counter `counter`, at every size, judged against
    // `goal`; `against` names what it is a ratio to.
    void printCounterRatio(const std::string& measured, const std::string& counter, const std::string& against,
                           double goal) const
    {
        const auto m = counters.find(measured);
        if (m == counters.end())
            return;
        std::printf("\n%s against %s (goal: <= %.2fx)\n", measured.c_str(), against.c_str(), goal);
        for (const auto& [size, values] : m->second) {
            const auto ratio = values.find(counter);
            if (ratio == values.end() || ratio->second <= 0)
                continue;
            std::printf("  %8lld  %6.2fx  %s\n", size, ratio->second, ratio->second <= goal ? "met" : "missed");
        }
    }

    // How much each of `measured` grows from size `from` to size `to`, judged against `goal`, beside its
    // `baseline`'s growth in the same run, which says how much of it the data's own growth explains.
    void printGrowthBetween(long long from, long long to, double goal, const std::string& baseline,
                            const std::vector<std::string>& measured) const
    {
        const auto growthOf = [&](const std::string& name) {
            const auto found = seconds.find(name);
            if (found == seconds.end() || !found->second.contains(from) || !found->second.contains(to)
                || found->second.at(from) <= 0)
                return -1.0;
            return found->second.at(to) / found->second.at(from);
        };
        std::printf("\nGrowth from size %lld to %lld (goal: <= %.2fx):\n", from, to, goal);
        if (const double growth = growthOf(baseline); growth > 0)
            std::printf("  %-32s %6.2fx  the baseline\n", baseline.c_str(), growth);
        for (const std::string& name : measured) {
            if (const double growth = growthOf(name); growth > 0)
                std::printf("  %-32s %6.2fx  %s\n", name.c_str(), growth, growth <= goal ? "met" : "missed");
        }
    }

    // Linear growth: from the smallest to the largest size, the time per unit of size rises by at most half.
    void printGrowth() const
    {
        std::printf("\nGrowth from the smallest to the largest size (time per unit; linear when <= 1.5x):\n");
        for (const auto& [name, bySize] : seconds) {
            if (bySize.size() < 2)
                continue;
            const auto& [small, smallTime] = *bySize.begin();
            const auto& [large, largeTime] = *bySize.rbegin();
            if (small <= 0 || smallTime <= 0)
                continue;
            const double growth = (largeTime / double(large)) / (smallTime / double(small));
            std::printf("  %-32s %lld -> %lld: %.2fx  %s\n", name.c_str(), small, large, growth,
                        growth <= 1.5 ? "linear" : "faster than linear");
        }
    }
};

} // namespace yorvane::bench
