/*
 * Tests lateral_load_rows, which turns the distributed-load list into rows carrying each listed
 * node's stored values, and py_curve_setup, which copies model fields into the p-y setup. Rows
 * naming nodes outside 1..301 come out with zero values; the row count is limited to 0..301; and
 * only a flag of 1 means no loads. Multipliers are copied when the project is a group and all
 * become 1 otherwise.
 */
#include "lateralfe/lateral_model.h"

#include <gtest/gtest.h>

namespace borvane::lateralfe {
namespace {

model::LateralInput three_loaded_nodes() {
  model::LateralInput in;
  // Values stored per node: node 5, 9 and 301 (the last).
  for (const int node : {5, 9, 301}) {
    // Values are stored at index node - 1; with factors 10, -1 and 0.5, node 9 gives 90, -9 and
    // 4.5.
    in.distributed_shear[node - 1] = 10.0 * node;
    in.distributed_moment[node - 1] = -1.0 * node;
    in.distributed_displacement[node - 1] = 0.5 * node;
  }
  // The rows list nodes in a different order from storage, so each row must follow its own node.
  in.distributed_load_node[0] = 9;
  in.distributed_load_node[1] = 5;
  in.distributed_load_node[2] = 0;    // outside 1..301
  in.distributed_load_node[3] = 302;  // outside 1..301
  in.distributed_load_node[4] = 301;
  in.distributed_load_rows = 5;
  return in;
}

TEST(LateralLoadRows, EachRowCarriesItsNodesValues) {
  const model::LateralInput in = three_loaded_nodes();
  const std::vector<LateralLoadRow> expected = {
      {9, 90.0, -9.0, 4.5}, {5, 50.0, -5.0, 2.5}, {0, 0, 0, 0}, {302, 0, 0, 0},
      {301, 3010.0, -301.0, 150.5}};
  EXPECT_EQ(lateral_load_rows(in), expected);
}

TEST(LateralLoadRows, FlagAndCountLimits) {
  model::LateralInput in = three_loaded_nodes();
  in.no_distributed_loads = 1;
  EXPECT_TRUE(lateral_load_rows(in).empty());
  in.no_distributed_loads = 0;
  in.distributed_load_rows = -3;
  EXPECT_TRUE(lateral_load_rows(in).empty());
  // The count is cut to 301, the size of the node arrays.
  in.distributed_load_rows = 100000;  // beyond the 301 rows there are
  EXPECT_EQ(lateral_load_rows(in).size(), 301u);
  in.distributed_load_rows = 2;
  EXPECT_EQ(lateral_load_rows(in).size(), 2u);
  in.no_distributed_loads = 2;  // only 1 means "no loads"
  EXPECT_EQ(lateral_load_rows(in).size(), 2u);
}

TEST(PyCurveSetupOf, ModelFieldsAndGroupFlag) {
  model::Project p;
  p.options.element_count = 60;
  p.pile.diameter = 1.2;
  p.pile.length = 18.0;
  p.pile.batter_angle = 5.0;
  p.pile.surface_angle = -3.0;
  p.lateral.static_load = 2;
  p.lateral.set_head_horizontal_force(-250.0);
  p.layers.p_multiplier[0] = 0.7;
  // Index 49 shows multipliers are copied slot by slot; unset slot 1 stays 0.
  p.layers.p_multiplier[49] = 0.4;
  p.lateral.no_group_effects = 0;  // a group: the stored multipliers
  PyCurveSetup s = py_curve_setup(p);
  EXPECT_EQ(s.element_count, 60);
  EXPECT_EQ(s.diameter, 1.2);
  EXPECT_EQ(s.length, 18.0);
  EXPECT_EQ(s.batter_angle, 5.0);
  EXPECT_EQ(s.surface_angle, -3.0);
  EXPECT_EQ(s.load_kind, 2);
  EXPECT_EQ(s.head_horizontal_force, -250.0);
  EXPECT_EQ(s.p_multiplier[0], 0.7);
  EXPECT_EQ(s.p_multiplier[1], 0.0);
  EXPECT_EQ(s.p_multiplier[49], 0.4);
  p.lateral.no_group_effects = 1;  // a single pile: every multiplier 1
  s = py_curve_setup(p);
  for (const double m : s.p_multiplier) EXPECT_EQ(m, 1.0);
}

}  // namespace
}  // namespace borvane::lateralfe
