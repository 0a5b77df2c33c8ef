// Layout of the charts against a length axis: step tables, tick families, bands, the model step and the
// whole layout of a capacity chart and a load transfer plot, against values worked by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/codes.h"
#include "model/project.h"
#include "results/length_chart_layout.h"

namespace borvane::results {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(LengthStep, EachThresholdOfDOneHundredthOfTheSpan) {
  const std::pair<float, float> cases[] = {
      {0.0f, 0.1f},   {10.0f, 0.1f},  {19.99f, 0.1f}, {20.0f, 0.2f},   {25.0f, 0.2f},   {49.99f, 0.2f},
      {50.0f, 0.5f},  {99.9f, 0.5f},  {100.0f, 1.0f}, {199.9f, 1.0f},  {200.0f, 2.0f},  {499.9f, 2.0f},
      {500.0f, 5.0f}, {1e6f, 5.0f},   {kInf, 5.0f},
  };
  for (const auto& [span, step] : cases) EXPECT_EQ(length_step(span), step) << span;
}

TEST(ValueStep, NearestTableEntryTheSmallerOnATie) {
  // width / 70 on an entry, between two, and on exact midpoints (0.75 between 0.5 and 1; 1.75 between 1 and
  // 2.5; 62.5 between 50 and 75; 150 between 100 and 200; 1750 between 1000 and 2500; 42500 between 40000
  // and 45000).
  const std::pair<float, float> cases[] = {
      {0.0f, 0.00005f},       {70.0f * 0.0001f, 0.0001f}, {35.0f, 0.5f},     {70.0f, 1.0f},
      {0.6f * 70, 0.5f},      {0.8f * 70, 1.0f},          {52.5f, 0.5f},     {122.5f, 1.0f},
      {4375.0f, 50.0f},       {10500.0f, 100.0f},         {122500.0f, 1000.0f}, {2975000.0f, 40000.0f},
      {70.0f * 45000, 45000.0f}, {1e12f, 45000.0f},       {70.0f * 333.0f, 300.0f}, {70.0f * 351.0f, 400.0f},
  };
  for (const auto& [width, step] : cases) EXPECT_EQ(value_step(width), step) << width;
  // The capacity chart of a quantity that is zero everywhere: V = 50, frame 0 .. 50 - 0.4 x 50 / 7 =
  // 47.142857; 47.142857 / 70 = 0.673 lies nearer 0.5 than 1.
  EXPECT_EQ(value_step(50.0f - 0.4f * 50.0f / 7.0f), 0.5f);
}

TEST(DepthTicks, TenAndTwentyFiveMetrePiles) {
  struct Case {
    float span, step;
    std::size_t count;
    float last;
  };
  // 10 m: minor 0.1 (101 ticks), medium 0.5 (21), major 1 (11); 25 m: 0.2 (126), 1 (26), 2 (13, to 24).
  const Case cases[] = {{10.0f, 0.1f, 101, -10.0f}, {10.0f, 0.5f, 21, -10.0f}, {10.0f, 1.0f, 11, -10.0f},
                        {25.0f, 0.2f, 126, -25.0f}, {25.0f, 1.0f, 26, -25.0f}, {25.0f, 2.0f, 13, -24.0f}};
  for (const Case& c : cases) {
    const LengthTicks t = depth_ticks(c.span, c.step);
    ASSERT_EQ(t.positions.size(), c.count) << c.span << " " << c.step;
    EXPECT_EQ(t.positions.front(), 0.0f);
    // A product k s: exactly the toe, where 100 running additions of 0.1f drift by about 1e-6.
    EXPECT_EQ(t.positions.back(), c.last);
    for (std::size_t k = 0; k < c.count; ++k) {
      EXPECT_NEAR(t.positions[k], -static_cast<double>(k) * c.step, 2e-6 * c.span);
      EXPECT_EQ(t.labels[k], std::abs(t.positions[k]));
    }
  }
  // Labelled majors of the 10 m pile: 0.0, 1.0, ... 10.0.
  const LengthTicks major = depth_ticks(10.0f, 1.0f);
  for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(major.labels[k], static_cast<float>(k));
}

TEST(ElevationTicks, HeadOnAndOffTheGrid) {
  struct Case {
    float top, step;
    std::size_t count;
    float first, last;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 11, 0.0f, -10.0f},    {0.0f, 0.1f, 101, 0.0f, -10.0f},
      {2.5f, 0.1f, 101, 2.5f, -7.5f},    {2.5f, 1.0f, 10, 2.0f, -7.0f},
      {-2.5f, 0.1f, 100, -2.6f, -12.5f}, {-2.5f, 1.0f, 10, -3.0f, -12.0f},
  };
  for (const Case& c : cases) {
    const LengthTicks t = elevation_ticks(c.top, 10.0f, c.step);
    ASSERT_EQ(t.positions.size(), c.count) << c.top << " " << c.step;
    EXPECT_NEAR(t.positions.front(), c.first, 1e-6);
    EXPECT_NEAR(t.positions.back(), c.last, 1e-6);
    for (std::size_t k = 1; k < c.count; ++k) EXPECT_NEAR(t.positions[k - 1] - t.positions[k], c.step, 1e-5);
    EXPECT_EQ(t.labels, t.positions);  // signed elevations
  }
}

