/*
 * Tests the layer-table edits: inserting, appending and deleting layer records, the text and
 * button states of the layer list, the parameter slots each soil model reads, and turning a layer
 * into a null layer. numbered() builds a table whose every field tells its layer apart.
 * expect_moved() then checks that a whole record moved between positions while the p-multiplier
 * stayed with its position. expect_new_layer_common() checks the defaults that inserted and
 * appended layers share. Refused edits are checked by comparing the whole table with a freshly
 * numbered one, so any stray change to any field fails.
 */
#include "model/layer_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "model/codes.h"
#include "model/layer_methods.h"

namespace borvane::model {
namespace {

namespace c = LayerModelCode;

// A table of `count` layers whose every field tells its layer apart: layer i has thickness i, name
// "L<i>", colour 1000 + i, slots 10 i + k, and so on; the p-multiplier of position i is 100 + i.
LayerTable numbered(int count) {
  LayerTable t;
  t.layer_count = count;
  // Every position up to kMaxLayers is filled, not just the first `count`, so positions beyond the
  // count are recognisable and a test can prove they were left alone.
  for (int n = 1; n <= kMaxLayers; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    t.name[i] = "L" + std::to_string(n);
    t.thickness[i] = n;
    t.colour[i] = 1000 + n;
    t.layer_type[i] = 10 + n;
    t.water_state[i] = 20 + n;
    t.strength_input_type[i] = 30 + n;
    t.model_code[i] = 40 + n;
    // Slot k of layer n holds 10 n + k; for example, layer 3, slot 2 holds 32.
    for (int k = 0; k < kLayerParams; ++k) t.params[i][static_cast<std::size_t>(k)] = 10.0 * n + k;
    t.fs_max[i] = 50 + n;
    t.fb_max[i] = 60 + n;
    t.tz_option[i] = 70 + n;
    t.qw_option[i] = 80 + n;
    t.max_resistance_default[i] = 90 + n;
    t.default_py_para[i] = 110 + n;
    t.default_strength[i] = 120 + n;
    t.default_stiffness[i] = 130 + n;
    // The p-multiplier identifies the position rather than the record, because the edits leave it
    // in place.
    t.p_multiplier[i] = 100 + n;
  }
  return t;
}

// Layer `at` of t holds, as a whole record, what layer `from` of the numbered table held; the
// p-multiplier is the one of position `at`.
void expect_moved(const LayerTable& t, int at, int from) {
  SCOPED_TRACE("layer " + std::to_string(at) + " from " + std::to_string(from));
  // A full reference table gives the expected value for any position, whatever count the tested
  // table had.
  const LayerTable src = numbered(kMaxLayers);
  const auto i = static_cast<std::size_t>(at - 1);
  const auto f = static_cast<std::size_t>(from - 1);
  EXPECT_EQ(t.name[i], src.name[f]);
  EXPECT_EQ(t.thickness[i], src.thickness[f]);
  EXPECT_EQ(t.colour[i], src.colour[f]);
  EXPECT_EQ(t.layer_type[i], src.layer_type[f]);
  EXPECT_EQ(t.water_state[i], src.water_state[f]);
  EXPECT_EQ(t.strength_input_type[i], src.strength_input_type[f]);
  EXPECT_EQ(t.model_code[i], src.model_code[f]);
  EXPECT_EQ(t.params[i], src.params[f]);
  EXPECT_EQ(t.fs_max[i], src.fs_max[f]);
  EXPECT_EQ(t.fb_max[i], src.fb_max[f]);
  EXPECT_EQ(t.tz_option[i], src.tz_option[f]);
  EXPECT_EQ(t.qw_option[i], src.qw_option[f]);
  EXPECT_EQ(t.max_resistance_default[i], src.max_resistance_default[f]);
  EXPECT_EQ(t.default_py_para[i], src.default_py_para[f]);
  EXPECT_EQ(t.default_strength[i], src.default_strength[f]);
  EXPECT_EQ(t.default_stiffness[i], src.default_stiffness[f]);
  // Compared with position `at`, not `from`: a moved record does not carry its p-multiplier.
  EXPECT_EQ(t.p_multiplier[i], 100.0 + at);
}

// Every new layer: type 2 below the water table, 10 m, strength given directly, the four switches on,
// limits 1000 and 90000 kPa, both curve options 1.
void expect_new_layer_common(const LayerTable& t, int n) {
  const auto i = static_cast<std::size_t>(n - 1);
  EXPECT_EQ(t.thickness[i], 10.0);
  EXPECT_EQ(t.layer_type[i], 2);
  EXPECT_EQ(t.water_state[i], 1);
  EXPECT_EQ(t.strength_input_type[i], 1);
  EXPECT_EQ(t.fs_max[i], 1000.0);
  EXPECT_EQ(t.fb_max[i], 90000.0);
  EXPECT_EQ(t.default_strength[i], 1);
  EXPECT_EQ(t.default_stiffness[i], 1);
  EXPECT_EQ(t.default_py_para[i], 1);
  EXPECT_EQ(t.max_resistance_default[i], 1);
  EXPECT_EQ(t.tz_option[i], 1);
  EXPECT_EQ(t.qw_option[i], 1);
  EXPECT_EQ(t.p_multiplier[i], 100.0 + n);
}

TEST(LayerEdit, InsertMovesWholeRecordsDownAndLeavesThePMultipliers) {
  struct Case {
    int count, at;
  };
  // Covers the first, middle and last positions, a single-layer table, and 49 layers, where the
  // insert fills the table to the count at which further inserts are refused.
  for (const Case k : {Case{2, 1}, Case{5, 3}, Case{5, 5}, Case{1, 1}, Case{49, 1}, Case{49, 49}}) {
    SCOPED_TRACE(std::to_string(k.count) + " layers, insert at " + std::to_string(k.at));
    LayerTable t = numbered(k.count);
    ASSERT_TRUE(insert_layer_record(t, k.at, PileInstallationType::kRockSocket));
    EXPECT_EQ(t.layer_count, k.count + 1);
    for (int n = 1; n < k.at; ++n) expect_moved(t, n, n);
    // Layers after the insert point hold the record from one position up; for 5 layers with an
    // insert at 3, layer 4 holds old layer 3 and layer 6 holds old layer 5.
    for (int n = k.at + 1; n <= k.count + 1; ++n) expect_moved(t, n, n - 1);
    // Beyond the new count nothing was touched.
    for (int n = k.count + 2; n <= kMaxLayers; ++n) expect_moved(t, n, n);
    const auto i = static_cast<std::size_t>(k.at - 1);
    EXPECT_EQ(t.name[i], "New Layer Inserted");
    // Packed as r + 256 g + 65536 b, the same as the first palette colour in the append test.
    EXPECT_EQ(t.colour[i], 224 + 256 * 244 + 65536 * 246);
    // On a rock-socket pile the inserted layer is FHWA clay; the driven case below gives API clay
    // with a third parameter of 0.5 instead of 0.55.
    EXPECT_EQ(t.model_code[i], c::kFhwaClay);
    EXPECT_EQ(t.params[i], (std::array<double, 8>{18, 35, 0.55, 0, 0, 0, 0, 0}));
    expect_new_layer_common(t, k.at);
  }
}

TEST(LayerEdit, InsertOnADrivenPileGivesApiClay) {
  LayerTable t = numbered(3);
  ASSERT_TRUE(insert_layer_record(t, 2, PileInstallationType::kDriven));
  EXPECT_EQ(t.model_code[1], c::kApiClay);
  EXPECT_EQ(t.params[1], (std::array<double, 8>{18, 35, 0.5, 0, 0, 0, 0, 0}));
}

TEST(LayerEdit, InsertOutsideTheTableOrIntoAFullOneChangesNothing) {
  struct Case {
    int count, at;
  };
  // A full table, position 0, one past the count, a negative position and an empty table are all
  // refused, so an insert must land inside 1..count.
  for (const Case k : {Case{50, 1}, Case{50, 50}, Case{3, 0}, Case{3, 4}, Case{3, -1}, Case{0, 1}}) {
    SCOPED_TRACE(std::to_string(k.count) + " layers, insert at " + std::to_string(k.at));
    LayerTable t = numbered(k.count);
    EXPECT_FALSE(insert_layer_record(t, k.at, 2));
    // Whole-table equality shows that not even the layer count changed.
    EXPECT_EQ(t, numbered(k.count));
  }
}

TEST(LayerEdit, AppendedLayerIsGeneralRockInThePaletteColours) {
  // Palette colours 1, 2 and 10 (packed r + 256 g + 65536 b) by the new layer number.
  const std::int32_t first = 224 + 256 * 244 + 65536 * 246;
  const std::int32_t second = 236 + 256 * 232 + 65536 * 156;
  const std::int32_t tenth = 252 + 256 * 90 + 65536 * 241;
  struct Case {
    int n;
    std::int32_t colour;
  };
  // The palette repeats every ten layers: layer 11 gets colour 1, layer 12 colour 2, and layer 50
  // colour 10 ((50 - 1) mod 10 + 1).
  for (const Case k : {Case{1, first}, Case{2, second}, Case{10, tenth}, Case{11, first}, Case{12, second},
                       Case{50, tenth}}) {
    SCOPED_TRACE(k.n);
    LayerTable t = numbered(k.n);
    ASSERT_TRUE(init_appended_layer_record(t, k.n));
    // The count stays n, because the call initialises a record the table already counts rather
    // than adding one.
    EXPECT_EQ(t.layer_count, k.n);
    const auto i = static_cast<std::size_t>(k.n - 1);
    EXPECT_EQ(t.name[i], "New Layer");
    EXPECT_EQ(t.colour[i], k.colour);
    EXPECT_EQ(t.model_code[i], c::kGeneralRock);
    EXPECT_EQ(t.params[i], (std::array<double, 8>{20, 5, 0.25, 0.5, 2.5, 480800, 0.25, 0}));
    expect_new_layer_common(t, k.n);
    for (int n = 1; n < k.n; ++n) expect_moved(t, n, n);
  }
}

TEST(LayerEdit, AppendOnlyOnTheLastLayerOfTheTable) {
  // Refused when n is not the last counted layer (2 or 4 of 3), when the table is empty, or when
  // the count exceeds the table's size.
  for (const auto& [count, n] : {std::pair{3, 2}, {3, 4}, {0, 0}, {0, 1}, {51, 51}}) {
    SCOPED_TRACE(std::to_string(count) + "/" + std::to_string(n));
    // numbered() is capped at the table's size; the out-of-range count 51 is then written
    // directly.
    LayerTable t = numbered(count > kMaxLayers ? kMaxLayers : count);
    t.layer_count = count;
    const LayerTable before = t;
    EXPECT_FALSE(init_appended_layer_record(t, n));
    EXPECT_EQ(t, before);
  }
}

TEST(LayerEdit, DeleteMovesWholeRecordsUpAndLeavesThePMultipliers) {
  struct Case {
    int count, at;
  };
  // Includes deleting the first and the last layer from a full table.
  for (const Case k : {Case{5, 5}, Case{5, 1}, Case{5, 3}, Case{2, 1}, Case{2, 2}, Case{50, 1}, Case{50, 50}}) {
    SCOPED_TRACE(std::to_string(k.count) + " layers, delete " + std::to_string(k.at));
    LayerTable t = numbered(k.count);
    ASSERT_TRUE(delete_layer_record(t, k.at));
    EXPECT_EQ(t.layer_count, k.count - 1);
    for (int n = 1; n < k.at; ++n) expect_moved(t, n, n);
    for (int n = k.at; n < k.count; ++n) expect_moved(t, n, n + 1);
    // The old last position keeps what it held (only the count forgets it).
    expect_moved(t, k.count, k.count);
  }
  // Deleting the only layer is refused, as are out-of-range positions and deletes from an empty
  // table.
  for (const Case k : {Case{1, 1}, Case{3, 0}, Case{3, 4}, Case{0, 1}, Case{0, 0}}) {
    SCOPED_TRACE(std::to_string(k.count) + " layers, refused delete " + std::to_string(k.at));
    LayerTable t = numbered(k.count);
    EXPECT_FALSE(delete_layer_record(t, k.at));
    EXPECT_EQ(t, numbered(k.count));
  }
}

TEST(LayerEdit, ListItemsNumberTheLayersAndCutLongNames) {
  // One-digit numbers are followed by five spaces and two-digit numbers by three, so the prefix is
  // 6 or 5 characters wide.
  EXPECT_EQ(layer_list_item(1, "Rock Layer - 1", 128), "1     Rock Layer - 1");
  EXPECT_EQ(layer_list_item(9, "Nine", 128), "9     Nine");
  EXPECT_EQ(layer_list_item(10, "Ten", 128), "10   Ten");
  EXPECT_EQ(layer_list_item(50, "", 256), "50   ");
  const std::string long_name(300, 'x');
  // The whole item is cut to the given length: 6 + 122 = 128 and 5 + 251 = 256.
  EXPECT_EQ(layer_list_item(3, long_name, 128), "3     " + std::string(122, 'x'));
  EXPECT_EQ(layer_list_item(12, long_name, 256), "12   " + std::string(251, 'x'));
  EXPECT_EQ(layer_list_item(12, long_name, 128).size(), 128u);
}

TEST(LayerEdit, ButtonStatesByLayerCount) {
  struct Case {
    int count;
    LayerButtonStates states;
  };
  // The first two states stay true below 50 layers, the second needs at least one layer, the third
  // needs two or the full table, and a negative count turns all three off.
  const Case cases[] = {
      {0, {true, false, false}},  {1, {true, true, false}},   {2, {true, true, true}},
      {49, {true, true, true}},   {50, {false, false, true}}, {51, {false, false, true}},
      {-1, {false, false, false}},
  };
  for (const Case& k : cases) EXPECT_EQ(layer_button_states(k.count), k.states) << k.count;
}

TEST(LayerEdit, MethodSlotsOfEveryMethodListRow) {
  // Slots read from the panel and the ones set to 0, by model.
  struct Case {
    std::int32_t code;
    int last_read;
  };
  const Case cases[] = {{c::kApiClay, 3},       {c::kUsaceClay, 3},  {c::kIcpClay, 5},   {c::kUserClayDriven, 4},
                        {c::kApiSand, 4},       {c::kUsaceSand, 4},  {c::kIcpSand, 3},   {c::kUserSandDriven, 4},
                        {c::kGeneralRock, 7},   {c::kUserRock, 6}};
  for (const Case& k : cases) {
    // The first and last slots are 3 and 7 for every listed model; only the last slot read
    // differs.
    EXPECT_EQ(method_slots(k.code), (MethodSlots{3, k.last_read, 7})) << k.code;
  }
  // Every row of the method list names one of these models.
  for (int installation : {1, 2}) {
    for (int type : {2, 3}) {
      for (int position = 1; position <= 4; ++position) {
        // Positions with no model give an empty optional and are skipped.
        if (const auto code = model_code_for_method(installation, type, position)) {
          EXPECT_GT(method_slots(*code).last_read, 2) << *code;
        }
      }
    }
  }
  // Models no row names: nothing read, nothing zeroed.
  for (std::int32_t code : {c::kNullAir, c::kNullWater, c::kFhwaClay, c::kFhwaSand, c::kUserClayBored,
                            c::kFugroSand, 0, 999, -5})
    EXPECT_EQ(method_slots(code), MethodSlots{}) << code;
}

TEST(LayerEdit, NullLayerStoresAirOrWater) {
  LayerTable t = numbered(3);
  // A water state of 0 makes an air layer, and 1 makes a water layer.
  t.water_state[0] = 0;
  t.water_state[1] = 1;
  store_null_layer(t, 1);
  store_null_layer(t, 2);
  // Air has all parameters zero, and water has 10 in its first slot.
  const std::array<double, 8> air{}, water{10, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(t.model_code[0], c::kNullAir);
  EXPECT_EQ(t.params[0], air);
  EXPECT_EQ(t.model_code[1], c::kNullWater);
  EXPECT_EQ(t.params[1], water);
  for (std::size_t i : {0u, 1u}) {
    EXPECT_EQ(t.strength_input_type[i], 0);
    EXPECT_EQ(t.default_strength[i], 0);
    EXPECT_EQ(t.default_stiffness[i], 0);
    EXPECT_EQ(t.default_py_para[i], 0);
    EXPECT_EQ(t.max_resistance_default[i], 0);
    EXPECT_EQ(t.tz_option[i], 0);
    EXPECT_EQ(t.qw_option[i], 0);
    EXPECT_EQ(t.fs_max[i], 0.0);
    EXPECT_EQ(t.fb_max[i], 0.0);
    // Name, thickness, colour and type stay.
    EXPECT_EQ(t.name[i], "L" + std::to_string(i + 1));
    // Layer i + 1 of numbered() has thickness i + 1, so this shows the thickness was kept.
    EXPECT_EQ(t.thickness[i], i + 1.0);
    EXPECT_EQ(t.colour[i], 1001 + static_cast<int>(i));
    EXPECT_EQ(t.layer_type[i], 11 + static_cast<int>(i));
  }
  // Layer 3 was not named in a call, so its whole record is untouched.
  expect_moved(t, 3, 3);
  // Outside the table nothing happens.
  LayerTable u = numbered(3);
  // Position 4 is past the count of 3, and 0 is below 1; both are ignored.
  store_null_layer(u, 4);
  store_null_layer(u, 0);
  EXPECT_EQ(u, numbered(3));
}

}  // namespace
}  // namespace borvane::model
