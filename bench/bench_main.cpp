#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/fp_mode.h"

namespace {

bool unset(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr || *v == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  // The GUI benchmarks draw offscreen on a machine without a display, so that every benchmark runs
  // to the end (a platform plugin that cannot connect aborts the program, and its JSON output).
  if (unset("QT_QPA_PLATFORM") && unset("DISPLAY") && unset("WAYLAND_DISPLAY")) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  borvane::engine::set_flush_to_zero();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
