#include "model/lateral_input_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/codes.h"
#include "model/limits.h"

namespace borvane::model {
namespace {

// A table of three rows: nodes 1, 4 and 7 (of N = 10 elements) with loads.
LateralInput three_rows() {
  LateralInput l;
  store_distributed_rows(l, {{1, 10.0, 1.0, 0.5}, {4, 20.0, 2.0, 1.5}, {7, -30.0, 3.0, 2.5}});
  return l;
}

TEST(DistributedLoads, NoDistributedLoadsStoresZeroEverywhereAndOneRowForNodeOne) {
  LateralInput l = three_rows();
  l.distributed_shear[300] = 5.0;  // node 301
  clear_distributed_loads(l);
  EXPECT_EQ(l.no_distributed_loads, 1);
  EXPECT_EQ(l.distributed_load_rows, 1);
  EXPECT_EQ(l.distributed_load_node[0], 1);
  for (int i = 0; i < kMaxNodes; ++i) {
    ASSERT_EQ(l.distributed_shear[i], 0.0) << i;
    ASSERT_EQ(l.distributed_moment[i], 0.0) << i;
    ASSERT_EQ(l.distributed_displacement[i], 0.0) << i;
  }
}

TEST(DistributedLoads, RowsAreSortedByNodeAndStoredPerNode) {
  LateralInput l;
  // The user changed the second row's node from 2 to 9: its values go to node 9, and the rows sort.
  store_distributed_rows(l, {{1, 10.0, 1.0, 0.5}, {9, 20.0, 2.0, 1.5}, {5, 30.0, 3.0, 2.5}});
  EXPECT_EQ(l.no_distributed_loads, 0);
  ASSERT_EQ(l.distributed_load_rows, 3);
  EXPECT_EQ(l.distributed_load_node[0], 1);
  EXPECT_EQ(l.distributed_load_node[1], 5);
  EXPECT_EQ(l.distributed_load_node[2], 9);
  EXPECT_EQ(l.distributed_shear[8], 20.0);
  EXPECT_EQ(l.distributed_moment[8], 2.0);
  EXPECT_EQ(l.distributed_displacement[8], 1.5);
  EXPECT_EQ(l.distributed_shear[1], 0.0);  // node 2 was never named
  const std::vector<DistributedRow> expected = {{1, 10, 1, 0.5}, {5, 30, 3, 2.5}, {9, 20, 2, 1.5}};
  EXPECT_EQ(distributed_rows(l), expected);
}

TEST(DistributedLoads, ALaterRowOnTheSameNodeOverwritesAndBadNodesAreNotStored) {
  LateralInput l;
  store_distributed_rows(l, {{3, 1.0, 1.0, 1.0}, {0, 9.0, 9.0, 9.0}, {3, 2.0, 2.0, 2.0}, {302, 9.0, 9.0, 9.0}});
  EXPECT_EQ(l.distributed_load_rows, 2);
  EXPECT_EQ(l.distributed_shear[2], 2.0);
  // Without displacements (the load pages' read), a node keeps its displacement.
  store_distributed_rows(l, {{3, 5.0, 6.0, 7.0}}, false);
  EXPECT_EQ(l.distributed_shear[2], 5.0);
  EXPECT_EQ(l.distributed_displacement[2], 2.0);
}

TEST(DistributedLoads, AtMost301RowsAreStored) {
  LateralInput l;
  std::vector<DistributedRow> rows(400, DistributedRow{2, 1.0, 0.0, 0.0});
  store_distributed_rows(l, rows);
  EXPECT_EQ(l.distributed_load_rows, 301);
  // Counts outside the limits are taken as the limits.
  l.distributed_load_rows = 5000;
  EXPECT_EQ(distributed_row_count(l), 301);
  l.distributed_load_rows = -4;
  EXPECT_TRUE(distributed_rows(l).empty());
}

TEST(DistributedLoads, NodeDepthsAndChoices) {
  // (k - 1) L / N: node 4 of 10 elements on a 15 m pile is 4.5 m deep.
  EXPECT_DOUBLE_EQ(node_depth(4, 15.0, 10), 4.5);
  EXPECT_DOUBLE_EQ(node_depth(11, 15.0, 10), 15.0);
  EXPECT_EQ(selectable_node_count(10), 11);
  EXPECT_EQ(selectable_node_count(300), 301);
  for (int bad : {0, -1, 301}) {
    EXPECT_EQ(selectable_node_count(bad), 0) << bad;
    EXPECT_EQ(node_depth(2, 15.0, bad), 0.0) << bad;
  }
}

TEST(DistributedLoads, AnAddedRowTakesTheLastRowsValuesAtTheNextNodeAndStopsAtTheToe) {
  LateralInput l = three_rows();
  RowButtonStates b;
  ASSERT_TRUE(add_distributed_row(l, 10, &b));
  ASSERT_EQ(l.distributed_load_rows, 4);
  EXPECT_EQ(l.distributed_load_node[3], 8);
  EXPECT_EQ(l.distributed_shear[7], -30.0);
  EXPECT_EQ(l.distributed_moment[7], 3.0);
  EXPECT_EQ(l.distributed_displacement[7], 2.5);
  EXPECT_EQ(b, (RowButtonStates{std::nullopt, true}));
  ASSERT_TRUE(add_distributed_row(l, 10, &b));  // node 9
  ASSERT_TRUE(add_distributed_row(l, 10, &b));  // node 10
  ASSERT_TRUE(add_distributed_row(l, 10, &b));  // node 11 = N + 1: Add goes grey
  EXPECT_EQ(l.distributed_load_node[6], 11);
  EXPECT_EQ(b, (RowButtonStates{false, std::nullopt}));
  ASSERT_TRUE(add_distributed_row(l, 10, &b));  // pressed anyway: the node stays N + 1
  EXPECT_EQ(l.distributed_load_node[7], 11);
  // No rows, no usable element count, or a full table: nothing added.
  LateralInput empty;
  EXPECT_FALSE(add_distributed_row(empty, 10));
  EXPECT_FALSE(add_distributed_row(l, 0));
  l.distributed_load_rows = 301;
  EXPECT_FALSE(add_distributed_row(l, 300));
}

TEST(DistributedLoads, DeletingARowKeepsTheOtherNodesValues) {
  LateralInput l = three_rows();
  ASSERT_TRUE(delete_distributed_row(l, 2));  // node 4
  ASSERT_EQ(l.distributed_load_rows, 2);
  EXPECT_EQ(l.distributed_load_node[0], 1);
  EXPECT_EQ(l.distributed_load_node[1], 7);
  EXPECT_EQ(l.distributed_shear[6], -30.0);
  EXPECT_EQ(l.distributed_shear[3], 0.0);  // the removed row's node has no load any more
  EXPECT_EQ(l.distributed_displacement[3], 0.0);

  // A node another row still names keeps its values.
  LateralInput twice;
  twice.distributed_load_rows = 3;
  twice.distributed_load_node[0] = 2;
  twice.distributed_load_node[1] = 5;
  twice.distributed_load_node[2] = 5;
  twice.distributed_shear[4] = 7.0;
  ASSERT_TRUE(delete_distributed_row(twice, 3));
  EXPECT_EQ(twice.distributed_shear[4], 7.0);

  // Out of range, or the last row: nothing.
  EXPECT_FALSE(delete_distributed_row(l, 0));
  EXPECT_FALSE(delete_distributed_row(l, 3));
  ASSERT_TRUE(delete_distributed_row(l, 2));
  EXPECT_FALSE(delete_distributed_row(l, 1));
}

TEST(DistributedLoads, AddAndDeleteStatesOfTheTable) {
  struct Case {
    int rows;
    RowButtonStates filled, deleted;
  };
  const Case cases[] = {
      {1, {std::nullopt, false}, {true, false}},
      {2, {std::nullopt, true}, {true, true}},
      {49, {std::nullopt, true}, {true, true}},
      {50, {false, std::nullopt}, {false, std::nullopt}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(filled_table_buttons(c.rows), c.filled) << c.rows;
    EXPECT_EQ(deleted_row_buttons(c.rows), c.deleted) << c.rows;
  }
}

TEST(LateralLoadVector, ShearAndMomentOfEachNodeAreItsTwoComponents) {
  LateralInput l = three_rows();
  l.nodal_axial_force.fill(99.0);
  l.nodal_lateral_load.fill({99.0, 99.0});
  build_lateral_load_vector(l, 10);
  EXPECT_EQ(l.nodal_lateral_load[0], (std::array<double, 2>{10.0, 1.0}));
  EXPECT_EQ(l.nodal_lateral_load[3], (std::array<double, 2>{20.0, 2.0}));
  EXPECT_EQ(l.nodal_lateral_load[6], (std::array<double, 2>{-30.0, 3.0}));
  EXPECT_EQ(l.nodal_lateral_load[1], (std::array<double, 2>{0.0, 0.0}));
  EXPECT_EQ(l.nodal_lateral_load[11], (std::array<double, 2>{0.0, 0.0}));  // beyond N + 1: cleared
  for (double f : l.nodal_axial_force) ASSERT_EQ(f, 0.0);

  // The last node of 300 elements is node 301; a load there is carried, and nothing is read beyond.
  l.distributed_shear[300] = 4.0;
  build_lateral_load_vector(l, 300);
  EXPECT_EQ(l.nodal_lateral_load[300][0], 4.0);
  build_lateral_load_vector(l, 301);  // no usable element count: cleared only
  EXPECT_EQ(l.nodal_lateral_load[0][0], 0.0);
}

TEST(StiffnessSegments, AddTakesThePreviousSegmentAndStopsAtTen) {
  LateralInput l;
  l.segment_count = 1;
  l.segment_length[0] = 6.0;
  l.segment_ei[0] = 800000.0;
  ASSERT_TRUE(add_segment(l));
  EXPECT_EQ(l.segment_count, 2);
  EXPECT_EQ(l.segment_length[1], 6.0);
  EXPECT_EQ(l.segment_ei[1], 800000.0);
  for (int k = 3; k <= 10; ++k) ASSERT_TRUE(add_segment(l)) << k;
  EXPECT_FALSE(add_segment(l));
  EXPECT_EQ(l.segment_count, 10);
}

TEST(StiffnessSegments, DeleteTheLastOrOneInTheMiddle) {
  LateralInput l;
  l.segment_count = 3;
  l.segment_length = {1.0, 2.0, 3.0};
  l.segment_ei = {10.0, 20.0, 30.0};
  // The middle one: the later segments move down, the second stays selected.
  EXPECT_EQ(delete_segment(l, 2), 2);
  EXPECT_EQ(l.segment_count, 2);
  EXPECT_EQ(l.segment_length[1], 3.0);
  EXPECT_EQ(l.segment_ei[1], 30.0);
  EXPECT_EQ(l.segment_length[2], 0.0);
  // The last one: cleared, the new last selected.
  EXPECT_EQ(delete_segment(l, 2), 1);
  EXPECT_EQ(l.segment_count, 1);
  EXPECT_EQ(l.segment_length[1], 0.0);
  EXPECT_EQ(l.segment_ei[1], 0.0);
  // Outside 1..count: nothing.
  EXPECT_EQ(delete_segment(l, 0), 0);
  EXPECT_EQ(delete_segment(l, 2), 0);
  EXPECT_EQ(l.segment_count, 1);
}

TEST(StiffnessSegments, ThePileLengthIsTheSumOfTheSegmentsWhenThereIsOne) {
  Project p;
  p.pile.length = 12.0;
  p.lateral.segment_count = 3;
  p.lateral.segment_length = {2.5, 4.0, 3.5, 100.0};  // the fourth is not a segment
  ASSERT_TRUE(store_segment(p.lateral, 2, 4.25, 1.0e6));
  EXPECT_FALSE(store_segment(p.lateral, 4, 1.0, 1.0));
  EXPECT_TRUE(set_length_from_segments(p.lateral, p.pile));
  EXPECT_DOUBLE_EQ(p.pile.length, 10.25);
  // No segments, or a sum that is no length: the pile keeps its length.
  p.lateral.segment_count = 0;
  EXPECT_FALSE(set_length_from_segments(p.lateral, p.pile));
  p.lateral.segment_count = 1;
  p.lateral.segment_length[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(set_length_from_segments(p.lateral, p.pile));
  EXPECT_DOUBLE_EQ(p.pile.length, 10.25);
}

TEST(StiffnessSegments, LinearStiffnessIsEOfThePileTimesTheSectionsI) {
  Project p;
  p.pile.section_type = SectionType::kCircular;
  p.pile.section_dim = {0.9, 0.0, 0.0, 0.0};
  p.pile.youngs_modulus = 25.0e6;
  p.pile.inertia = 1.0;  // stale: computed again
  p.lateral.stiffness_nonlinear = 1;
  set_linear_stiffness(p);
  // I = pi 0.9^4 / 64 = 0.0322062334 m4; EI = 25e6 I = 805155.836 kN.m2.
  EXPECT_NEAR(p.pile.inertia, 0.0322062334, 1e-9);
  EXPECT_EQ(p.lateral.stiffness_nonlinear, 0);
  for (double ei : p.lateral.segment_ei) EXPECT_NEAR(ei, 805155.836, 1e-3);
}

TEST(TopConnectionAndCyclicLoad, RadioPositionsStoreTheirCodes) {
  LateralInput l;
  ASSERT_TRUE(store_top_connection(l, 3, 250.0));
  EXPECT_EQ(l.head_connection, PileHeadConnection::kPartiallyRestrained);
  EXPECT_EQ(l.rotational_spring, 250.0);
  ASSERT_TRUE(store_top_connection(l, 1, 999.0));
  EXPECT_EQ(l.head_connection, PileHeadConnection::kFree);
  EXPECT_EQ(l.rotational_spring, 0.0);
  l.rotational_spring = 5.0;
  ASSERT_TRUE(store_top_connection(l, 2, std::nullopt));
  EXPECT_EQ(l.head_connection, PileHeadConnection::kRigid);
  EXPECT_EQ(l.rotational_spring, 0.0);
  EXPECT_FALSE(store_top_connection(l, 0, 1.0));
  EXPECT_EQ(l.head_connection, PileHeadConnection::kRigid);

  store_cyclic_load(l, false, 20);
  EXPECT_EQ(l.static_load, 0);
  EXPECT_EQ(l.cycle_count, 20);
  store_cyclic_load(l, true, 50);
  EXPECT_EQ(l.static_load, 1);
  EXPECT_EQ(l.cycle_count, 0);
}

TEST(LayerSteps, PMultipliersOfTheLayersReadAndNullLayersWhite) {
  LayerTable t;
  t.layer_count = 3;
  t.p_multiplier = {1.0, 1.0, 1.0, 1.0};
  const std::optional<double> two[] = {0.8, std::nullopt};  // a grid of two rows, the second refused
  store_p_multipliers(t, two);
  EXPECT_EQ(t.p_multiplier[0], 0.8);
  EXPECT_EQ(t.p_multiplier[1], 1.0);
  EXPECT_EQ(t.p_multiplier[2], 1.0);

  t.layer_type = {LayerType::kNull, LayerType::kGranular, LayerType::kNull, LayerType::kNull};
  t.colour = {255, 255, 255, 255};
  whiten_null_layers(t);
  EXPECT_EQ(t.colour[0], 0xFFFFFF);
  EXPECT_EQ(t.colour[1], 255);
  EXPECT_EQ(t.colour[2], 0xFFFFFF);
  EXPECT_EQ(t.colour[3], 255);  // not among the layers
}

}  // namespace
}  // namespace borvane::model
