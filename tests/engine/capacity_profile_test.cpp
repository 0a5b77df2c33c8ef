#include "engine/capacity_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/codes.h"

namespace borvane::engine {
namespace {

constexpr double kPi = 3.141592653589793;

// One general-rock layer: sigma_c 2.5 MPa, alpha 0.25, beta 0.5, Ncr 2.5.
model::LayerTable one_rock_layer(double thickness = 20.0) {
  model::LayerTable t;
  t.layer_count = 1;
  t.thickness[0] = thickness;
  t.layer_type[0] = model::LayerType::kCohesiveOrRock;
  t.water_state[0] = 1;
  t.model_code[0] = model::LayerModelCode::kGeneralRock;
  t.default_py_para[0] = 1;
  t.params[0] = {24.0, 2.5, 0.25, 0.5, 2.5, 339945.0, 0.2, 0.0};
  t.fs_max[0] = 1000.0;
  t.fb_max[0] = 90000.0;
  return t;
}

Section circle(double d) { return Section{model::SectionType::kCircular, {d, 0.0, 0.0, 0.0}}; }

TEST(NodeResistances, UniformRockLayer) {
  const auto layers = one_rock_layer();
  NodeResistances r;
  ASSERT_EQ(compute_node_resistances(10, circle(0.6), 10.0, layers, r), 0);
  EXPECT_EQ(r.node_count, 11);
  const double f = 0.25 * 1000.0 * std::sqrt(2.5);  // 395.28 kPa
  const double p = 0.6 * kPi;
  for (int j = 0; j < 11; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(r.unit_shaft_resistance[j], f, 1e-9);
    EXPECT_NEAR(r.nodes[j].tributary_length, (j == 0 || j == 10) ? 0.5 : 1.0, 1e-15);
    EXPECT_NEAR(r.nodes[j].force, f * p * r.nodes[j].tributary_length, 1e-9);
    EXPECT_EQ(r.nodes[j].model_code, model::LayerModelCode::kGeneralRock);
    EXPECT_NEAR(r.nodes[j].effective_stress, 14.0 * j, 1e-12);
  }
  EXPECT_NEAR(r.toe_unit_end_bearing, 6250.0, 1e-9);
  EXPECT_NEAR(r.gross_area, 0.09 * kPi, 1e-15);
  EXPECT_NEAR(r.perimeter, p, 1e-15);
}

}  // namespace
}  // namespace borvane::engine
