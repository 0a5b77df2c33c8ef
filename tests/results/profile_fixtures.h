#pragma once

// Fixtures of the profile picture tests: the default project and a capacity profile with curves.

#include <memory>

#include "model/new_project.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::results::fixtures {

inline model::Project default_project() {
  model::Project p;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(p, results_state, model::FixedClock({2026, 3, 5}));
  return p;
}

inline model::DisplayFlags all_flags() {
  model::DisplayFlags f;
  f.set_all(1);
  return f;
}

// Ultimate resistances of a 10 m pile in 100 elements: shaft 100 kN/m over the first 5 m and 250 kN/m
// below; end bearing 160 kN/m down to 5 m, then 1500 kN plus 100 kN/m. At the toe 1750 + 2000 = 3750 kN.
inline std::unique_ptr<model::Results> curve_results(double length = 10.0, int elements = 100) {
  auto r = std::make_unique<model::Results>();
  r->capacity.analysed_pile_length = length;
  for (int j = 1; j <= elements + 1; ++j) {
    const double z = (j - 1) * length / elements;
    r->capacity.total_shaft_resistance[j - 1] = z < 5.0 ? 100.0 * z : 500.0 + 250.0 * (z - 5.0);
    r->capacity.end_bearing_resistance[j - 1] = z < 5.0 ? 160.0 * z : 1500.0 + 100.0 * (z - 5.0);
  }
  return r;
}

}  // namespace borvane::results::fixtures
