// Drawing the profile picture into a bitmap of the profile bitmap's size (800 x 481 dialog units) for a
// project of 300 elements, without and with the resistance curves.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "model/results.h"
#include "model/profile_normalisation.h"
#include "results/profile_picture.h"

namespace {

using namespace borvane;

constexpr int kWidth = 1200;   // 800 du at 1.5 px
constexpr int kHeight = 782;   // 481 du at 1.625 px

struct Setup {
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
  model::DisplayFlags flags;
  kit::Target target;

  Setup() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    kit::init(kit::Mode::test);
    std::int32_t state = 0;
    model::init_new_project_defaults(project, state, model::FixedClock({2026, 1, 1}));
    project.options.element_count = 300;
    // Every display flag is switched on before normalisation, so the normalised project and the
    // drawing include every displayed item.
    flags.set_all(1);
    // Normalisation runs after element_count is set to 300, so the profile is drawn for the
    // 300-element project.
    model::normalise_for_profile(project, flags);
    results->capacity.analysed_pile_length = project.pile.length;
    // Nodes 1 to 301 span z from 0 to the pile length. Only the with-capacity benchmark reads
    // these two curves.
    for (int j = 1; j <= 301; ++j) {
      const double z = (j - 1) * project.pile.length / 300.0;
      results->capacity.total_shaft_resistance[j - 1] = 180.0 * z;
      results->capacity.end_bearing_resistance[j - 1] = 900.0 + 60.0 * z;
    }
    // The bitmap has the size from kWidth and kHeight. It is created once and redrawn on every
    // iteration of both benchmarks.
    target = kit::Target::bitmap(kit::create_bitmap(kWidth, kHeight));
  }
};

void BM_DrawProfile(benchmark::State& st) {
  Setup s;
  for (auto _ : st) results::draw_profile(s.project, s.flags, 1, s.target);
}
BENCHMARK(BM_DrawProfile)->Unit(benchmark::kMillisecond);

void BM_DrawProfileWithCapacity(benchmark::State& st) {
  Setup s;
  for (auto _ : st) results::draw_profile_with_capacity(s.project, *s.results, s.flags, 1, s.target);
}
BENCHMARK(BM_DrawProfileWithCapacity)->Unit(benchmark::kMillisecond);

}  // namespace