TEST(TickFamilies, MoreThanTwoThousandTicksAreNotReturned) {
  EXPECT_EQ(depth_ticks(1999.0f, 1.0f).positions.size(), 2000u);  // exactly at the limit: kept
  EXPECT_TRUE(depth_ticks(2000.0f, 1.0f).positions.empty());        // 2001 ticks
  EXPECT_TRUE(depth_ticks(1e6f, 5.0f).positions.empty());
  EXPECT_TRUE(depth_ticks(kNaN, 1.0f).positions.empty());
  EXPECT_TRUE(elevation_ticks(kInf, 10.0f, 1.0f).positions.empty());
  EXPECT_TRUE(value_ticks(0.0f, 1.25e12f, 45000.0f).empty());
}

TEST(ValueTicks, OnlyInsideTheFrame) {
  const std::vector<float> minor = value_ticks(0.0f, 47.142857f, 0.5f);
  ASSERT_EQ(minor.size(), 95u);  // 0 .. 47
  EXPECT_EQ(minor.front(), 0.0f);
  EXPECT_EQ(minor.back(), 47.0f);
  EXPECT_EQ(value_ticks(0.0f, 47.142857f, 5.0f), (std::vector<float>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
  EXPECT_EQ(value_ticks(-1.2f, 3.3f, 1.0f), (std::vector<float>{-1, 0, 1, 2, 3}));
  EXPECT_EQ(value_ticks(0.0f, 50.0f, 25.0f), (std::vector<float>{0, 25, 50}));  // both ends on the grid
}

model::LayerTable layers_of(std::vector<double> thickness) {
  model::LayerTable t;
  t.layer_count = static_cast<int>(thickness.size());
  for (std::size_t i = 0; i < thickness.size(); ++i) {
    t.thickness[i] = thickness[i];
    t.colour[i] = static_cast<std::int32_t>(0x100000 + i);
    t.layer_type[i] = model::LayerType::kCohesiveOrRock;
  }
  return t;
}

struct Edge {
  int layer;
  float upper, lower;
};

std::vector<Edge> edges(const std::vector<LengthChartBand>& bands) {
  std::vector<Edge> out;
  for (const auto& b : bands) out.push_back({b.layer, b.upper, b.lower});
  return out;
}

void expect_edges(const std::vector<LengthChartBand>& bands, const std::vector<Edge>& want) {
  const auto got = edges(bands);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].layer, want[i].layer) << i;
    EXPECT_FLOAT_EQ(got[i].upper, want[i].upper) << i;
    EXPECT_FLOAT_EQ(got[i].lower, want[i].lower) << i;
  }
}

TEST(LengthChartBands, CumulativeThicknessStretchedOrCutAtTheToe) {
  // One layer fills the frame whatever its thickness.
  expect_edges(length_chart_bands(layers_of({3.0}), 0.0f, 10.0f), {{1, 0.0f, -10.0f}});
  // Thinner than the pile: the last band is stretched to the toe.
  expect_edges(length_chart_bands(layers_of({3.0, 4.0}), 0.0f, 10.0f), {{1, 0.0f, -3.0f}, {2, -3.0f, -10.0f}});
  // Thicker: the second band is cut at the toe, the third starts below it and is skipped.
  expect_edges(length_chart_bands(layers_of({4.0, 8.0, 5.0}), 0.0f, 10.0f),
               {{1, 0.0f, -4.0f}, {2, -4.0f, -10.0f}});
  // A band starting exactly at the toe is skipped.
  expect_edges(length_chart_bands(layers_of({4.0, 6.0, 3.0}), 0.0f, 10.0f),
               {{1, 0.0f, -4.0f}, {2, -4.0f, -10.0f}});
  // Measured down from a head at 2.5.
  expect_edges(length_chart_bands(layers_of({3.0, 4.0}), 2.5f, 10.0f), {{1, 2.5f, -0.5f}, {2, -0.5f, -7.5f}});
  // A middle layer with a thickness that is not finite: its band and the ones below are not drawn.
  expect_edges(length_chart_bands(layers_of({3.0, std::nan(""), 4.0}), 0.0f, 10.0f), {{1, 0.0f, -3.0f}});
}

