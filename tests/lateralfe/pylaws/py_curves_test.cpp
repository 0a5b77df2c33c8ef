#include "lateralfe/pylaws/py_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace borvane::lateralfe {
namespace {

struct Layer {
  std::int32_t type;   // 1 null, 2 clay, 3 sand, 4 rock
  std::int32_t water;  // 1 below the water table
  double thickness;
  std::array<double, 8> slots;
};

model::LayerTable table_of(const std::vector<Layer>& layers) {
  model::LayerTable t;
  t.layer_count = static_cast<std::int32_t>(layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    t.layer_type[k] = layers[k].type;
    t.water_state[k] = layers[k].water;
    t.thickness[k] = layers[k].thickness;
    t.params[k] = layers[k].slots;
  }
  return t;
}

PyCurveSetup setup_of(int elements, double length, double diameter = 1.0) {
  PyCurveSetup s;
  s.element_count = elements;
  s.length = length;
  s.diameter = diameter;
  s.load_kind = 1;
  s.head_horizontal_force = 100.0;
  s.p_multiplier.fill(1.0);
  return s;
}

// Slots: unit weight, strength, eps50 / ..., J / modulus, k / RQD / nu, code, strength increase, -.
Layer matlock(double thickness, double c) {
  return {2, 0, thickness, {18.0, c, 0.01, 0.5, 0.0, 22.0, 0.0, 0.0}};
}

PyNodeTable build(const PyCurveSetup& setup, const model::LayerTable& layers) {
  PyNodeTable out;
  EXPECT_EQ(build_py_curves(setup, layers, out), PyCurveStatus::ok);
  return out;
}

double node_z(int j, const PyCurveSetup& s) { return (j - 1) * s.length / s.element_count; }

// In one layer of constant strength the equivalent depth of a segment top is that segment top, so
// every node's p-y depth is its own depth (within the Newton tolerance); the toe, at the bottom of
// the layer, keeps its depth below the layer's top.
TEST(PyCurves, SingleUniformLayerGivesNodeDepths) {
  const PyCurveSetup setup = setup_of(20, 12.0, 1.2);
  const PyNodeTable t = build(setup, table_of({matlock(12.0, 30.0)}));
  ASSERT_EQ(t.node_count, 21);
  for (int j = 1; j <= 21; ++j) {
    EXPECT_NEAR(t.py_depth[j - 1], node_z(j, setup), 1e-6) << "node " << j;
    EXPECT_NEAR(t.effective_stress[j - 1], 18.0 * node_z(j, setup), 1e-12) << "node " << j;
    EXPECT_EQ(t.params[j - 1][5], 22.0);
  }
  // Matlock at the toe, z = 12: (18 x 12 / 30 + 3 + 0.5 x 12 / 1.2) x 30 x 1.2 = 547.2 > 9 c D = 324:
  // the cap 324; y50 = 2.5 x 0.01 x 1.2 = 0.03.
  EXPECT_NEAR(t.ultimate_resistance[20], 324.0, 1e-9);
  EXPECT_NEAR(t.reference_deflection[20], 0.03, 1e-15);
  // Node 2 at z = 0.6: (18 x 0.6 / 30 + 3 + 0.25) x 36 = 129.96, up to the depth tolerance.
  EXPECT_NEAR(t.ultimate_resistance[1], 129.96, 1e-5);
}

// A stronger layer under a weaker one: the accumulated resistance of the weak layer is reached at a
// shallower depth in the strong soil, so the p-y depths there are smaller than the node depths; a
// weaker layer under a stronger one gives larger depths.
TEST(PyCurves, EquivalentDepthsInLayeredClay) {
  const PyCurveSetup setup = setup_of(20, 10.0);
  const PyNodeTable stronger = build(setup, table_of({matlock(5.0, 20.0), matlock(5.0, 60.0)}));
  const PyNodeTable weaker = build(setup, table_of({matlock(5.0, 60.0), matlock(5.0, 20.0)}));
  for (int j = 12; j <= 21; ++j) {  // z = 5.5 .. 10, the lower layer
    const double z = node_z(j, setup);
    EXPECT_LT(stronger.py_depth[j - 1], z - 0.05) << "node " << j;
    EXPECT_GT(weaker.py_depth[j - 1], z + 0.05) << "node " << j;
  }
  for (int j = 1; j <= 10; ++j) {  // the upper layer is uniform down to its nodes
    EXPECT_NEAR(stronger.py_depth[j - 1], node_z(j, setup), 1e-6) << "node " << j;
  }
}

// Air and water over sand: the null nodes carry nothing, the first sand node takes the ground
// surface at its segment top (p-y depth h/2), and the average unit weight of a sand node counts
// from the bottom of the null layers: sigma'_v / (z - H0).
TEST(PyCurves, NullLayersOverSand) {
  const PyCurveSetup setup = setup_of(10, 10.0);  // h = 1
  const model::LayerTable layers = table_of({
      {1, 0, 1.0, {0.0, 0, 0, 0, 0, 11.0, 0, 0}},                // air
      {1, 1, 1.0, {10.0, 0, 0, 0, 0, 12.0, 0, 0}},               // water
      {3, 1, 2.0, {19.0, 32.0, 0, 0, 20000.0, 31.0, 0, 0}},      // API sand, gamma' 9
      {3, 1, 20.0, {21.0, 36.0, 0, 0, 30000.0, 31.0, 0, 0}},     // API sand, gamma' 11
  });
  const PyNodeTable t = build(setup, layers);
  for (const int j : {1, 2}) {
    EXPECT_EQ(t.ultimate_resistance[j - 1], 0.0) << j;
    EXPECT_EQ(t.residual_resistance[j - 1], 0.0) << j;
    EXPECT_EQ(t.reference_deflection[j - 1], 0.0) << j;
  }
  EXPECT_EQ(t.py_depth[1], 1.0);  // a null node keeps its own depth
  EXPECT_NEAR(t.py_depth[2], 0.5, 1e-15);
  // Node 3 (z = 2 = H0) takes its own layer's gamma' = 9; node 7 (z = 6) the average
  // (9 x 2 + 11 x 2) / (6 - 2) = 10.
  auto model_at = [&](int j, double unit_weight) {
    const auto& s = t.params[j - 1];
    PyResistanceInputs in{31, 3, unit_weight, s[1], 0, 0, 1, 0, 0, 100.0, 1.0, t.py_depth[j - 1]};
    PyResistance r;
    compute_py_ultimate_resistance(in, r);
    return r.ultimate;
  };
  EXPECT_GT(t.ultimate_resistance[2], 0.0);
  EXPECT_DOUBLE_EQ(t.ultimate_resistance[2], model_at(3, 9.0));
  EXPECT_NEAR(t.effective_stress[6], 40.0, 1e-12);
  EXPECT_DOUBLE_EQ(t.ultimate_resistance[6], model_at(7, 10.0));
}

// Weak and strong rock take the depth below the top of their own layer, whatever lies above; so
// does the toe below the last layer's bottom, which continues the last layer.
TEST(PyCurves, RockTakesTheDepthBelowItsLayerTop) {
  const PyCurveSetup setup = setup_of(10, 10.0);
  const model::LayerTable layers = table_of({
      matlock(3.0, 40.0),
      {4, 0, 2.0, {22.0, 5.0, 0.0005, 50000.0, 40.0, 41.0, 0, 0}},  // weak rock, z 3..5
      {4, 0, 3.0, {24.0, 50.0, 0, 0, 0, 42.0, 0, 0}},                // strong rock, z 5..8
  });
  const PyNodeTable t = build(setup, layers);
  // Nodes 4 to 11 at z = 3 .. 10: weak rock from 3, strong rock from 5 (continuing below 8).
  const double expected[] = {0, 0, 0, 0.0, 1.0, 0.0, 1.0, 2.0, 3.0, 4.0, 5.0};
  for (int j = 4; j <= 11; ++j) {
    EXPECT_DOUBLE_EQ(t.py_depth[j - 1], expected[j - 1]) << "node " << j;
  }
  // Toe at z = 10, 2 m below the last bottom: stress runs on with the last layer's 24 kN/m3.
  EXPECT_NEAR(t.effective_stress[10], 18.0 * 3 + 22.0 * 2 + 24.0 * 5, 1e-12);
  EXPECT_EQ(t.params[10][5], 42.0);
  // Strong rock: p_u = 0.5 x 1000 x 50 x 1 = 25000 kN/m, y_ref = 0.0004 D.
  EXPECT_NEAR(t.ultimate_resistance[10], 25000.0, 1e-9);
  EXPECT_NEAR(t.reference_deflection[10], 0.0004, 1e-18);
}

TEST(PyCurves, NodeOnABoundaryBelongsToTheLowerLayer) {
  const PyCurveSetup setup = setup_of(20, 10.0);  // node 6 at z = 2.5 exactly
  const PyNodeTable t = build(setup, table_of({matlock(2.5, 20.0), matlock(7.5, 50.0)}));
  EXPECT_EQ(t.params[4][1], 20.0);
  EXPECT_EQ(t.params[5][1], 50.0);
  EXPECT_EQ(t.params[6][1], 50.0);
}

// The liquefied-layer flag: a liquefied layer under a layer that is not liquefied evaluates its
// nodes at sigma'_v / 10; under another liquefied layer (uniform here) at the equivalent depth,
// which is the node depth. The deepest liquefied layer below the first decides for all.
TEST(PyCurves, LiquefiedLayerFlag) {
  const PyCurveSetup setup = setup_of(10, 10.0);
  const Layer sand{3, 1, 3.0, {19.0, 33.0, 0, 0, 20000.0, 31.0, 0, 0}};
  Layer liquefied{3, 1, 3.0, {18.0, 30.0, 0, 0, 0, 33.0, 0, 0}};
  Layer liquefied_deep = liquefied;
  liquefied_deep.thickness = 7.0;
  const PyNodeTable under_sand = build(setup, table_of({sand, liquefied_deep}));
  for (int j = 5; j <= 11; ++j) {
    EXPECT_DOUBLE_EQ(under_sand.py_depth[j - 1], under_sand.effective_stress[j - 1] / 10.0) << j;
  }
  const PyNodeTable under_liquefied = build(setup, table_of({liquefied, liquefied_deep}));
  for (int j = 2; j <= 11; ++j) {
    EXPECT_NEAR(under_liquefied.py_depth[j - 1], node_z(j, setup), 1e-6) << j;
  }
  // Liquefied under liquefied, then sand, then liquefied again: the last decides (flag false).
  Layer short_sand = sand;
  short_sand.thickness = 1.0;
  Layer thin_liquefied = liquefied;
  thin_liquefied.thickness = 2.0;
  const PyNodeTable mixed =
      build(setup, table_of({thin_liquefied, thin_liquefied, short_sand, liquefied_deep}));
  EXPECT_DOUBLE_EQ(mixed.py_depth[2], mixed.effective_stress[2] / 10.0);  // z = 2, layer 2
}

TEST(PyCurves, PMultiplierScalesTheResistancesOnly) {
  PyCurveSetup setup = setup_of(12, 9.0);
  const model::LayerTable layers = table_of({matlock(4.0, 25.0), matlock(5.0, 45.0)});
  const PyNodeTable plain = build(setup, layers);
  setup.p_multiplier[0] = 0.7;
  setup.p_multiplier[1] = 0.7;
  const PyNodeTable group = build(setup, layers);
  for (int j = 0; j < 13; ++j) {
    EXPECT_DOUBLE_EQ(group.ultimate_resistance[j], 0.7 * plain.ultimate_resistance[j]) << j;
    EXPECT_DOUBLE_EQ(group.residual_resistance[j], 0.7 * plain.residual_resistance[j]) << j;
    EXPECT_EQ(group.reference_deflection[j], plain.reference_deflection[j]) << j;
    EXPECT_EQ(group.py_depth[j], plain.py_depth[j]) << j;
  }
}

// Newton stops before any correction when the first trial z_i - h/4 already matches within
// 1e-6 kN. Elastic layers (p_r = 0.1 k D^2, constant with depth), h = 1: node 2 reaches
// F_2 = 1.5 P1; node 3 (z = 2, lower layer, P2 = 0.001 kN/m) starts at z* = 1.75 where
// P2 x 1.75 - 1.5 P1 = 5e-7. Stopping there gives 1.75 + (2 - 1.5) = 2.25; one correction would
// move z* by 5e-7 / 0.001 = 0.0005.
TEST(PyCurves, NewtonStopsAtOnceWhenTheFirstTrialMatches) {
  const PyCurveSetup setup = setup_of(10, 10.0);
  const double p2 = 0.001;
  const double p1 = (p2 * 1.75 - 5e-7) / 1.5;
  const model::LayerTable layers = table_of({
      {2, 0, 2.0, {18.0, 0, 0, 10.0 * p1, 0, 52.0, 0, 0}},
      {2, 0, 8.0, {18.0, 0, 0, 10.0 * p2, 0, 52.0, 0, 0}},
  });
  const PyNodeTable t = build(setup, layers);
  EXPECT_NEAR(t.py_depth[1], 1.0, 1e-9);
  EXPECT_NEAR(t.py_depth[2], 2.25, 1e-9);
}

// A soil layer above null ones (H0 below the node): the average unit weight counts from H0 and
// would be sigma'_v / (z - H0) < 0; the node's own layer gives it instead. Clay c = 20 kPa,
// gamma = 18, J = 0.5, D = 1; node 2 at z = 1 (p-y depth 1): p_u = (18 x 1 / 20 + 3 + 0.5) x 20 = 88
// (with -18 it would be 52).
TEST(PyCurves, SoilAboveNullLayersUsesItsOwnUnitWeight) {
  const PyCurveSetup setup = setup_of(10, 10.0);
  const Layer clay{2, 0, 4.0, {18.0, 20.0, 0.02, 0.5, 0, 22.0, 0, 0}};
  Layer deep = clay;
  deep.thickness = 10.0;
  const model::LayerTable layers =
      table_of({clay, {1, 1, 2.0, {10.0, 0, 0, 0, 0, 12.0, 0, 0}}, deep});
  const PyNodeTable t = build(setup, layers);
  EXPECT_NEAR(t.py_depth[1], 1.0, 1e-6);
  EXPECT_NEAR(t.ultimate_resistance[1], 88.0, 1e-4);
}

// Trapezoid rule on 100 steps, by hand. Rock model 44 with D = 1 and q = 1 MPa:
// p_r(z) = (0.1 z + 0.3) x 1000 up to z = 6, 900 below, so the integral to t <= 6 is
// 1000 (0.05 t^2 + 0.3 t), exact for the trapezoid rule where the kink falls on the grid.
TEST(PyCurves, IntegralOfTheResidualResistance) {
  const PyResistanceInputs in{44, 4, 20.0, 1.0, 0, 0, 1, 0, 0, 100.0, 1.0, -99.0};
  EXPECT_NEAR(integrate_py_resistance(in, 10.0, 4.25), 1000.0 * (0.05 * 4.25 * 4.25 + 0.3 * 4.25),
              1e-9);                                                  // ends inside a step
  EXPECT_NEAR(integrate_py_resistance(in, 10.0, 8.0), 3600.0 + 900.0 * 2.0, 1e-9);
  EXPECT_NEAR(integrate_py_resistance(in, 10.0, 12.0), 3600.0 + 900.0 * 6.0, 1e-9);  // grid 12
  EXPECT_NEAR(integrate_py_resistance(in, 10.0, 0.05), 1000.0 * (0.05 * 0.0025 + 0.015), 1e-12);
  EXPECT_EQ(integrate_py_resistance(in, 10.0, 0.0), 0.0);
  EXPECT_EQ(integrate_py_resistance(in, 10.0, -1.0), 0.0);
  EXPECT_EQ(integrate_py_resistance(in, 10.0, std::nan("")), 0.0);
}

TEST(PyCurves, RefusedInputsGiveZeroOutputs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(PyCurveSetup&, model::LayerTable&)> spoil;
    int node_count;  // of the zeroed outputs
  };
  const Case cases[] = {
      {"no elements", [](PyCurveSetup& s, model::LayerTable&) { s.element_count = 0; }, 0},
      {"301 elements", [](PyCurveSetup& s, model::LayerTable&) { s.element_count = 301; }, 0},
      {"zero diameter", [](PyCurveSetup& s, model::LayerTable&) { s.diameter = 0.0; }, 11},
      {"NaN diameter", [&](PyCurveSetup& s, model::LayerTable&) { s.diameter = nan; }, 11},
      {"negative length", [](PyCurveSetup& s, model::LayerTable&) { s.length = -10.0; }, 11},
      {"infinite length", [&](PyCurveSetup& s, model::LayerTable&) { s.length = inf; }, 11},
      {"no layers", [](PyCurveSetup&, model::LayerTable& l) { l.layer_count = 0; }, 11},
      {"51 layers", [](PyCurveSetup&, model::LayerTable& l) { l.layer_count = 51; }, 11},
      {"negative thickness", [](PyCurveSetup&, model::LayerTable& l) { l.thickness[1] = -1.0; }, 11},
      {"NaN thickness", [&](PyCurveSetup&, model::LayerTable& l) { l.thickness[0] = nan; }, 11},
      {"NaN slot", [&](PyCurveSetup&, model::LayerTable& l) { l.params[1][6] = nan; }, 11},
      {"infinite slot", [&](PyCurveSetup&, model::LayerTable& l) { l.params[0][1] = inf; }, 11},
      {"NaN p-multiplier", [&](PyCurveSetup& s, model::LayerTable&) { s.p_multiplier[1] = nan; }, 11},
  };
  for (const Case& c : cases) {
    PyCurveSetup setup = setup_of(10, 10.0);
    model::LayerTable layers = table_of({matlock(4.0, 30.0), matlock(6.0, 50.0)});
    c.spoil(setup, layers);
    PyNodeTable t;
    t.node_count = 99;
    t.py_depth.assign(400, 3.0);
    EXPECT_EQ(build_py_curves(setup, layers, t), PyCurveStatus::refused) << c.what;
    EXPECT_EQ(t.node_count, c.node_count) << c.what;
    PyNodeTable zero;
    zero.node_count = c.node_count;
    const auto n = static_cast<std::size_t>(c.node_count);
    zero.py_depth = zero.ultimate_resistance = zero.residual_resistance =
        zero.reference_deflection = zero.effective_stress = std::vector<double>(n, 0.0);
    zero.params.assign(n, {});
    EXPECT_EQ(t, zero) << c.what;
  }
  // Slots and multipliers of layers beyond the count are not read.
  PyCurveSetup setup = setup_of(10, 10.0);
  model::LayerTable layers = table_of({matlock(4.0, 30.0), matlock(6.0, 50.0)});
  layers.params[2][0] = nan;
  setup.p_multiplier[2] = nan;
  PyNodeTable t;
  EXPECT_EQ(build_py_curves(setup, layers, t), PyCurveStatus::ok);
}

TEST(PyCurves, OutputThatIsNotFiniteIsReported) {
  // A huge head load on a sloping surface gives finite factors; an infinite one does not.
  PyCurveSetup setup = setup_of(10, 10.0);
  setup.surface_angle = 10.0;
  setup.head_horizontal_force = std::numeric_limits<double>::infinity();
  setup.batter_angle = std::numeric_limits<double>::quiet_NaN();
  PyNodeTable t;
  EXPECT_EQ(build_py_curves(setup, table_of({matlock(10.0, 30.0)}), t), PyCurveStatus::not_finite);
  EXPECT_EQ(t.node_count, 11);
  for (const double v : t.ultimate_resistance) EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace borvane::lateralfe
