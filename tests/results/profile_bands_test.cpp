// Band geometry of the profile and the hit test of a click.

#include "results/profile_bands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "profile_fixtures.h"

namespace borvane::results {
namespace {

// The project comes from the fixture with its defaults. The expected values hold the comment's
// symbols: B is bottom, H is height, Y1 is y_top and Y0 is y_bottom.
TEST(ProfileBands, DefaultProjectRangeAndBands) {
  const ProfileGeometry g = profile_bands(fixtures::default_project());
  // T0 = 0, L = 10, D = 5 + 10 = 15: B = -15, H = 15, Y1 = 0.2 H = 3, Y0 = B - 0.05 H = -15.75.
  EXPECT_EQ(g.layer_count, 2);
  EXPECT_FLOAT_EQ(g.bottom, -15.0f);
  EXPECT_FLOAT_EQ(g.height, 15.0f);
  EXPECT_FLOAT_EQ(g.y_top, 3.0f);
  EXPECT_FLOAT_EQ(g.y_bottom, -15.75f);
  // The range is y_top minus y_bottom: 3 - (-15.75) = 18.75.
  EXPECT_FLOAT_EQ(g.range, 18.75f);
  // The toe lies one pile length below the head: 0 - 10 = -10.
  EXPECT_FLOAT_EQ(g.toe, -10.0f);
  ASSERT_EQ(g.bands.size(), 2u);
  // Bands stack down from the head, each as thick as its layer. Layer 2's lower edge at -15 meets
  // B exactly.
  EXPECT_FLOAT_EQ(g.bands[0].upper, 0.0f);
  EXPECT_FLOAT_EQ(g.bands[0].lower, -5.0f);
  EXPECT_FLOAT_EQ(g.bands[1].upper, -5.0f);
  EXPECT_FLOAT_EQ(g.bands[1].lower, -15.0f);
}

// Here the layers total 7 m, less than the 10 m pile. The bottom is therefore set 1.5 L = 15 below
// the raised head at 2, not at the layer depth.
TEST(ProfileBands, LayersThinnerThanThePileReachDownToOneAndAHalfLengths) {
  model::Project p = fixtures::default_project();
  p.pile.top_level = 2.0;
  p.layers.thickness[0] = 3.0;
  p.layers.thickness[1] = 4.0;  // D = 7 < L = 10
  const ProfileGeometry g = profile_bands(p);
  EXPECT_FLOAT_EQ(g.bottom, 2.0f - 15.0f);
  EXPECT_FLOAT_EQ(g.height, 15.0f);
  // Layer 2 starts where layer 1 ends: 2 - 3 = -1.
  EXPECT_FLOAT_EQ(g.bands[1].upper, -1.0f);
  EXPECT_FLOAT_EQ(g.bands[1].lower, -13.0f);  // the last band runs to B, the toe (-8) inside it
}

// A 20 m layer reaches below 1.5 L, so the band keeps its own thickness rather than stopping at
// 15.
TEST(ProfileBands, SingleLayerRunsFromHeadToBottom) {
  model::Project p = fixtures::default_project();
  p.layers.layer_count = 1;
  p.layers.thickness[0] = 20.0;
  const ProfileGeometry g = profile_bands(p);
  ASSERT_EQ(g.bands.size(), 1u);
  EXPECT_FLOAT_EQ(g.bands[0].upper, 0.0f);
  EXPECT_FLOAT_EQ(g.bands[0].lower, -20.0f);
}

// Each case damages one or more inputs. The checks only require finite, ordered and positive
// geometry, not particular values.
TEST(ProfileBands, DamagedValuesGiveAUsableRange) {
  struct Case {
    int layers;
    double length;
    double top;
    double thickness;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {Case{0, 0.0, 0.0, 5.0}, Case{2, nan, 0.0, 5.0}, Case{2, 10.0, inf, 5.0},
                        Case{2, 10.0, 0.0, nan}, Case{2, 10.0, 0.0, -inf}, Case{-3, 0.0, 1.0, 5.0},
                        Case{2, -10.0, 0.0, -20.0}, Case{2, 10.0, 0.0, 3e38}}) {
    model::Project p = fixtures::default_project();
    p.layers.layer_count = c.layers;
    p.pile.length = c.length;
    p.pile.top_level = c.top;
    p.layers.thickness[0] = c.thickness;
    const ProfileGeometry g = profile_bands(p);
    EXPECT_TRUE(std::isfinite(g.y_top) && std::isfinite(g.y_bottom) && g.y_top > g.y_bottom) << c.layers;
    EXPECT_TRUE(std::isfinite(g.range) && g.range > 0.0f) << c.thickness;
    EXPECT_TRUE(g.height > 0.0f && std::isfinite(g.height));
    for (const auto& b : g.bands) EXPECT_TRUE(std::isfinite(b.upper) && std::isfinite(b.lower));
  }
  model::Project p = fixtures::default_project();
  // The 70 requested layers come back as 50 bands, so the band count is capped at 50.
  p.layers.layer_count = 70;
  for (auto& t : p.layers.thickness) t = 1.0;
  EXPECT_EQ(profile_bands(p).bands.size(), 50u);
  p.layers.layer_count = 0;
  p.pile.length = 0.0;
  const ProfileGeometry g = profile_bands(p);
  EXPECT_FLOAT_EQ(g.height, 1.0f);  // H = 0 is taken as 1
  EXPECT_TRUE(g.bands.empty());
}

TEST(ProfileHitTest, BandCentresMarginAndSharedEdge) {
  const model::Project p = fixtures::default_project();
  struct Case {
    float x, y;
    int layer;
  };
  for (const Case& c : {Case{0, -2.5f, 1}, Case{0, -10, 2}, Case{-42.5f, -1, 1}, Case{45, -14.99f, 2},
                        Case{0, -5, 1},  // shared edge: the upper layer
                        Case{0, 0, 1}, Case{0, -15, 2}, Case{-45, -2.5f, 0}, Case{46, -2.5f, 0}, Case{0, 1, 0},
                        Case{0, -15.5f, 0}}) {
    EXPECT_EQ(find_layer_at_point(p, c.x, c.y), c.layer) << c.x << "," << c.y;
  }
  // With no layers every click misses.
  model::Project none = p;
  none.layers.layer_count = 0;
  EXPECT_EQ(find_layer_at_point(none, 0, -2.5f), 0);
}

}  // namespace
}  // namespace borvane::results
