#pragma once
// Runs the registered benchmarks with the usual table and keeps each benchmark's best time per
// iteration (over its repetitions: the machine may be shared, and the best run is the one least
// disturbed) and its counters, so main can print the headline `FIGURE name value unit` lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Result {
  double seconds = 0.0;  // real time per iteration
  double cpuSeconds = 0.0;
  std::map<std::string, double> counters;
};

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // No colour codes, so the FIGURE lines after the table start their lines.
  FigureReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      const double iterations = static_cast<double>(run.iterations);
      const double seconds = run.real_accumulated_time / iterations;
      // Keyed without the repetition suffix, with arguments: "BM_MixBuffer/8".
      const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      auto [it, added] = results.try_emplace(name);
      if (!added && seconds >= it->second.seconds) continue;
      it->second.seconds = seconds;
      it->second.cpuSeconds = run.cpu_accumulated_time / iterations;
      for (const auto& [key, counter] : run.counters) it->second.counters[key] = counter.value;
    }
  }

  const Result* Find(const std::string& name) const {
    const auto it = results.find(name);
    return it == results.end() ? nullptr : &it->second;
  }

  std::map<std::string, Result> results;
};

// HH_BENCH_ONCE=1 (scripts/bench --once, as CI runs them): each benchmark makes one short pass,
// which shows it still runs; the figures it then prints mean nothing.
inline bool Once() {
  const char* once = std::getenv("HH_BENCH_ONCE");
  return once != nullptr && *once != '\0' && *once != '0';
}
// `full` rounds, runs or frames, or one of them in a pass made once.
inline int Times(int full) { return Once() ? 1 : full; }

inline void RunAll(int argc, char** argv, FigureReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  static char shortest[] = "--benchmark_min_time=0.000001";
  if (Once()) args.push_back(shortest);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&argc, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : 0.5 * (values[mid - 1] + values[mid]);
}

inline void PrintFigure(const char* name, double value, const char* unit, int decimals = 2) {
  std::printf("FIGURE %s %.*f %s\n", name, decimals, value, unit);
}

}  // namespace bench
