#include <benchmark/benchmark.h>

#include "engine/fp_mode.h"

int main(int argc, char** argv) {
  borvane::engine::set_flush_to_zero();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
