/*
 * Tests how run_lateral_and_store writes into tables that outlive one run, and how
 * make_lateral_run_input copies project fields. The first test runs a 60-element pile and then a
 * 10-element one into the same node table and end-force record, so leftovers from the longer pile
 * would show. The second shows that a refused project zeroes an already filled table without
 * calling the enable callback. The third checks the field mapping, and that an out-of-range
 * segment count passes through to the driver, which refuses it.
 */
#include "lateralfe/solver/lateral_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/solver/lateral_run.h"

namespace borvane::lateralfe {
namespace {

// Builds a 12 m pile of 1 m diameter with n elements under a 100 head force, in 4 m of clay over
// 20 m of sand; the layers reach deeper than the pile.
model::Project clay_project(std::int32_t n) {
  model::Project p;
  p.options.element_count = n;
  p.pile.diameter = 1.0;
  p.pile.length = 12.0;
  p.layers.layer_count = 2;
  p.layers.thickness[0] = 4.0;
  p.layers.layer_type[0] = 2;
  p.layers.params[0] = {17.0, 25.0, 0.01, 0.5, 0, 22, 0, 0};
  p.layers.thickness[1] = 20.0;
  p.layers.layer_type[1] = 3;
  p.layers.params[1] = {19.0, 34.0, 0, 0, 2e4, 32, 0, 0};
  p.lateral.static_load = 1;
  p.lateral.no_group_effects = 1;
  p.lateral.set_head_horizontal_force(100.0);
  return p;
}

TEST(RunLateralAndStore, KeepsTheNodesOfThisPileOnly) {
  LateralPyNodes nodes;
  model::LateralNodeResults end_forces;
  std::vector<std::int32_t> enabled;
  const auto enable = [&](std::int32_t id) { enabled.push_back(id); };

  ASSERT_EQ(run_lateral_and_store(clay_project(60), nodes, end_forces, enable), PyCurveStatus::ok);
  EXPECT_NE(nodes.ultimate_resistance[60], 0.0);
  // Dirtying the depth array makes the equality check below prove that the second run resets the
  // end-force record rather than leaving it untouched.
  end_forces.depth.fill(5.0);  // as a later end-force pass would leave it

  ASSERT_EQ(run_lateral_and_store(clay_project(10), nodes, end_forces, enable), PyCurveStatus::ok);
  PyNodeTable table;
  // Building the table straight from the same project makes the stored values exact copies of the
  // curve builder's output, hence EXPECT_EQ instead of a tolerance.
  ASSERT_EQ(build_py_curves(py_curve_setup(clay_project(10)), clay_project(10).layers, table),
            PyCurveStatus::ok);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(nodes.py_depth[i], table.py_depth[i]) << i;
    EXPECT_EQ(nodes.ultimate_resistance[i], table.ultimate_resistance[i]) << i;
    EXPECT_EQ(nodes.residual_resistance[i], table.residual_resistance[i]) << i;
    EXPECT_EQ(nodes.reference_deflection[i], table.reference_deflection[i]) << i;
  }
  // Nodes 11 onward held the 60-element run's values, as the check on node 60 showed; they must be
  // zero now.
  for (std::size_t i = 11; i < model::kMaxNodes; ++i) {
    EXPECT_EQ(nodes.py_depth[i], 0.0) << i;
    EXPECT_EQ(nodes.ultimate_resistance[i], 0.0) << i;
    EXPECT_EQ(nodes.residual_resistance[i], 0.0) << i;
    EXPECT_EQ(nodes.reference_deflection[i], 0.0) << i;
  }
  EXPECT_EQ(end_forces, model::LateralNodeResults{});
  // Each successful run calls the callback with the same two ids in the same order, so two runs
  // give four calls.
  EXPECT_EQ(enabled, (std::vector<std::int32_t>{40103, 40102, 40103, 40102}));
}

TEST(RunLateralAndStore, RefusedProjectEnablesNothing) {
  LateralPyNodes nodes;
  model::LateralNodeResults end_forces;
  ASSERT_EQ(run_lateral_and_store(clay_project(20), nodes, end_forces, {}), PyCurveStatus::ok);
  auto bad = clay_project(20);
  bad.layers.layer_count = 0;
  int calls = 0;
  EXPECT_NE(run_lateral_and_store(bad, nodes, end_forces, [&](std::int32_t) { ++calls; }),
            PyCurveStatus::ok);
  EXPECT_EQ(nodes, LateralPyNodes{});
  EXPECT_EQ(calls, 0);
}

TEST(MakeLateralRunInput, TakesTheProjectsLateralFields) {
  auto p = clay_project(25);
  p.options.max_iterations_per_step = 30;
  p.options.convergence_tolerance = 1e-4;
  p.options.max_head_displacement = 0.5;
  p.options.initial_load_step = 0.2;
  p.pile.youngs_modulus = 3e7;
  p.pile.inertia = 0.05;
  p.lateral.set_head_moment(-40.0);
  p.lateral.head_connection = 2;
  p.lateral.rotational_spring = 8e4;
  p.lateral.segment_count = 2;
  p.lateral.segment_length = {5.0, 7.0};
  p.lateral.segment_ei = {1e6, 2e6};
  // Row 0 names node 4 while its shear and displacement sit in slot 3, so the per-node arrays are
  // read by node number minus one, giving the row {4, 12.0, 0.0, 8.0} checked below.
  p.lateral.distributed_load_rows = 1;
  p.lateral.distributed_load_node[0] = 4;
  p.lateral.distributed_shear[3] = 12.0;
  p.lateral.distributed_displacement[3] = 8.0;
  p.lateral.no_group_effects = 0;
  p.layers.p_multiplier[1] = 0.7;
  const auto in = make_lateral_run_input(p, 50);
  EXPECT_EQ(in.element_count, 25);
  EXPECT_EQ(in.max_load_steps, 50);
  EXPECT_EQ(in.max_iterations_per_step, 30);
  EXPECT_EQ(in.head_horizontal_force, 100.0);
  EXPECT_EQ(in.head_moment, -40.0);
  EXPECT_EQ(in.segment_count, 2);
  EXPECT_EQ(in.segment_ei, (std::vector<double>{1e6, 2e6}));
  EXPECT_EQ(in.p_multiplier[1], 0.7);
  ASSERT_EQ(in.rows.size(), 1u);
  EXPECT_EQ(in.rows[0], (LateralLoadRow{4, 12.0, 0.0, 8.0}));

  // A stored segment count beyond ten reaches the driver, which refuses it.
  p.lateral.segment_count = 11;
  const auto bad = make_lateral_run_input(p, 50);
  LateralRunResult r;
  run_lateral_load_steps(bad, r);
  EXPECT_EQ(r.status, LateralRunStatus::refused);
}

}  // namespace
}  // namespace borvane::lateralfe
