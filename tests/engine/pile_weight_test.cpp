#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/pile_weight.h"

namespace borvane::engine {
namespace {

constexpr double kPi = 3.141592653589793;

model::LayerTable layers(std::initializer_list<std::pair<double, int>> thickness_water) {
  model::LayerTable t;
  for (auto [thickness, water] : thickness_water) {
    t.thickness[t.layer_count] = thickness;
    t.water_state[t.layer_count] = water;
    ++t.layer_count;
  }
  return t;
}

TEST(PileWeight, OneDryLayerRisesLinearly) {
  // 0.09 pi * 24 * 1 m = 6.7858 kN per node, 67.858 kN at node 11.
  std::vector<double> w(11, -1.0);
  ASSERT_EQ(compute_pile_weight(10, {0.6, 0, 0, 0}, 10.0, 1, layers({{10.0, 0}}), w), Status::kOk);
  const double step = 0.09 * kPi * 24.0;
  EXPECT_EQ(w[0], 0.0);
  for (int j = 0; j <= 10; ++j) EXPECT_NEAR(w[j], step * j, 1e-9) << j;
  EXPECT_NEAR(w[10], 67.858, 1e-3);
}

TEST(PileWeight, BoundaryNodeTakesLowerLayerAndLastLayerContinues) {
  // Layers 5 m dry over 5 m wet; pile 12 m, 12 elements (nodes at whole metres); steel pipe.
  std::vector<double> w(13, 0.0);
  const std::array<double, 4> dims{0.6, 0.5, 0, 0};
  ASSERT_EQ(compute_pile_weight(12, dims, 12.0, 5, layers({{5.0, 0}, {5.0, 1}}), w), Status::kOk);
  const double a = (0.36 - 0.25) * kPi * 0.25;
  EXPECT_NEAR(w[5], a * 78.5 * 5.0, 1e-12);              // node at 5 m: top of layer 2
  EXPECT_NEAR(w[6], a * 78.5 * 5.0 + a * 68.5, 1e-12);   // 1 m into the wet layer
  EXPECT_NEAR(w[12], a * 78.5 * 5.0 + a * 68.5 * 7.0, 1e-12);  // 2 m below the profile
}

TEST(PileWeight, ConcreteThroughDryWetDryLayers) {
  // Rectangle 0.5 x 0.8 (A = 0.4 m2); layers 2 m dry, 3 m wet, 4 m dry (tops 0, 2, 5; bottom 9);
  // pile 12 m in 8 elements, nodes every 1.5 m. Weight at the layer tops: 0, 0.4*24*2 = 19.2,
  // 19.2 + 0.4*14*3 = 36.0. Worked by hand:
  //   z    0    1.5   3.0   4.5   6.0   7.5   9.0 (bottom: last layer goes on)  10.5  12.0
  //   W    0   14.4  24.8  33.2  45.6  60.0  74.4                               88.8 103.2
  std::vector<double> w(9, -1.0);
  ASSERT_EQ(compute_pile_weight(8, {0.5, 0.8, 0, 0}, 12.0, 2, layers({{2.0, 0}, {3.0, 1}, {4.0, 0}}), w),
            Status::kOk);
  const double expected[] = {0.0, 14.4, 24.8, 33.2, 45.6, 60.0, 74.4, 88.8, 103.2};
  for (int j = 0; j < 9; ++j) EXPECT_NEAR(w[j], expected[j], 1e-12) << "node " << j + 1;
}

TEST(PileWeight, FloorsLengthAndRefusesBadInput) {
  std::vector<double> w(3, -1.0);
  ASSERT_EQ(compute_pile_weight(2, {0.6, 0, 0, 0}, 0.0, 1, layers({{5.0, 0}}), w), Status::kOk);
  EXPECT_NEAR(w[2], 0.09 * kPi * 24.0 * 0.001, 1e-15);
  EXPECT_NEAR(w[1], 0.09 * kPi * 24.0 * 0.0005, 1e-15);
  // A negative length is floored the same way.
  std::vector<double> neg(3, -1.0);
  ASSERT_EQ(compute_pile_weight(2, {0.6, 0, 0, 0}, -4.0, 1, layers({{5.0, 0}}), neg), Status::kOk);
  EXPECT_EQ(neg, w);

  std::vector<double> untouched(301, -1.0);
  EXPECT_EQ(compute_pile_weight(0, {0.6, 0, 0, 0}, 10.0, 1, layers({{5.0, 0}}), untouched),
            Status::kBadElementCount);
  EXPECT_EQ(compute_pile_weight(301, {0.6, 0, 0, 0}, 10.0, 1, layers({{5.0, 0}}), untouched),
            Status::kBadElementCount);
  EXPECT_EQ(compute_pile_weight(10, {0.6, 0, 0, 0}, 10.0, 9, layers({{5.0, 0}}), untouched),
            Status::kUnknownSectionType);
  EXPECT_EQ(compute_pile_weight(10, {0.6, 0, 0, 0}, 10.0, 1, layers({}), untouched), Status::kNoLayers);
  for (double v : untouched) EXPECT_EQ(v, -1.0);
}

}  // namespace
}  // namespace borvane::engine
