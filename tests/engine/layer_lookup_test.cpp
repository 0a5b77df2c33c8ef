#include "engine/layer_lookup.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace borvane::engine
