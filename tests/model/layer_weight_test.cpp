#include "model/layer_weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace borvane::model {
namespace {

constexpr std::int32_t kNull = LayerType::kNull;
constexpr std::int32_t kRock = LayerType::kCohesiveOrRock;
constexpr std::int32_t kSand = LayerType::kGranular;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Below the water table (WaterState 1 only, as the effective stress takes it) a soil or rock layer
// must weigh more than water, 10 kN/m^3; a null layer there is water and may weigh exactly that.
TEST(LayerWeight, UnitWeightBelowTheWaterTable) {
  struct Case {
    std::int32_t type;
    std::int32_t water;
    double total;
    bool suits;
  } cases[] = {
      {kRock, 1, 24.0, true},   {kRock, 1, 10.01, true}, {kRock, 1, 10.0, false}, {kRock, 1, 6.0, false},
      {kSand, 1, 6.0, false},   {kSand, 1, 18.0, true},  {kRock, 1, kNaN, false}, {kNull, 1, 10.0, true},
      {kNull, 1, 9.99, false},  {kNull, 1, 0.0, false},
      // Dry layers keep the dialog's own range; WaterState values other than 1 count as dry.
      {kRock, 0, 5.0, true},    {kSand, 0, 6.0, true},   {kNull, 0, 0.0, true},   {kRock, 2, 6.0, true},
      {kRock, -1, 6.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.water) + "/" + std::to_string(c.total));
    EXPECT_EQ(unit_weight_suits_water_table(c.type, c.water, c.total), c.suits);
  }
}

TEST(LayerWeight, EffectiveUnitWeightTakesTheWaterOffBelowTheWaterTable) {
  EXPECT_EQ(effective_unit_weight(24.0, 1), 14.0);
  EXPECT_EQ(effective_unit_weight(24.0, 0), 24.0);
  EXPECT_EQ(effective_unit_weight(24.0, 2), 24.0);
  EXPECT_EQ(effective_unit_weight(10.0, 1), 0.0);
}

TEST(LayerWeight, FirstLayerLighterThanWater) {
  LayerTable t;
  t.layer_count = 4;
  for (std::size_t i = 0; i < 4; ++i) {
    t.layer_type[i] = kRock;
    t.water_state[i] = 1;
    t.params[i][0] = 20.0;
  }
  t.layer_type[0] = kNull;
  t.params[0][0] = 10.0;  // water over the rock
  EXPECT_EQ(first_layer_lighter_than_water(t), 0);
  t.params[3][0] = 8.0;
  t.params[2][0] = 10.0;
  EXPECT_EQ(first_layer_lighter_than_water(t), 3);
  // Only layers 1..layer_count count, and at most 50.
  t.layer_count = 2;
  EXPECT_EQ(first_layer_lighter_than_water(t), 0);
  t.params[kMaxLayers - 1][0] = 1.0;
  t.water_state[kMaxLayers - 1] = 1;
  t.params[2][0] = 20.0;
  t.params[3][0] = 20.0;
  t.layer_count = 1000;
  // Layers 5..49 are type 0 with weight 0, dry: they suit; layer 50 does not.
  EXPECT_EQ(first_layer_lighter_than_water(t), kMaxLayers);
}

TEST(LayerWeight, TheRuleNamesTheWeightOfWater) {
  EXPECT_EQ(unit_weight_below_water_rule(),
            "Below the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight of "
            "water).");
}

}  // namespace
}  // namespace borvane::model
