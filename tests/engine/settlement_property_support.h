/*
 * Generates random but reproducible settlement inputs from one seeded 64-bit Mersenne Twister.
 * project() draws the analysis options, an optional free null layer, one to four solid layers via
 * random_layer and a circular pile whose toe stays within the profile. design_load then scales the
 * load from a computed ultimate capacity. Every helper draws from the same engine, so changing the
 * order or number of draws changes every later project for the same seed.
 */
#pragma once

// Random projects for the settlement property tests: profiles that pass the layer-profile check,
// every layer model, both load directions, free lengths, and design loads from nearly 0 to above
// the ultimate capacity.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "model/codes.h"
#include "model/project.h"

namespace borvane::engine::test {

class SettlementProjectGenerator {
 public:
  // The same seed always yields the same sequence of projects.
  explicit SettlementProjectGenerator(std::uint64_t seed) : rng_(seed) {}

  // A new distribution is built for each call, drawing in [lo, hi) for doubles and [lo, hi] for
  // integers.
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }

  // A project with a random profile and pile; the design load is set by the caller.
  model::Project project(std::int32_t method) {
    model::Project p;
    model::AnalysisOptions& o = p.options;
    // One project in five gets up to 300 elements, the rest 1 to 60.
    o.element_count = chance(0.2) ? integer(1, 300) : integer(1, 60);
    o.socket_method = method;
    o.fleming_ms = uniform(0.001, 0.01);
    o.fleming_ke = uniform(0.3, 0.7);
    o.rock_mass_default = chance(0.5) ? 1 : 0;
    if (chance(0.75)) {  // the usual interface strengths
      o.interface_cohesion = uniform(10.0, 300.0);
      o.interface_friction = uniform(20.0, 40.0);
      o.interface_dilation = uniform(0.5, 10.0);
    } else {  // anywhere in the options dialog's ranges (0 to 10000 kPa, 0 to 100 degrees)
      o.interface_cohesion = uniform(1.0, 10000.0);
      o.interface_friction = uniform(0.0, 100.0);
      o.interface_dilation = uniform(0.0, 100.0);
    }
    o.toe_plugged = 1;
    o.inner_wall_factor = 1.0;

    model::LayerTable& l = p.layers;
    int i = 0;
    // submerged only ever turns on, so water states go from 0 to 1 down the profile and never back
    // to 0. That keeps the profile clear of rule 25.
    bool submerged = chance(0.5);
    double depth = 0.0;
    // A water free layer forces every layer below it to be submerged. Its slot 1 is 10, while air
    // gets 0.
    if (chance(0.3)) {  // a free length above the rock: air or water
      const bool water = chance(0.5);
      l.layer_type[i] = model::LayerType::kNull;
      l.model_code[i] = water ? model::LayerModelCode::kNullWater : model::LayerModelCode::kNullAir;
      l.water_state[i] = water ? 1 : 0;
      submerged = submerged || water;
      l.thickness[i] = uniform(0.5, 3.0);
      l.params[i] = {water ? 10.0 : 0.0, 0, 0, 0, 0, 0, 0, 0};
      l.fs_max[i] = 1000.0;
      l.fb_max[i] = 90000.0;
      l.default_py_para[i] = 1;
      l.strength_input_type[i] = 1;
      depth += l.thickness[i];
      ++i;
    }
    // Solid layers follow the free layer, so layer_count ends between 1 and 5.
    const int solid = integer(1, 4);
    for (int s = 0; s < solid; ++s, ++i) {
      if (!submerged && chance(0.3)) submerged = true;
      random_layer(l, i, submerged);
      depth += l.thickness[i];
    }
    l.layer_count = i;

    model::PileData& pile = p.pile;
    const double d = uniform(0.3, 1.5);
    pile.installation_type = 2;
    pile.section_type = model::SectionType::kCircular;
    pile.section_dim = {d, 0.0, 0.0, 0.0};
    pile.diameter = d;
    const double free = l.layer_type[0] == model::LayerType::kNull ? l.thickness[0] : 0.0;
    // The toe lies between 30 % and 100 % of the way through the solid depth below the free
    // length. For example, free 2 m and depth 12 m with a draw of 0.5 give 7 m.
    pile.length = free + uniform(0.3, 1.0) * (depth - free);
    // Most piles get E from 2e7 to 4e7. One in five is log-uniform from 1e5 to about 3.2e8.
    pile.youngs_modulus = chance(0.8) ? uniform(2e7, 4e7) : std::pow(10.0, uniform(5.0, 8.5));
    pile.load_direction = chance(0.5) ? 1 : 2;
    pile.head_load = 1.0;
    return p;
  }

