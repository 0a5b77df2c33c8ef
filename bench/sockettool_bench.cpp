// Speed of the lateral rock-socket tool's analysis: one whole analysis per iteration, as Analyze runs
// it (no trace).
#include <benchmark/benchmark.h>

#include "sockettool/socket_tool_analysis.h"

namespace {

using namespace borvane::sockettool;

// Cases 1 to 4 with the inputs the dialog opens with.
void BM_SocketToolOpeningInputs(benchmark::State& state) {
  const int iset = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SocketToolAnalysis a = analyse_socket_tool(kSocketToolOpeningInputs, iset);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_SocketToolOpeningInputs)->DenseRange(1, 4)->ArgName("case");

// The expensive one: the critical-dip scan with 2 m of overburden on rock sloping at 10 degrees, where
// every trial length scans 120 dips with the full wedge formula (3 x 120 wedge forces per step).
void BM_SocketToolCriticalDipWithOverburden(benchmark::State& state) {
  SocketToolInputs in = kSocketToolOpeningInputs;
  in.ds = 2.0;
  in.beta = 10.0;
  for (auto _ : state) {
    SocketToolAnalysis a = analyse_socket_tool(in, kCaseCriticalDip);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_SocketToolCriticalDipWithOverburden);

}  // namespace
