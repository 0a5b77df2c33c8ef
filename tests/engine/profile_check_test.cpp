/*
 * Checks validate_layer_profile, which returns 0 for a usable profile or a code from 21 to 25 for
 * the first rule that fails. In the rows, 21 means no layers or only null layers. 22 covers a pile
 * that ends at or above the bottom of null material, including a zero length. 23 is null material
 * below a solid layer, 24 a pile longer than the profile, and 25 a water state of 0 below a 1.
 */
#include "engine/profile_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace borvane::engine {
namespace {

// One test layer: thickness, layer type and water state.
struct L {
  double thickness;
  std::int32_t type;
  std::int32_t water;
};

// Only thickness, type and water are set. All other fields keep their defaults.
model::LayerTable profile(const std::vector<L>& layers) {
  model::LayerTable t;
  t.layer_count = static_cast<std::int32_t>(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    t.thickness[i] = layers[i].thickness;
    t.layer_type[i] = layers[i].type;
    t.water_state[i] = layers[i].water;
  }
  return t;
}

constexpr std::int32_t kN = model::LayerType::kNull;
constexpr std::int32_t kR = model::LayerType::kCohesiveOrRock;
constexpr std::int32_t kS = model::LayerType::kGranular;

TEST(ProfileCheck, Rules) {
  struct Row {
    const char* name;
    std::vector<L> layers;
    double pile;
    // code is the expected return value, with 0 meaning the profile passes.
    std::int32_t code;
  } rows[] = {
      {"no layers", {}, 10.0, 21},
      {"two null layers", {{5, kN, 1}, {10, kN, 1}}, 3.0, 21},
      {"two thin null layers", {{0.5, kN, 0}, {0.5, kN, 0}}, 100.0, 21},
      {"null top equal to pile", {{3, kN, 0}, {10, kR, 0}}, 3.0, 22},
      {"null top shorter than pile", {{3, kN, 0}, {10, kR, 0}}, 3.5, 0},
      {"null layers summed", {{2, kN, 0}, {1, kN, 1}, {10, kR, 1}}, 3.0, 22},
      {"rock / null / rock", {{5, kR, 0}, {2, kN, 0}, {10, kR, 0}}, 4.0, 23},
      {"null / rock / null", {{1, kN, 0}, {5, kR, 0}, {2, kN, 0}}, 4.0, 23},
      {"pile at profile bottom", {{5, kR, 0}, {10, kR, 0}}, 15.0, 0},
      {"pile below profile", {{5, kR, 0}, {10, kR, 0}}, 15.001, 24},
      {"water 1, 1, 0", {{5, kR, 1}, {5, kR, 1}, {5, kS, 0}}, 10.0, 25},
      {"water 0, 1, 1", {{5, kR, 0}, {5, kR, 1}, {5, kS, 1}}, 10.0, 0},
      {"water 1, 2, 0: only 0 and 1 count", {{5, kR, 1}, {5, kR, 2}, {5, kS, 0}}, 10.0, 0},
      {"single rock layer", {{10, kR, 1}}, 10.0, 0},
      {"zero pile length", {{10, kR, 1}}, 0.0, 22},
      // The first failing rule wins: 22 before 23 before 24 before 25.
      {"22 before 23", {{5, kR, 0}, {20, kN, 0}}, 10.0, 22},
      {"23 before 24", {{5, kR, 0}, {1, kN, 0}}, 50.0, 23},
      {"24 before 25", {{5, kR, 1}, {5, kR, 0}}, 50.0, 24},
  };
  // SCOPED_TRACE attaches the row name to any failure in the check that follows.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(validate_layer_profile(profile(row.layers), row.pile), row.code);
  }
}

// A negative count behaves like an empty table and gives 21.
TEST(ProfileCheck, CountsOutsideTheTableAreClamped) {
  auto t = profile({{5, kR, 0}});
  t.layer_count = -4;
  EXPECT_EQ(validate_layer_profile(t, 1.0), 21);
  t.layer_count = 1000;  // 50 slots read at most; slots 2..50 are type 0, so not all null
  EXPECT_NE(validate_layer_profile(t, 1.0), 21);
}

}  // namespace
}  // namespace borvane::engine