  // A design load from just above 0 to 1.3 times the ultimate capacity q_ult (log-uniform below).
  double design_load(double q_ult) {
    // One load in five lies from 0.9 to 1.3 times q_ult. The rest use f = 10^u with u in [−6, 0),
    // so for q_ult 5000 and u = −3 the load is 5. The 1e-6 floor keeps the load positive when
    // q_ult is zero.
    const double f = chance(0.2) ? uniform(0.9, 1.3) : std::pow(10.0, uniform(-6.0, 0.0));
    return std::max(f * q_ult, 1e-6);
  }

 private:
  void random_layer(model::LayerTable& l, int i, bool submerged) {
    // 241 appears three times and 400 twice, so a rock code is drawn for 5 in 19 layers.
    static constexpr std::int32_t kCodes[] = {121, 123, 124, 131, 133, 134, 200, 300, 221,
                                              231, 232, 233, 250, 350, 241, 241, 241, 400, 400};
    const std::int32_t code = kCodes[integer(0, static_cast<int>(std::size(kCodes)) - 1)];
    // Codes outside this sand list and the rock pair are cohesive, and take the cohesive-or-rock
    // layer type like the rock codes.
    const bool sand = code == 131 || code == 133 || code == 134 || code == 300 || code == 231 ||
                      code == 232 || code == 233 || code == 350;
    const bool rock = code == 241 || code == 400;
    l.model_code[i] = code;
    l.layer_type[i] = sand ? model::LayerType::kGranular : model::LayerType::kCohesiveOrRock;
    l.water_state[i] = submerged ? 1 : 0;
    l.thickness[i] = uniform(2.0, 12.0);
    l.strength_input_type[i] = 1;
    l.fs_max[i] = chance(0.2) ? uniform(50.0, 400.0) : 1000.0;
    l.fb_max[i] = 90000.0;
    l.default_py_para[i] = chance(0.7) ? 1 : 0;
    auto& s = l.params[i];
    s = {uniform(18.0, 25.0), 0, 0, 0, 0, 0, 0, 0};
    if (rock) {
      // For general rock, slot 6 is 215000 × sqrt(ucs). With ucs 4 this gives 430000.
      const double ucs = uniform(0.5, 20.0);
      s[1] = ucs;
      if (code == 241) {
        s[2] = uniform(0.1, 0.6);
        s[3] = 0.5;
        s[4] = uniform(1.0, 4.0);
        s[5] = 215000.0 * std::sqrt(ucs);
        s[6] = uniform(0.1, 0.3);
      } else {
        s[2] = uniform(50.0, 600.0);    // fs
        s[3] = uniform(500.0, 10000.0);  // fb
        s[4] = uniform(5e4, 5e5);        // Er-m
        s[5] = uniform(0.1, 0.3);        // Mu-m
      }
      // Slot 8 is nonzero for about 30 % of rock layers.
      s[7] = chance(0.3) ? uniform(0.0, 0.2) : 0.0;
    } else if (sand) {
      s[1] = uniform(25.0, 42.0);
      // Slots 3 and 4 depend on the code: 134, 300 and 350 get their own ranges.
      s[2] = code == 134 ? uniform(25.0, 30.0) : (code == 300 || code == 350 ? uniform(20.0, 200.0)
                                                                              : uniform(0.3, 1.0));
      s[3] = code == 300 || code == 350 ? uniform(500.0, 5000.0) : uniform(10.0, 40.0);
    } else {
      s[1] = uniform(20.0, 200.0);
      // Codes 124, 200 and 250 get their own ranges in slots 3 to 5. The other clay codes keep
      // slots 4 and 5 at zero.
      s[2] = code == 124 ? uniform(1.0, 5.0) : (code == 200 || code == 250 ? uniform(20.0, 150.0)
                                                                            : uniform(0.3, 0.9));
      s[3] = code == 124 ? uniform(1.0, 3.0) : (code == 200 || code == 250 ? uniform(200.0, 2000.0)
                                                                            : 0.0);
      s[4] = code == 124 ? uniform(20.0, 30.0) : 0.0;
      s[7] = chance(0.3) ? uniform(0.0, 5.0) : 0.0;
    }
  }

  // The only state: shared by every draw and advanced by each call.
  std::mt19937_64 rng_;
};

}  // namespace borvane::engine::test
