#include "engine/layer_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/pile_weight.h"
#include "model/project.h"

namespace borvane::engine {
namespace {

model::LayerTable two_layers() {
  model::LayerTable t;
  t.layer_count = 2;
  t.thickness[0] = 5.0;
  t.thickness[1] = 10.0;
  t.params[0][0] = 20.0;  // dry, gamma' = 20
  t.water_state[0] = 0;
  t.params[1][0] = 24.0;  // submerged, gamma' = 14
  t.water_state[1] = 1;
  return t;
}

TEST(NodeDepth, MultipliesBeforeDividing) {
  EXPECT_EQ(node_depth(1, 10.0, 10), 0.0);
  EXPECT_EQ(node_depth(11, 10.0, 10), 10.0);
  // (j-1) L / N, not (j-1) (L / N): 3 * 0.1 / 3 differs from 3 * (0.1 / 3) in the last bit.
  EXPECT_EQ(node_depth(4, 0.1, 3), 3.0 * 0.1 / 3.0);
}

TEST(LayerAtDepth, BoundariesAndStress) {
  const auto t = two_layers();
  struct Row {
    double z;
    int index;
    double top, d, stress;
  } rows[] = {
      {0.0, 0, 0.0, 0.0, 0.0},
      {2.5, 0, 0.0, 2.5, 50.0},
      {5.0, 1, 5.0, 0.0, 100.0},   // on the boundary: the lower layer
      {10.0, 1, 5.0, 5.0, 170.0},  // 100 + 14 * 5
      {15.0, 1, 5.0, 10.0, 240.0}, // bottom of the profile: last layer
      {20.0, 1, 5.0, 15.0, 310.0}, // below: the last layer continues
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.z);
    const LayerAt at = layer_at_depth(t, r.z);
    EXPECT_EQ(at.index, r.index);
    EXPECT_DOUBLE_EQ(at.top, r.top);
    EXPECT_DOUBLE_EQ(at.depth_in_layer, r.d);
    EXPECT_DOUBLE_EQ(at.effective_vertical_stress, r.stress);
  }
}

TEST(LayerAtDepth, NoLayersAndBadCounts) {
  model::LayerTable t = two_layers();
  t.layer_count = 0;
  EXPECT_EQ(layer_at_depth(t, 1.0).index, -1);
  t.layer_count = -3;
  EXPECT_EQ(layer_at_depth(t, 1.0).index, -1);
  t.layer_count = 999;  // never read past the 50 slots
  EXPECT_LE(layer_at_depth(t, 1e9).index, model::kMaxLayers - 1);
}

TEST(LayerAtDepth, SubmergedUnitWeightTenAddsNoStress) {
  model::LayerTable t;
  t.layer_count = 1;
  t.thickness[0] = 10.0;
  t.params[0][0] = 10.0;
  t.water_state[0] = 1;
  EXPECT_EQ(layer_at_depth(t, 7.0).effective_vertical_stress, 0.0);
}

// The per-node scan the run table replaces: a walk from the top for every node, the stress and the
// pile weight summed layer by layer from the head.
struct Scanned {
  int index = -1;
  double top = 0.0, depth_in_layer = 0.0, stress = 0.0, weight = 0.0;
};
Scanned scan_from_top(const model::LayerTable& t, double z, double area) {
  const int count = std::clamp(t.layer_count, 0, model::kMaxLayers);
  Scanned s;
  if (count < 1) return s;
  auto gamma = [&](int i) { return t.water_state[i] == 1 ? t.params[i][0] - 10.0 : t.params[i][0]; };
  auto unit_weight = [&](int i) { return t.water_state[i] == 1 ? 14.0 : 24.0; };  // concrete
  int i = 0;
  double top = 0.0, stress = 0.0;
  while (i < count - 1 && z >= top + t.thickness[i]) {
    stress = stress + gamma(i) * t.thickness[i];
    top = top + t.thickness[i];
    ++i;
  }
  double w = 0.0;
  for (int k = 0; k < i; ++k) w = w + area * unit_weight(k) * t.thickness[k];
  s.index = i;
  s.top = top;
  s.depth_in_layer = z - top;
  s.stress = stress + gamma(i) * s.depth_in_layer;
  s.weight = w + area * unit_weight(i) * s.depth_in_layer;
  return s;
}

model::LayerTable layers_of(const std::vector<double>& thickness) {
  model::LayerTable t;
  t.layer_count = static_cast<int>(thickness.size());
  for (int i = 0; i < t.layer_count; ++i) {
    t.thickness[i] = thickness[static_cast<std::size_t>(i)];
    t.params[i][0] = 17.0 + 0.3 * i;
    t.water_state[i] = i >= 2 ? 1 : 0;
  }
  return t;
}

// The run's node table, built in one sweep, against the scan from the top node by node, to the
// bit: nodes on layer boundaries, layers of no thickness, a pile below the profile, one and fifty
// layers, the fewest and the most elements, and a pile length that makes the depths fall (the
// sweep then starts from the top again).
TEST(RunNodeTable, SameAsScanningFromTheTopForEveryNode) {
  std::vector<double> fifty;
  for (int i = 0; i < 50; ++i) fifty.push_back(i % 5 == 4 ? 0.0 : 1.0 + 0.37 * (i % 3));
  const struct {
    const char* name;
    std::vector<double> thickness;
    int elements;
    double length;
  } cases[] = {
      {"one layer, one element", {10.0}, 1, 10.0},
      {"nodes on both boundaries", {5.0, 10.0}, 3, 15.0},
      {"nodes on a boundary, 300 elements", {2.5, 2.5, 5.0}, 300, 10.0},
      {"layers of no thickness", {0.0, 3.0, 0.0, 0.0, 4.0}, 7, 7.0},
      {"pile below the profile", {1.0, 2.0}, 10, 9.5},
      {"fifty layers, 300 elements", fifty, 300, 60.0},
      {"fifty layers, 100 elements, short pile", fifty, 100, 0.001},
      {"falling depths", {1.0, 2.0, 3.0}, 6, -4.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const model::LayerTable t = layers_of(c.thickness);
    RunNodeTable table;
    build_run_node_table(c.elements, c.length, t, table);
    ASSERT_EQ(table.node_count, c.elements + 1);
    std::vector<double> weight(static_cast<std::size_t>(table.node_count));
    const double area = 0.2827;
    pile_weight_of_nodes(table, area, false, t, weight);
    for (int j = 1; j <= table.node_count; ++j) {
      SCOPED_TRACE(j);
      const double z = node_depth(j, c.length, c.elements);
      const Scanned s = scan_from_top(t, z, area);
      EXPECT_EQ(table.depth[j - 1], z);
      EXPECT_EQ(table.at[j - 1].index, s.index);
      EXPECT_EQ(table.at[j - 1].top, s.top);
      EXPECT_EQ(table.at[j - 1].depth_in_layer, s.depth_in_layer);
      EXPECT_EQ(table.at[j - 1].effective_vertical_stress, s.stress);
      EXPECT_EQ(weight[static_cast<std::size_t>(j) - 1], s.weight);
      const double dz = c.length / c.elements;
      EXPECT_EQ(table.tributary_length[j - 1], j == 1 || j == table.node_count ? dz / 2.0 : dz);
    }
  }
}

TEST(RunNodeTable, RefusesElementCountsOutsideTheLimits) {
  const model::LayerTable t = layers_of({5.0});
  RunNodeTable table;
  for (int n : {0, -1, 301}) {
    build_run_node_table(n, 10.0, t, table);
    EXPECT_EQ(table.node_count, 0) << n;
  }
}

}  // namespace
}  // namespace borvane::engine
