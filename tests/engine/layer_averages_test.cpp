#include "engine/layer_averages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace borvane::engine {
namespace {

using testing::LayerSpec;
using testing::table_of;
namespace mc = model::LayerModelCode;

LayerSpec rock(double thickness, double ucs, double increment, double modulus, double poisson) {
  LayerSpec s;
  s.thickness = thickness;
  s.params = {24.0, ucs, 0.25, 0.5, 2.5, modulus, poisson, increment};
  return s;
}

LayerSpec null_layer(double thickness) {
  LayerSpec s;
  s.thickness = thickness;
  s.layer_type = model::LayerType::kNull;
  s.model_code = mc::kNullWater;
  s.params = {10.0, 99.0, 0, 0, 99.0, 99.0, 99.0, 99.0};
  return s;
}

LayerSpec api_clay(double thickness, double su, double modulus, double poisson) {
  LayerSpec s;
  s.thickness = thickness;
  s.model_code = mc::kApiClay;
  s.params = {18.0, su, 0.5, 0, modulus, poisson, 7.0, 0.0};
  return s;
}

TEST(LayerAverages, Cases) {
  const double e1 = 3e5, e2 = 5e5;
  struct Row {
    const char* name;
    model::LayerTable layers;
    double z;
    double strength, modulus, poisson, modulus_at, poisson_at;
  } rows[] = {
      {"one layer, inside", table_of({rock(10, 2.5, 0, e1, 0.2)}), 4.0, 2.5, e1, 0.2, e1, 0.2},
      // 0.1 MPa/m over 10 m: mean 2.5 + 0.5.
      {"increment", table_of({rock(10, 2.5, 0.1, e1, 0.2)}), 10.0, 3.0, e1, 0.2, e1, 0.2},
      // z = 15, the profile bottom: both with their whole thickness: (5 x 2 + 10 x 4) / 15.
      {"two layers at bottom", table_of({rock(5, 2, 0, e1, 0.2), rock(10, 4, 0, e2, 0.3)}), 15.0,
       50.0 / 15.0, (5 * e1 + 10 * e2) / 15.0, (5 * 0.2 + 10 * 0.3) / 15.0, e2, 0.3},
      // z = 20: the second layer counts with 15 m: (10 + 60) / 20.
      {"two layers below", table_of({rock(5, 2, 0, e1, 0.2), rock(10, 4, 0, e2, 0.3)}), 20.0,
       70.0 / 20.0, (5 * e1 + 15 * e2) / 20.0, (5 * 0.2 + 15 * 0.3) / 20.0, e2, 0.3},
      // z on the boundary: the lower layer contains it with no length; its pair is the one at z.
      {"on a boundary", table_of({rock(5, 2, 0, e1, 0.2), rock(10, 4, 0, e2, 0.3)}), 5.0, 2.0, e1,
       0.2, e2, 0.3},
      // A null layer on top does not dilute.
      {"null on top", table_of({null_layer(3), rock(10, 2.5, 0, e1, 0.2)}), 8.0, 2.5, e1, 0.2, e1,
       0.2},
      // A null last layer: the values at depth stay those of the rock above.
      {"null below", table_of({rock(10, 2.5, 0, e1, 0.2), null_layer(3)}), 12.0, 2.5, e1, 0.2, e1,
       0.2},
      // A soil layer counts as if it were rock: its strength (su in kPa here) and slots 5 and 6
      // enter the averages. 4 m of clay (100, 2e4, 0.35) over rock, z = 8:
      // (4 x 100 + 4 x 2.5) / 8 = 51.25.
      {"soil averaged as rock", table_of({api_clay(4, 100, 2e4, 0.35), rock(10, 2.5, 0, e1, 0.2)}),
       8.0, 51.25, (4 * 2e4 + 4 * e1) / 8.0, (4 * 0.35 + 4 * 0.2) / 8.0, e1, 0.2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const LayerAverages a = average_layer_properties(row.z, row.layers);
    EXPECT_TRUE(a.valid);
    EXPECT_NEAR(a.average_strength, row.strength, 1e-12);
    EXPECT_NEAR(a.average_modulus, row.modulus, 1e-6);
    EXPECT_NEAR(a.average_poisson, row.poisson, 1e-12);
    EXPECT_EQ(a.modulus_at_depth, row.modulus_at);
    EXPECT_EQ(a.poisson_at_depth, row.poisson_at);
  }
}

TEST(LayerAverages, StiffnessSlotsByModel) {
  // User rock (400) keeps Er-m and Mu-m in slots 5 and 6.
  LayerSpec s = rock(10, 2.0, 0, 0, 0);
  s.model_code = mc::kUserRock;
  s.params = {24, 2.0, 500, 7500, 4e5, 0.3, 0.45, 0};
  const LayerAverages a = average_layer_properties(5.0, table_of({s}));
  EXPECT_EQ(a.average_modulus, 4e5);
  EXPECT_EQ(a.average_poisson, 0.3);
  EXPECT_EQ(a.modulus_at_depth, 4e5);
}

TEST(LayerAverages, NoRockAboveTheDepthIsNotValid) {
  struct Row {
    const char* name;
    model::LayerTable layers;
    double z;
  } rows[] = {
      {"z = 0", table_of({rock(10, 2.5, 0, 3e5, 0.2)}), 0.0},
      {"only null layers", table_of({null_layer(3), null_layer(4)}), 5.0},
      {"null above z", table_of({null_layer(3), rock(10, 2.5, 0, 3e5, 0.2)}), 2.0},
      {"no layers", model::LayerTable{}, 5.0},
      {"z not a number", table_of({rock(10, 2.5, 0, 3e5, 0.2)}),
       std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const LayerAverages a = average_layer_properties(row.z, row.layers);
    EXPECT_FALSE(a.valid);
    EXPECT_EQ(a.average_strength, 0.0);
    EXPECT_EQ(a.average_modulus, 0.0);
    EXPECT_EQ(a.average_poisson, 0.0);
    EXPECT_EQ(a.modulus_at_depth, 0.0);
    EXPECT_EQ(a.poisson_at_depth, 0.0);
    const InterfaceStrength s = compute_default_interface_strength(row.layers, row.z);
    EXPECT_FALSE(s.valid);
    EXPECT_EQ(s.cohesion, 0.0);
    EXPECT_EQ(s.friction, 0.0);
    EXPECT_EQ(s.dilation, 0.0);
  }
}

TEST(InterfaceStrength, FromAverageStrength) {
  // sigma = 2.5 MPa: x = (2500 / 103.3)^(2/3) = 8.3668, c = 10.33 x = 86.429 kPa,
  // phi = atan(0.0083667 / tan 1 deg) = 25.61 deg, psi = 1.
  struct Row {
    double ucs, increment, z, x;
  } rows[] = {
      {2.5, 0.0, 7.0, 8.366807777414191},
      // Mean strength 2.5 + 0.5 x 0.1 x 10 = 3.0: x = (3000/103.3)^(2/3) = 9.4482.
      {2.5, 0.1, 10.0, 9.448161078322505},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.x);
    const auto layers = table_of({rock(20, row.ucs, row.increment, 3e5, 0.2)});
    const InterfaceStrength s = compute_default_interface_strength(layers, row.z);
    EXPECT_TRUE(s.valid);
    EXPECT_NEAR(s.cohesion, 10.33 * row.x, 1e-9);
    EXPECT_NEAR(s.friction, std::atan(0.001 * row.x / std::tan(3.141592653589793 / 180.0)) * 180.0 /
                                3.141592653589793,
                1e-9);
    EXPECT_EQ(s.dilation, 1.0);
  }
  const auto layers = table_of({rock(20, 2.5, 0.0, 3e5, 0.2)});
  const InterfaceStrength s = compute_default_interface_strength(layers, 7.0);
  EXPECT_NEAR(s.cohesion, 86.429, 1e-3);
  EXPECT_NEAR(s.friction, 25.61, 5e-3);
}

TEST(NqChart, Values) {
  struct Row {
    double phi, nq, tolerance;
  } rows[] = {
      {0.0, 1.0, 0.0},    {6.891, 2.0, 0.0},  {20.75, 8.0, 0.0},  {22.84, 10.0, 0.0},
      {32.45, 30.0, 0.0}, {40.95, 90.0, 0.0}, {41.51, 100.0, 0.0}, {46.0, 200.0, 0.0},
      {60.0, 200.0, 0.0},
      // Lagrange through (22.84, 10), (28.69, 20), (32.45, 30).
      {25.0, 12.904248, 1e-6},
      // Through (40.95, 90), (41.51, 100), (46, 200).
      {45.0, 174.677422, 1e-6},
      // Through (0, 1), (6.891, 2), (10.66, 3): at 3 degrees.
      {3.0, 1.303722, 1e-6},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phi);
    const auto nq = lookup_nq_chart(row.phi);
    ASSERT_TRUE(nq.has_value());
    EXPECT_NEAR(*nq, row.nq, row.tolerance);
  }
  EXPECT_FALSE(lookup_nq_chart(-0.5).has_value());
  EXPECT_FALSE(lookup_nq_chart(std::numeric_limits<double>::quiet_NaN()).has_value());
}

}  // namespace
}  // namespace borvane::engine
