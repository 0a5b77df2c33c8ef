/*
 * Tests two layer-method helpers. The first, model_code_for_method, maps an installation type, a
 * soil type and a list position to a layer model code, or to nothing. The second,
 * reset_layer_for_soil_type, resets one layer only for installation 2 with a new type of 1 or 2.
 * odd_layers gives a baseline in which every field differs from what a reset writes, and
 * expect_switches applies the reset's writes to the expected copy. A single whole-table equality
 * check can then catch any stray write.
 */
#include "model/layer_methods.h"

#include <gtest/gtest.h>

#include "model/codes.h"

namespace borvane::model {
namespace {

namespace c = LayerModelCode;

// Installation 1 offers four methods for each of soil types 2 and 3; installation 2 offers only
// two, and only for soil type 2.
TEST(LayerMethods, ModelCodeForEveryMethodListRow) {
  struct Row {
    std::int32_t installation, soil_type, position, code;
  };
  const Row rows[] = {
      {1, 2, 1, c::kApiClay},    {1, 2, 2, c::kUsaceClay}, {1, 2, 3, c::kIcpClay},
      {1, 2, 4, c::kUserClayDriven}, {1, 3, 1, c::kApiSand}, {1, 3, 2, c::kUsaceSand},
      {1, 3, 3, c::kIcpSand},    {1, 3, 4, c::kUserSandDriven}, {2, 2, 1, c::kGeneralRock},
      {2, 2, 2, c::kUserRock},
  };
  for (const Row& r : rows) {
    // Streaming the triple into the failure message names the failing row.
    EXPECT_EQ(model_code_for_method(r.installation, r.soil_type, r.position), r.code)
        << r.installation << "/" << r.soil_type << "/" << r.position;
  }
}

// A missing row gives an empty optional rather than a zero code, so has_value is what is checked.
TEST(LayerMethods, NoModelCodeWithoutARow) {
  struct Row {
    std::int32_t installation, soil_type, position;
  };
  const Row rows[] = {
      {2, 1, 1}, {1, 1, 1},              // null layers have no method
      {2, 3, 1}, {2, 4, 1},              // granular and type 4 on a rock socket
      {2, 2, 3}, {2, 2, 0}, {1, 2, 5},   // positions outside the list
      {1, 3, -1}, {0, 2, 1}, {3, 2, 1},  // installation types outside the set
  };
  for (const Row& r : rows) {
    EXPECT_FALSE(model_code_for_method(r.installation, r.soil_type, r.position).has_value())
        << r.installation << "/" << r.soil_type << "/" << r.position;
  }
}

// Three layers whose every field holds a value no reset writes.
LayerTable odd_layers() {
  // Only the first three layers are filled, and the rest stay default-constructed. Because both
  // sides of each comparison come from odd_layers, those default layers match as well.
  LayerTable t;
  t.layer_count = 3;
  for (std::size_t i = 0; i < 3; ++i) {
    const double d = static_cast<double>(i);
    t.name[i] = "L" + std::to_string(i);
    t.thickness[i] = 3.5 + d;
    t.colour[i] = 12345;
    t.layer_type[i] = 3;
    t.water_state[i] = 0;
    t.strength_input_type[i] = 2;
    t.model_code[i] = c::kUserRock;
    // Slot k of layer i holds 11 + 10i + k, so layer 1 slot 2 is 23. Every value differs across
    // layers and slots, so a write to the wrong slot shows.
    for (std::size_t k = 0; k < kLayerParams; ++k) t.params[i][k] = 11.0 + 10.0 * d + static_cast<double>(k);
    t.fs_max[i] = 777.0;
    t.fb_max[i] = 8888.0;
    t.tz_option[i] = 2;
    t.qw_option[i] = 2;
    t.max_resistance_default[i] = 0;
    t.default_py_para[i] = 0;
    t.default_strength[i] = 0;
    t.default_stiffness[i] = 0;
    t.p_multiplier[i] = 0.7;
  }
  return t;
}

// What a rock-socket reset writes into layer i, besides the code and the slots.
void expect_switches(LayerTable& t, std::size_t i) {
  // Despite its name, this mutates the expected table instead of checking anything.
  // default_strength is left out, so a reset must leave it at 0.
  t.default_stiffness[i] = 1;
  t.default_py_para[i] = 1;
  t.max_resistance_default[i] = 1;
  t.strength_input_type[i] = 1;
  t.tz_option[i] = 1;
  t.qw_option[i] = 1;
  t.fs_max[i] = 1000.0;
  t.fb_max[i] = 90000.0;
}

TEST(LayerMethods, SoilTypeResetOverInstallationTypeAndNewType) {
  for (const std::int32_t installation : {1, 2}) {
    // The 0 checks that a type outside 1..4 leaves the layer untouched.
    for (const std::int32_t new_type : {1, 2, 3, 4, 0}) {
      LayerTable t = odd_layers();
      LayerTable expected = odd_layers();
      // The return value must be true exactly when a reset happens, and only installation 2 with
      // new type 1 or 2 resets.
      const bool changes = installation == 2 && (new_type == 1 || new_type == 2);
      if (changes) {
        expect_switches(expected, 1);
        expected.water_state[1] = 1;
        expected.model_code[1] = new_type == 1 ? c::kNullAir : c::kGeneralRock;
        // Type 1 keeps only slot 0, at 10. The rock set's slot 5 equals 215000 × sqrt(5), about
        // 480 755, which is the modulus rule the new-project test uses, applied to a strength of 5
        // in slot 1.
        expected.params[1] = new_type == 1 ? std::array<double, 8>{10, 0, 0, 0, 0, 0, 0, 0}
                                           : std::array<double, 8>{20, 5, 0.25, 0.5, 2.5,
                                                                   480754.6151624548, 0.25, 0};
      }
      EXPECT_EQ(reset_layer_for_soil_type(t, installation, 1, new_type), changes)
          << installation << "/" << new_type;
      EXPECT_TRUE(t == expected) << installation << "/" << new_type;
    }
  }
}

// The index is 0-based and must be below layer_count. Here -1, 3 and 49 lie outside the three
// filled layers, and 50 lies past the 50-layer table too.
TEST(LayerMethods, SoilTypeResetOfALayerOutsideTheTableChangesNothing) {
  for (const int index : {-1, 3, 49, 50}) {
    LayerTable t = odd_layers();
    EXPECT_FALSE(reset_layer_for_soil_type(t, 2, index, 2)) << index;
    EXPECT_TRUE(t == odd_layers()) << index;
  }
}

}  // namespace
}  // namespace borvane::model
