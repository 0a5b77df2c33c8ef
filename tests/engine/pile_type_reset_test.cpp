/*
 * Checks reset_layer_for_pile_type, which rewrites one layer of a LayerTable for a pile
 * installation type and reports values for the layer panel. layers_with fills three layers with
 * values that no reset writes. Comparing the whole table with an expected copy therefore shows
 * exactly which fields the call touched. kCases lists, for each installation type and layer type,
 * the resulting model code, parameter slots 3 to 8, water state, panel values and whether the
 * basic page is laid out again. Further tests check the debug sink output and layer indices
 * outside the table.
 */
#include "engine/pile_type_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/codes.h"

namespace borvane::engine {
namespace {

namespace c = model::LayerModelCode;

// One layer (index 1 of three) of the given type; every field holds a value no reset writes.
model::LayerTable layers_with(std::int32_t type, double strength) {
  model::LayerTable t;
  t.layer_count = 3;
  for (std::size_t i = 0; i < 3; ++i) {
    t.name[i] = "L";
    t.thickness[i] = 4.5;
    t.colour[i] = 99;
    t.layer_type[i] = 3;
    t.water_state[i] = 0;
    t.strength_input_type[i] = 3;
    t.model_code[i] = c::kUserRock;
    t.params[i] = {18.5, 33.0, 7.0, 8.0, 9.0, 10.0, 11.0, 0.25};
    t.fs_max[i] = 777.0;
    t.fb_max[i] = 8888.0;
    t.tz_option[i] = 2;
    t.qw_option[i] = 2;
    t.max_resistance_default[i] = 0;
    t.default_py_para[i] = 0;
    t.default_strength[i] = 0;
    t.default_stiffness[i] = 0;
    t.p_multiplier[i] = 0.5;
  }
  // Only layer 1 differs between cases: its type and its slot-2 strength.
  t.layer_type[1] = type;
  t.params[1][1] = strength;
  return t;
}

// A panel's current value can differ from its default. For installation 2, type 2, current is 7.0,
// the untouched slot 3 of layers_with, while the default is 0.5.
struct Expect {
  std::int32_t installation;
  std::int32_t type;
  double strength;     // slot 2
  std::int32_t code;   // 0: nothing changes
  std::vector<double> slots3to8;
  std::int32_t water;  // after the reset
  std::vector<double> panel_current, panel_defaults;
  bool relayout;
};

// Values by hand: tan(35 - 5 degrees) = 0.5773502691896257 and stepped Nq 20 at 35 degrees; tan(45 - 5)
// = 0.8390996311772799 and Nq 50 (python3); su = 202.6 kPa is r = 2.0, Alpha = 0.55 - 0.1 x 0.5 = 0.5;
// 215000 sqrt(4) = 430000.
const Expect kCases[] = {
    {1, 2, 33.0, c::kApiClay, {0.5, 0, 0, 0, 0, 0}, 1, {0.5}, {0.5}, false},
    {1, 3, 35.0, c::kApiSand, {0.5773502691896257, 20, 0, 0, 0, 0}, 0,
     {0.5773502691896257, 20}, {0.5773502691896257, 20}, false},
    {1, 3, 45.0, c::kApiSand, {0.83909963117728, 50, 0, 0, 0, 0}, 0,
     {0.83909963117728, 50}, {0.83909963117728, 50}, false},
    {1, 4, 33.0, c::kApiClay, {0.5, 0, 0, 0, 0, 0}, 1, {0.5}, {0.5}, true},
    {1, 1, 33.0, 0, {}, 0, {}, {}, false},
    {2, 2, 202.6, c::kFhwaClay, {0.5, 0, 0, 0, 0, 0}, 1, {7.0}, {0.5}, false},
    {2, 3, 33.0, c::kFhwaSand, {1.5, 0, 0, 0, 0, 0}, 1, {1.5}, {1.5}, false},
    {2, 4, 4.0, c::kGeneralRock, {0.25, 0.5, 2.5, 480754.6151624548, 0.25, 0}, 1,
     {0.25, 0.5, 2.5, 430000.0, 0.25}, {0.25, 0.5, 2.5, 430000.0, 0.25}, false},
    {2, 1, 33.0, 0, {}, 0, {}, {}, false},
    {3, 2, 33.0, 0, {}, 0, {}, {}, false},
};

TEST(PileTypeReset, EveryInstallationTypeAndLayerTypeWritesItsFieldsAndNothingElse) {
  for (const Expect& e : kCases) {
    SCOPED_TRACE(testing::Message() << "installation " << e.installation << ", type " << e.type);
    model::LayerTable t = layers_with(e.type, e.strength);
    const PileTypeReset r = reset_layer_for_pile_type(t, e.installation, 1, {});
    model::LayerTable expected = layers_with(e.type, e.strength);
    // changed must be true exactly when the case expects a new model code.
    ASSERT_EQ(r.changed, e.code != 0);
    if (e.code != 0) {
      EXPECT_EQ(t.model_code[1], e.code);
      EXPECT_EQ(r.panel_code, e.code);
      // k + 2 maps the six expected values onto params indices 2..7, which are slots 3 to 8.
      for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(t.params[1][k + 2], e.slots3to8[k], 1e-12) << "slot " << k + 3;
      }
      ASSERT_EQ(r.count, static_cast<int>(e.panel_current.size()));
      for (std::size_t k = 0; k < e.panel_current.size(); ++k) {
        EXPECT_NEAR(r.current[k], e.panel_current[k], 1e-9) << "current " << k;
        EXPECT_NEAR(r.defaults[k], e.panel_defaults[k], 1e-9) << "default " << k;
      }
      // params is copied from the result because it was already compared with tolerance. Every
      // other field is set to the fixed value the reset writes: flags and options become 1, fs_max
      // becomes 1000 and fb_max 90000.
      expected.model_code[1] = e.code;
      expected.params[1] = t.params[1];  // checked above within rounding
      expected.water_state[1] = e.water;
      // A driven pile (installation 1) on layer type 4 also changes the layer type to 2. This is
      // the one case where the page is laid out again.
      if (e.type == 4 && e.installation == 1) expected.layer_type[1] = 2;
      expected.default_stiffness[1] = 1;
      expected.default_py_para[1] = 1;
      expected.max_resistance_default[1] = 1;
      expected.strength_input_type[1] = 1;
      expected.tz_option[1] = 1;
      expected.qw_option[1] = 1;
      expected.fs_max[1] = 1000.0;
      expected.fb_max[1] = 90000.0;
    }
    EXPECT_EQ(r.relayout_basic_page, e.relayout);
    // Whole-table equality catches writes to other layers or to fields the case does not list.
    EXPECT_TRUE(t == expected);
  }
}

// The page values are captured before the reset runs. Slot 8 is reported as 0.25 although the
// reset then zeroes it.
TEST(PileTypeReset, DrivenTypeFourLaysThePageOutWithTheValuesBeforeTheReset) {
  model::LayerTable t = layers_with(4, 60.0);
  t.water_state[1] = 0;
  t.default_strength[1] = 0;
  std::vector<std::string> lines;
  model::DebugSink sink;
  sink.log_integer = [&](const std::string& cap, std::int32_t v) { lines.push_back(cap + std::to_string(v)); };
  sink.log_double = [&](const std::string& cap, double v, const std::string&) {
    lines.push_back(cap + std::to_string(v));
  };
  const PileTypeReset r = reset_layer_for_pile_type(t, 1, 1, sink);
  ASSERT_TRUE(r.relayout_basic_page);
  EXPECT_EQ(r.page_water_state, 0);       // the reset then sets it to 1
  EXPECT_EQ(r.page_strength_increment, 0.25);  // the reset then zeroes slot 8
  EXPECT_EQ(r.page_thickness, 4.5);
  EXPECT_EQ(r.page_unit_weight, 18.5);
  EXPECT_EQ(r.page_strength, 60.0);
  EXPECT_EQ(t.params[1][7], 0.0);
  // The sink receives integers first (layer type, default strength, water) and then doubles. The
  // captions are concatenated as given, spacing included.
  const std::vector<std::string> expected{"LT =4", "DS= 0", "WS= 0", "LayThk = 4.500000",
                                          "Gamma = 18.500000", "Su = 60.000000", "dSu = 0.250000"};
  EXPECT_EQ(lines, expected);
}

TEST(PileTypeReset, ALayerOutsideTheTableChangesNothing) {
  // −1 and 3 fall just outside a three-layer table, and 50 lies far beyond it. None may change
  // anything.
  for (const int index : {-1, 3, 50}) {
    model::LayerTable t = layers_with(2, 33.0);
    EXPECT_FALSE(reset_layer_for_pile_type(t, 2, index, {}).changed) << index;
    EXPECT_TRUE(t == layers_with(2, 33.0)) << index;
  }
}

}  // namespace
}  // namespace borvane::engine
