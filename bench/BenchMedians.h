// Runs a bench program's benchmarks with repetitions and keeps the median of
// each one's repetitions, so its verdicts are printed from medians (Google
// Benchmark's aggregates), not from whichever repetition came last.
// Unless the command line says otherwise: 9 repetitions, aggregates only, the
// repetitions of different benchmarks interleaved in random order (so a
// change of the machine's load is shared among them).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchmedians {

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" || run.error_occurred) continue;
            const std::string& args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            _seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& counter : run.counters) _counters[name + ":" + counter.first] = counter.second.value;
        }
    }
    // Median real time per iteration of `name` ("BM_Fill/300"), 0 when it did not run.
    double seconds(const std::string& name) const {
        auto it = _seconds.find(name);
        return it == _seconds.end() ? 0.0 : it->second;
    }
    double micros(const std::string& name) const { return seconds(name) * 1e6; }
    // Median of a user counter of `name`, 0 when absent.
    double counter(const std::string& name, const std::string& counter) const {
        auto it = _counters.find(name + ":" + counter);
        return it == _counters.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> _seconds;
    std::map<std::string, double> _counters;
};

// Initializes the library with the default repetitions and runs every
// benchmark through `reporter`; false on an unknown argument.
inline bool run(int argc, char** argv, Reporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
        return false;
    };
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!given("--benchmark_repetitions")) args.push_back(repetitions);
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates_only"))
        args.push_back(aggregates);
    if (!given("--benchmark_enable_random_interleaving")) args.push_back(interleaved);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// The median of a set of timings (0 when empty).
inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Bodies timed in the same rounds, one right after the other, so a change of
// the machine's load hits them alike. Construct with one name per body and call
// `run` in a benchmark's loop with the bodies in that order; the iteration time
// (manual time) is the first body's. `publish` sets the counters "<name>_us"
// (each body's median) and, for every pair asked for, "<a>_per_<b>": the
// median of the per-round ratios.
class Rounds {
public:
    explicit Rounds(std::vector<std::string> names) : _names(std::move(names)), _seconds(_names.size()) {}

    template <typename... Bodies>
    void run(benchmark::State& state, Bodies&&... bodies) {
        static_assert(sizeof...(Bodies) > 0, "at least one body");
        size_t i = 0;
        auto time = [&](auto& body) {
            const auto start = std::chrono::steady_clock::now();
            body();
            const auto end = std::chrono::steady_clock::now();
            if (i < _seconds.size()) _seconds[i].push_back(std::chrono::duration<double>(end - start).count());
            ++i;
        };
        (time(bodies), ...);
        state.SetIterationTime(_seconds.empty() || _seconds[0].empty() ? 0.0 : _seconds[0].back());
    }

    void publish(benchmark::State& state, std::initializer_list<std::pair<size_t, size_t>> ratios = {}) const {
        for (size_t i = 0; i < _names.size(); ++i) state.counters[_names[i] + "_us"] = median(_seconds[i]) * 1e6;
        for (const auto& [a, b] : ratios) {
            if (a >= _names.size() || b >= _names.size()) continue;
            std::vector<double> perRound;
            for (size_t r = 0; r < _seconds[a].size() && r < _seconds[b].size(); ++r)
                if (_seconds[b][r] > 0) perRound.push_back(_seconds[a][r] / _seconds[b][r]);
            state.counters[_names[a] + "_per_" + _names[b]] = median(perRound);
        }
    }

private:
    std::vector<std::string> _names;
    std::vector<std::vector<double>> _seconds;
};

// "met", "MISSED", or "not measured" when either figure is missing.
inline const char* verdict(bool measured, bool met) { return !measured ? "not measured" : met ? "met" : "MISSED"; }

// One line: a figure (0 when not measured) against its target, e.g. "< 10 ms".
inline void printFigure(const char* what, double value, const char* unit, const char* target, bool met) {
    std::printf("  %-52s %7.2f %-2s   target %s: %s\n", what, value, unit, target, verdict(value > 0, met));
}

// One line: a ratio of two medians against a ceiling.
inline void printRatio(const char* what, double numerator, double denominator, double ceiling) {
    const bool measured = numerator > 0 && denominator > 0;
    const double ratio = measured ? numerator / denominator : 0.0;
    std::printf("  %-52s %7.2f x   target <= %gx: %s\n", what, ratio, ceiling, verdict(measured, ratio <= ceiling));
}

// A benchmark whose median must stay below a number of milliseconds.
struct MillisTarget {
    const char* benchmark;
    const char* what;
    double below;
};

// The whole main of a program whose verdicts are each a time below a target:
// runs the benchmarks, then prints the title and one line per target.
inline int runWithMillisTargets(int argc, char** argv, const char* title, std::initializer_list<MillisTarget> targets) {
    Reporter medians;
    if (!run(argc, argv, medians)) return 1;
    std::printf("\n%s (medians)\n", title);
    for (const MillisTarget& target : targets) {
        const double millis = medians.seconds(target.benchmark) * 1e3;
        char text[32];
        std::snprintf(text, sizeof text, "< %g ms", target.below);
        printFigure(target.what, millis, "ms", text, millis < target.below);
    }
    return 0;
}

}  // namespace benchmedians