TEST(LengthChartBands, LayerCountsAndColours) {
  model::LayerTable t = layers_of(std::vector<double>(50, 0.1));
  t.layer_count = 51;
  EXPECT_EQ(length_chart_bands(t, 0.0f, 10.0f).size(), 50u);
  t.layer_count = 0;
  EXPECT_TRUE(length_chart_bands(t, 0.0f, 10.0f).empty());
  t.layer_count = -3;
  EXPECT_TRUE(length_chart_bands(t, 0.0f, 10.0f).empty());

  model::LayerTable c = layers_of({3.0, 4.0});
  c.colour[0] = static_cast<std::int32_t>(0xFF123456);  // bits above 24 are dropped
  c.layer_type[1] = model::LayerType::kNull;
  c.colour[1] = 0x00FF00;
  const auto bands = length_chart_bands(c, 0.0f, 10.0f);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].colour, 0x123456);
  EXPECT_FALSE(bands[0].null_layer);
  EXPECT_EQ(bands[1].colour, 0xFFFFFF);
  EXPECT_TRUE(bands[1].null_layer);
}

TEST(NormaliseForLengthChart, DrawnNullLayersTurnWhiteOthersKeepTheirColour) {
  model::Project p;
  p.layers = layers_of({3.0, 4.0, 5.0, 2.0});
  for (int i : {0, 3}) {
    p.layers.layer_type[static_cast<std::size_t>(i)] = model::LayerType::kNull;
    p.layers.colour[static_cast<std::size_t>(i)] = 0x0000FF;
  }
  // Span 10: layers 1 (0..-3), 2 (-3..-7) and 3 (-7..-10) are drawn; layer 4 starts at -12, below the toe.
  normalise_for_length_chart(p, 0.0f, 10.0f);
  EXPECT_EQ(p.layers.colour[0], 0xFFFFFF);
  EXPECT_EQ(p.layers.colour[1], 0x100001);
  EXPECT_EQ(p.layers.colour[3], 0x0000FF);
  // A span that is not usable counts as 1: only layer 1 is drawn.
  p.layers.colour[0] = 0x0000FF;
  normalise_for_length_chart(p, 0.0f, kNaN);
  EXPECT_EQ(p.layers.colour[0], 0xFFFFFF);
  EXPECT_EQ(p.layers.colour[3], 0x0000FF);
}

TEST(LengthChartLayout, CapacityChartOfATenMetrePile) {
  model::LayerTable layers = layers_of({5.0, 10.0});
  LengthChartRequest r;
  r.kind = LengthChartKind::capacity;
  r.max_abs = 3000.0f;  // V = 3750
  r.span = 10.0f;
  r.layers = &layers;
  r.length_caption = "Pile Length (m)";
  r.title = "T";
  r.legend = {"a", "b", "c"};
  const LengthChartLayout c = length_chart_layout(r);
  // Worked by hand: Q = 3750 / 7 = 535.714; x_r = 3750 - 0.4 x 3750 / 7 = 3535.714;
  // bottom = -10 - 0.04000001 x 10 / 0.9 = -10.444445; top = 0.060000017 x 10 / 0.9 = 0.666667.
  EXPECT_FLOAT_EQ(c.value_scale, 3750.0f);
  EXPECT_NEAR(c.units.x_min, -535.7143, 1e-3);
  EXPECT_FLOAT_EQ(c.units.x_max, 3750.0f);
  EXPECT_NEAR(c.units.y_min, -10.444445, 1e-5);
  EXPECT_NEAR(c.units.y_max, 0.66666686, 1e-6);
  EXPECT_EQ(c.frame.x_min, 0.0f);
  EXPECT_NEAR(c.frame.x_max, 3535.7143, 1e-3);
  EXPECT_EQ(c.frame.y_min, -10.0f);
  EXPECT_EQ(c.frame.y_max, 0.0f);
  ASSERT_EQ(c.bands.size(), 2u);
  // 3535.714 / 70 = 50.5: step 50; majors 0, 500, ... 3500.
  EXPECT_EQ(c.value_step, 50.0f);
  ASSERT_EQ(c.value_ticks.size(), 3u);
  EXPECT_EQ(c.value_ticks[0].positions.size(), 71u);
  EXPECT_EQ(c.value_ticks[2].labels, (std::vector<float>{0, 500, 1000, 1500, 2000, 2500, 3000, 3500}));
  EXPECT_NEAR(c.value_ticks[0].length, 0.1 * 0.66666686, 1e-6);
  EXPECT_NEAR(c.value_ticks[2].length, 0.25 * 0.66666686, 1e-6);
  EXPECT_NEAR(c.value_ticks[2].label_points[1].y, 0.45 * 0.66666686, 1e-6);
  ASSERT_EQ(c.length_ticks.size(), 3u);
  EXPECT_EQ(c.length_ticks[0].positions.size(), 101u);
  EXPECT_FALSE(c.length_ticks[0].major);
  EXPECT_TRUE(c.length_ticks[2].major);
  EXPECT_NEAR(c.length_ticks[1].length, 0.15 * 535.7143, 1e-3);
  EXPECT_NEAR(c.length_ticks[2].label_points[0].x, -535.7143 + 0.55 * 535.7143, 1e-3);
  EXPECT_NEAR(c.caption_point.x, -535.7143 + 0.2 * 535.7143, 1e-3);
  EXPECT_EQ(c.caption_point.y, -5.0f);
  EXPECT_NEAR(c.title_point.x, 1767.857, 1e-3);
  EXPECT_NEAR(c.title_point.y, -10.222222, 1e-5);
  // Legend: rows at -0.5, -1.0, -1.5; line 1767.857 -/+ 235.714; label at + 2.5 s = 2128.571.
  ASSERT_EQ(c.legend.size(), 3u);
  EXPECT_FLOAT_EQ(c.legend[1].marker.y, -1.0f);
  EXPECT_FLOAT_EQ(c.legend[2].marker.y, -1.5f);
  EXPECT_NEAR(c.legend[0].line_from, 1532.143, 1e-3);
  EXPECT_NEAR(c.legend[0].line_to, 2003.571, 1e-3);
  EXPECT_NEAR(c.legend[0].label_point.x, 2128.571, 1e-3);
  EXPECT_FLOAT_EQ(c.length_label_font.height, 0.024755638f);
  EXPECT_FLOAT_EQ(c.marker_font.width, 0.009248f);
}

