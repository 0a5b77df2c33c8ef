/*
 * Times four operations on one large project: encoding to the binary project file, decoding it,
 * comparing a project with its own encoded bytes, and reading the text twin back. Each benchmark
 * builds the project once, outside the timed loop. The decode, compare and text benchmarks first
 * produce their input untimed, and skip with an error if that step fails. Only encode and decode
 * report throughput, as iterations times the encoded size.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <span>
#include <string>

#include "model/new_project.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"

namespace {

using borvane::model::Project;
using borvane::model::Results;

// The largest project the file holds: 50 layers, 300 elements, all 301 nodes selected, and the
// results of a run with 500 head-curve points.
Project largest_project() {
  Project p;
  std::int32_t rs = 0;
  // Defaults come from a fixed clock, so the project built is the same on every run. rs receives
  // the results state the initialiser sets, which is then unused.
  borvane::model::init_new_project_defaults(p, rs, borvane::model::FixedClock({2026, 3, 5}));
  p.options.element_count = 300;
  p.layers.layer_count = 50;
  // Names run from "Layer 1" at i = 0 to "Layer 50" at i = 49.
  for (int i = 0; i < 50; ++i) p.layers.name[i] = "Layer " + std::to_string(i + 1);
  p.selected_tz_nodes.node_count = 301;
  // Node numbers are one-based: slot 0 holds node 1 and slot 300 holds node 301.
  for (int i = 0; i < 301; ++i) p.selected_tz_nodes.nodes[i] = i + 1;
  return p;
}

void BM_EncodeLargestProjectFile(benchmark::State& state) {
  const Project p = largest_project();
  auto r = std::make_unique<Results>();
  // Only the point count is set; the points keep their default values.
  r->head_curve.point_count = 500;
  std::string bytes;
  for (auto _ : state) {
    const bool ok = borvane::projectfile::encode_project_file(p, 1, *r, bytes).ok();
    // Both the status and the output buffer are marked as used, so the encode cannot be dropped as
    // dead code.
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(bytes.data());
  }
  // bytes holds the last encode, which is the same size every iteration, so this gives iterations
  // times one file's size.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_EncodeLargestProjectFile);

void BM_DecodeLargestProjectFile(benchmark::State& state) {
  Project p = largest_project();
  auto r = std::make_unique<Results>();
  r->head_curve.point_count = 500;
  std::string bytes;
  // One untimed encode supplies the bytes. The loop then decodes them again and again into the
  // same p and r, overwriting them each time.
  if (!borvane::projectfile::encode_project_file(p, 1, *r, bytes).ok()) {
    state.SkipWithError("the largest project does not encode");
    return;
  }
  // The span views the string's storage as unsigned bytes. bytes stays alive and unchanged for the
  // whole loop, so the view stays valid.
  const std::span<const unsigned char> span(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size());
  std::int32_t rs = 0;
  for (auto _ : state) {
    const bool ok = borvane::projectfile::decode_project_file(span, p, rs, *r).ok();
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(rs);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeLargestProjectFile);

void BM_CompareLargestProjectFile(benchmark::State& state) {
  const Project p = largest_project();
  auto r = std::make_unique<Results>();
  std::string bytes;
  // This encode passes -1 where the others pass 1, and it uses results with no head-curve points
  // set.
  if (!borvane::projectfile::encode_project_file(p, -1, *r, bytes).ok()) {
    state.SkipWithError("the largest project does not encode");
    return;
  }
  const std::span<const unsigned char> span(reinterpret_cast<const unsigned char*>(bytes.data()),
                                            bytes.size());
  // p is compared with the bytes encoded from p itself.
  for (auto _ : state) benchmark::DoNotOptimize(borvane::projectfile::compare_with_project_bytes(span, p));
}
BENCHMARK(BM_CompareLargestProjectFile);

void BM_ReadLargestTwin(benchmark::State& state) {
  Project p = largest_project();
  std::string text;
  // Formats once, untimed. Each iteration then parses the same text back into p; no throughput is
  // reported.
  if (!borvane::projectfile::format_project_text(p, text).ok()) {
    state.SkipWithError("the largest project does not format");
    return;
  }
  for (auto _ : state) {
    auto st = borvane::projectfile::parse_project_text(text, p);
    benchmark::DoNotOptimize(st.ok());
  }
}
BENCHMARK(BM_ReadLargestTwin);

}  // namespace
