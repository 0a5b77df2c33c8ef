// Writing and reading the text twin's parameter lines: eight ES24.14 fields per layer, 50 layers.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "format/field_input.h"
#include "format/field_output.h"

namespace {

using namespace borvane::format;
using namespace borvane::format::literals;

// Fifty layers of eight fields give 400 real numbers per iteration, the count behind
// SetItemsProcessed in both benchmarks.
constexpr int kLayers = 50;

std::vector<std::array<double, 8>> layer_parameters() {
  std::vector<std::array<double, 8>> params(kLayers);
  for (int i = 0; i < kLayers; ++i)
    params[static_cast<std::size_t>(i)] = {18.5 + i, 2.5e4 * (i + 1), 0.3, -1.25e-3 * i, 3.5e7, 0.0, 41.0, 1.0 / (i + 3)};
  return params;
}

void BM_WriteParameterLines(benchmark::State& state) {
  const auto params = layer_parameters();
  constexpr EditDescriptor es = "(ES24.14)"_ed;
  for (auto _ : state) {
    std::string text;
    // 50 * (8 * 24 + 1) = 9650 characters: eight 24-wide fields plus a newline per layer. This
    // capacity is enough only if each field is exactly 24 characters.
    text.reserve(kLayers * (8 * 24 + 1));
    for (const auto& layer : params) {
      for (double v : layer) text += format_real(v, es);
      text += '\n';
    }
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * kLayers * 8);
}
BENCHMARK(BM_WriteParameterLines);

void BM_ReadParameterLines(benchmark::State& state) {
  constexpr EditDescriptor es = "(ES24.14)"_ed;
  std::vector<std::string> lines;
  // The lines are built before timing from format_real's own output, with no newline, so the
  // reader parses exactly what the writer produces.
  for (const auto& layer : layer_parameters()) {
    std::string line;
    for (double v : layer) line += format_real(v, es);
    lines.push_back(line);
  }
  // One output array is reused for every line; each read overwrites all eight values.
  std::array<double, 8> out{};
  for (auto _ : state) {
    for (const auto& line : lines) benchmark::DoNotOptimize(read_reals(line, es, out));
  }
  state.SetItemsProcessed(state.iterations() * kLayers * 8);
}
BENCHMARK(BM_ReadParameterLines);

}  // namespace