TEST(LengthChartLayout, ValueScaleAndSpanFallbacks) {
  struct Case {
    LengthChartKind kind;
    float max_abs, span;
    float scale, guarded_span;
  };
  using K = LengthChartKind;
  const Case cases[] = {
      {K::capacity, 0.0f, 10.0f, 50.0f, 10.0f},              // zero everywhere
      {K::capacity, 0.0007f, 10.0f, 50.0f, 10.0f},          // 1.25 x 0.0007 below the threshold
      {K::capacity, 0.0009f, 10.0f, 0.001125f, 10.0f},      // just above it
      {K::capacity, kNaN, 0.0f, 50.0f, 1.0f},               // L = 0
      {K::capacity, kInf, -4.0f, 50.0f, 1.0f},
      {K::capacity, 3e38f, kInf, 50.0f, 1.0f},              // 1.25 x 3e38 overflows
      {K::load_transfer, 0.0f, 10.0f, 50.0f, 10.0f},        // level 5 all zero
      {K::load_transfer, 0.0004f, 10.0f, 0.0005f, 10.0f},   // no threshold
      {K::load_transfer, 2000.0f, kNaN, 2500.0f, 1.0f},
  };
  for (const Case& c : cases) {
    LengthChartRequest r;
    r.kind = c.kind;
    r.max_abs = c.max_abs;
    r.span = c.span;
    const LengthChartLayout l = length_chart_layout(r);
    EXPECT_FLOAT_EQ(l.value_scale, c.scale) << c.max_abs;
    EXPECT_EQ(l.span, c.guarded_span) << c.span;
    EXPECT_LT(l.units.x_min, l.units.x_max);
    EXPECT_LT(l.units.y_min, l.units.y_max);
  }
}

TEST(LengthChartLayout, LoadTransferPlotAgainstElevation) {
  LengthChartRequest r;
  r.kind = LengthChartKind::load_transfer;
  r.max_abs = 2000.0f;  // V = 2500
  r.top = 2.5f;
  r.span = 10.0f;
  const LengthChartLayout c = length_chart_layout(r);
  EXPECT_EQ(c.frame.y_max, 2.5f);
  EXPECT_EQ(c.frame.y_min, -7.5f);
  EXPECT_NEAR(c.units.y_min, -7.5 - 0.4444445, 1e-5);
  EXPECT_NEAR(c.units.y_max, 2.5 + 0.66666686, 1e-5);
  ASSERT_EQ(c.length_ticks[0].positions.size(), 101u);
  EXPECT_EQ(c.length_ticks[2].labels.front(), 2.0f);
  EXPECT_EQ(c.length_ticks[2].labels.back(), -7.0f);
  EXPECT_EQ(c.caption_point.y, -2.5f);
  EXPECT_NEAR(c.title_point.y, -7.5 - 0.2222222, 1e-5);
  EXPECT_NEAR(c.value_ticks[2].label_points[0].y, 2.5 + 0.45 * 0.66666686, 1e-5);
  EXPECT_FLOAT_EQ(c.length_label_font.width, 0.0102f);
  EXPECT_FLOAT_EQ(c.caption_font.width, 0.01224f);
  EXPECT_FLOAT_EQ(c.title_font.width, 0.01173f);
  EXPECT_FLOAT_EQ(c.marker_font.height, 0.012751875f);
  EXPECT_TRUE(c.legend.empty());
}

}  // namespace
}  // namespace borvane::results
