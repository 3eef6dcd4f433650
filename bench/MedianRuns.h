#pragma once
// Google Benchmark set up for medians: 9 repetitions, aggregates only, unless the command line says
// otherwise (later flags win).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace iw::bench {

// Initializes the library; false when an argument is not one of its own.
inline bool initializeForMedians(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  std::string repetitions = "--benchmark_repetitions=9", aggregatesOnly = "--benchmark_report_aggregates_only=true";
  args.push_back(repetitions.data());
  args.push_back(aggregatesOnly.data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

}  // namespace iw::bench
