// Layout of the x-y curve charts: tick ladders, ranges, margins, tick families, numbers and titles, checked
// against values worked out by hand from the layout rules (margins L = 0.075 rX/0.875, R = 0.05 rX/0.875,
// B = 0.075 rY/0.825, T = 0.1 rY/0.825).

#include "results/curve_chart_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace borvane::results {
namespace {

using V = CurveChartVariant;

TEST(CurveChartLayout, XLadderAtEveryThreshold) {
  // v just below each threshold, then at it: the step of the row, then the next row's.
  const struct {
    float v;
    float t;
  } cases[] = {{0.0f, 0.00005f},    {0.00009f, 0.00005f}, {0.0001f, 0.00025f}, {0.00049f, 0.00025f},
               {0.0005f, 0.00075f}, {0.00099f, 0.00075f}, {0.001f, 0.0025f},   {0.0049f, 0.0025f},
               {0.005f, 0.0075f},   {0.0099f, 0.0075f},   {0.01f, 0.025f},     {0.049f, 0.025f},
               {0.05f, 0.075f},     {0.099f, 0.075f},     {0.1f, 0.25f},       {0.49f, 0.25f},
               {0.5f, 0.75f},       {0.99f, 0.75f},       {1.0f, 1.0f},        {1.99f, 1.0f},
               {2.0f, 2.0f},        {2.99f, 2.0f},        {3.0f, 3.0f},        {3.99f, 3.0f},
               {4.0f, 4.0f},        {4.99f, 4.0f},        {5.0f, 5.0f},        {1.0e6f, 5.0f}};
  for (const auto& c : cases) EXPECT_EQ(x_tick_step(c.v), c.t) << "v = " << c.v;
}

TEST(CurveChartLayout, BothYLaddersAtEveryThreshold) {
  const struct {
    float v;
    float qw;
    float head;
  } cases[] = {
      {0.0f, 0.1f, 2.5f},       {0.099f, 0.1f, 2.5f},     {0.1f, 0.25f, 2.5f},      {0.49f, 0.25f, 2.5f},
      {0.5f, 0.75f, 2.5f},      {0.99f, 0.75f, 2.5f},     {1.0f, 2.5f, 2.5f},       {4.99f, 2.5f, 2.5f},
      {5.0f, 7.5f, 7.5f},       {9.99f, 7.5f, 7.5f},      {10.0f, 25.0f, 25.0f},    {49.9f, 25.0f, 25.0f},
      {50.0f, 75.0f, 75.0f},    {99.9f, 75.0f, 75.0f},    {100.0f, 150.0f, 150.0f}, {199.9f, 150.0f, 150.0f},
      {200.0f, 250.0f, 250.0f}, {299.9f, 250.0f, 250.0f}, {300.0f, 350.0f, 350.0f}, {399.9f, 350.0f, 350.0f},
      {400.0f, 450.0f, 450.0f}, {499.9f, 450.0f, 450.0f}, {500.0f, 550.0f, 550.0f}, {599.9f, 550.0f, 550.0f},
      // [600, 700) takes 750 like [700, 800), not 650.
      {600.0f, 750.0f, 750.0f}, {650.0f, 750.0f, 750.0f}, {699.9f, 750.0f, 750.0f}, {700.0f, 750.0f, 750.0f},
      {799.9f, 750.0f, 750.0f}, {800.0f, 900.0f, 900.0f}, {999.9f, 900.0f, 900.0f},
      // From 1000 on: 5 floor(rY / 250) with rY = 50 v', e.g. v' = 1000: rY = 50000, 5 x 200 = 1000;
      // v' = 1234: rY = 61700, 5 x 246 = 1230.
      {1000.0f, 1000.0f, 1000.0f}, {1234.0f, 1230.0f, 1230.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(y_tick_step(c.v, V::qw_curve), c.qw) << "v' = " << c.v;
    EXPECT_EQ(y_tick_step(c.v, V::head_response), c.head) << "v' = " << c.v;
  }
}

CurveChartRequest request_of(std::vector<float> x, std::vector<float> y, V variant = V::qw_curve) {
  CurveChartRequest r;
  r.curves.push_back({std::move(x), std::move(y)});
  r.x_title = "x";
  r.y_title = "y";
  r.title = "t";
  r.variant = variant;
  return r;
}

void expect_positions(const TickFamily& f, const std::vector<float>& at) {
  ASSERT_TRUE(f.drawn);
  ASSERT_EQ(f.at.size(), at.size());
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(f.at[i], at[i], 1e-5) << i;
}

// All end bearings zero over 0..10 mm: y falls back to 0..50, v' = 1 gives u = 2.5; rX = 10 gives
// v = 0.2 and t = 0.25, so the first labelled x tick is 10t = 2.5, not 0.
TEST(CurveChartLayout, AllZeroEndBearingsFallBackToFifty) {
  const CurveChartLayout g = curve_chart_layout(request_of({0.0f, 5.0f, 10.0f}, {0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(g.xmin, 0.0f);
  EXPECT_EQ(g.xmax, 10.0f);
  EXPECT_EQ(g.ymin, 0.0f);
  EXPECT_EQ(g.ymax, 50.0f);
  EXPECT_EQ(g.x_step, 0.25f);
  EXPECT_EQ(g.y_step, 2.5f);
  // L = 0.75/0.875 = 0.857143, R = 0.5/0.875 = 0.571429, B = 3.75/0.825 = 4.545455, T = 5/0.825 = 6.060606.
  EXPECT_NEAR(g.left, 0.857143, 1e-5);
  EXPECT_NEAR(g.right, 0.571429, 1e-5);
  EXPECT_NEAR(g.bottom, 4.545455, 1e-5);
  EXPECT_NEAR(g.top, 6.060606, 1e-5);
  EXPECT_NEAR(g.ux1, -0.857143, 1e-5);
  EXPECT_NEAR(g.ux2, 10.571429, 1e-5);
  EXPECT_NEAR(g.uy1, -4.545455, 1e-5);
  EXPECT_NEAR(g.uy2, 56.060606, 1e-5);
  // x: 40 minor ticks from 0 by 0.25; medium at i 1.25 (i = 1..8), major at i 2.5 (i = 1..4).
  ASSERT_EQ(g.x_minor.at.size(), 40u);
  EXPECT_EQ(g.x_minor.at.front(), 0.0f);
  EXPECT_EQ(g.x_minor.at.back(), 9.75f);
  expect_positions(g.x_medium, {1.25f, 2.5f, 3.75f, 5.0f, 6.25f, 7.5f, 8.75f, 10.0f});
  expect_positions(g.x_major, {2.5f, 5.0f, 7.5f, 10.0f});
  EXPECT_NEAR(g.x_minor.length, 0.4545455, 1e-5);   // 0.1 B
  EXPECT_NEAR(g.x_medium.length, 0.7954545, 1e-5);  // 0.175 B
  EXPECT_NEAR(g.x_major.length, 1.1363636, 1e-5);   // 0.25 B
  // Numbers of the major ticks at y = -0.2 B, with one decimal.
  ASSERT_EQ(g.x_numbers.size(), 4u);
  EXPECT_EQ(g.x_numbers[0].value, 2.5f);
  EXPECT_NEAR(g.x_numbers[0].y, -0.909091, 1e-5);
  EXPECT_EQ(g.x_descriptor, "(F6.1)");
  // y: 20 minor ticks from 0 by 2.5; 5 medium at 0, 12.5, ..., 50; 3 major at 0, 25, 50, numbered at
  // x = -0.4 L; lengths 0.1 L, 0.15 L, 0.25 L.
  ASSERT_EQ(g.y_minor.at.size(), 20u);
  EXPECT_EQ(g.y_minor.at.back(), 47.5f);
  expect_positions(g.y_medium, {0.0f, 12.5f, 25.0f, 37.5f, 50.0f});
  expect_positions(g.y_major, {0.0f, 25.0f, 50.0f});
  EXPECT_NEAR(g.y_medium.length, 0.128571, 1e-5);
  ASSERT_EQ(g.y_numbers.size(), 3u);
  EXPECT_NEAR(g.y_numbers[1].x, -0.342857, 1e-5);
  EXPECT_EQ(g.y_numbers[1].value, 25.0f);
  // Titles: x title at (5, -0.6 B), title at (5, 50 + 0.5 T), y title at (-0.75 L, 25).
  EXPECT_NEAR(g.x_title.x, 5.0, 1e-6);
  EXPECT_NEAR(g.x_title.y, -2.727273, 1e-5);
  EXPECT_NEAR(g.title.y, 53.030303, 1e-4);
  EXPECT_NEAR(g.y_title.x, -0.642857, 1e-5);
  EXPECT_NEAR(g.y_title.y, 25.0, 1e-6);
}

// ymax = 1.1 max |y| in double, kept in float; ymin the least |y|; ranges over all curves.
TEST(CurveChartLayout, RangesOverAllCurvesWithAbsoluteValues) {
  CurveChartRequest r = request_of({0.0f, 2.0f}, {-120.0f, 400.0f});
  r.curves.push_back({{1.0f, 30.0f}, {-500.0f, 80.0f}});
  const CurveChartLayout g = curve_chart_layout(r);
  EXPECT_EQ(g.xmin, 0.0f);
  EXPECT_EQ(g.xmax, 30.0f);
  EXPECT_EQ(g.ymin, 80.0f);
  EXPECT_EQ(g.ymax, 550.0f);  // 1.1 x 500
  // rY = 470, v' = 9.4: u = 7.5; rX = 30, v = 0.6: t = 0.75.
  EXPECT_EQ(g.y_step, 7.5f);
  EXPECT_EQ(g.x_step, 0.75f);
  // y families count from ymin: minor floor(470/7.5) = 62, medium floor(470/37.5) + 1 = 13, major
  // floor(470/75) + 1 = 7 at 80, 155, ..., 530.
  EXPECT_EQ(g.y_minor.at.size(), 62u);
  EXPECT_EQ(g.y_medium.at.size(), 13u);
  expect_positions(g.y_major, {80.0f, 155.0f, 230.0f, 305.0f, 380.0f, 455.0f, 530.0f});
}

// A y range of at most 0.01 after the factor 1.1 falls back to 50; just above it stays.
TEST(CurveChartLayout, FallbackAppliesAfterTheFactor) {
  EXPECT_EQ(curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, 0.009f})).ymax, 50.0f);  // 0.0099
  EXPECT_NEAR(curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, 0.0095f})).ymax, 0.01045, 1e-7);
}

// Pile-head charts: every x family from xmin at k S (k = 0, 1, ...), int(rX / S) of them; y from 2.5.
TEST(CurveChartLayout, HeadResponseTicksStartAtTheLowerEnd) {
  // x 2..12 (rX = 10, t = 0.25), y 0..200 (ymax = 220, G = 4.4 -> c = 2.5).
  const CurveChartLayout g = curve_chart_layout(request_of({2.0f, 12.0f}, {0.0f, 200.0f}, V::head_response));
  EXPECT_EQ(g.x_step, 0.25f);
  ASSERT_EQ(g.x_minor.at.size(), 40u);
  EXPECT_EQ(g.x_minor.at.front(), 2.0f);
  expect_positions(g.x_medium, {2.0f, 3.25f, 4.5f, 5.75f, 7.0f, 8.25f, 9.5f, 10.75f});
  expect_positions(g.x_major, {2.0f, 4.5f, 7.0f, 9.5f});
  EXPECT_EQ(g.y_step, 2.5f);
  // The same data in the Q-W variant: medium and major from 0 at i 5t, i 10t, i = 1..
  const CurveChartLayout q = curve_chart_layout(request_of({2.0f, 12.0f}, {0.0f, 200.0f}));
  expect_positions(q.x_major, {2.5f, 5.0f, 7.5f, 10.0f});
  // A small y range: the Q-W ladder goes down to 0.1, the pile-head ladder stops at 2.5.
  const auto small = request_of({0.0f, 1.0f}, {0.0f, 2.0f}, V::head_response);
  EXPECT_EQ(curve_chart_layout(small).y_step, 2.5f);  // G = 2.2 / 50 = 0.044
  EXPECT_EQ(curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, 2.0f})).y_step, 0.1f);
}

// The head-curve plot's variant: its own settlement ladder (0.01 for v in [0.01, 0.025), v truncated from 1
// on), medium and major x ticks counted from zero even when xmin is not, every force family from ymin, and
// each x number's descriptor by its value.
TEST(CurveChartLayout, HeadCurveVariantLaddersFamiliesAndDescriptors) {
  // x 3..27.5: rX = 24.5, v = 0.49 -> t = 0.25; minor trunc(98) from 3, medium trunc(19.6) = 19 at 1.25 i,
  // major trunc(9.8) = 9 at 2.5 i. y 100..2940: ymax = 3234, rY = 3134, v' = 62.68 -> u = 75; minor
  // trunc(41.79) = 41, medium trunc(8.36) + 1 = 9, major trunc(4.18) + 1 = 5, all from 100.
  const CurveChartLayout g = curve_chart_layout(request_of({3.0f, 27.5f}, {100.0f, 2940.0f}, V::head_curve));
  EXPECT_EQ(g.x_step, 0.25f);
  ASSERT_EQ(g.x_minor.at.size(), 98u);
  EXPECT_EQ(g.x_minor.at.front(), 3.0f);
  EXPECT_EQ(g.x_minor.at.back(), 27.25f);
  ASSERT_EQ(g.x_medium.at.size(), 19u);
  EXPECT_EQ(g.x_medium.at.front(), 1.25f);
  expect_positions(g.x_major, {2.5f, 5.0f, 7.5f, 10.0f, 12.5f, 15.0f, 17.5f, 20.0f, 22.5f});
  EXPECT_EQ(g.y_step, 75.0f);
  EXPECT_EQ(g.y_minor.at.size(), 41u);
  ASSERT_EQ(g.y_medium.at.size(), 9u);
  EXPECT_EQ(g.y_medium.at[1], 475.0f);
  expect_positions(g.y_major, {100.0f, 850.0f, 1600.0f, 2350.0f, 3100.0f});
  ASSERT_EQ(g.y_numbers.size(), 5u);
  EXPECT_EQ(g.y_numbers[0].value, 100.0f);  // the first force number is ymin itself
  EXPECT_EQ(g.y_numbers[0].descriptor, "(F9.1)");
  EXPECT_EQ(g.x_numbers[0].descriptor, "(F6.1)");

  // x 0..1: v = 0.02 -> t = 0.01 (the other variants take 0.025): 100 minor, 20 medium, 10 major ticks.
  const CurveChartLayout small = curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, 10.0f}, V::head_curve));
  EXPECT_EQ(small.x_step, 0.01f);
  EXPECT_EQ(small.x_minor.at.size(), 100u);
  EXPECT_EQ(small.x_medium.at.size(), 20u);
  EXPECT_EQ(small.x_major.at.size(), 10u);
  EXPECT_EQ(curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, 10.0f})).x_step, 0.025f);

  // x 0..365: v = 7.3 -> t = 7 (the other variants stop at 5): minor trunc(52.1) = 52, medium
  // trunc(10.4) = 10, major trunc(5.2) = 5 at 70 i. y 0..60000: ymax = 66000, v' = 1320 -> 5 trunc(264).
  const CurveChartLayout wide = curve_chart_layout(request_of({0.0f, 365.0f}, {0.0f, 60000.0f}, V::head_curve));
  EXPECT_EQ(wide.x_step, 7.0f);
  EXPECT_EQ(wide.x_minor.at.size(), 52u);
  EXPECT_EQ(wide.x_medium.at.size(), 10u);
  expect_positions(wide.x_major, {70.0f, 140.0f, 210.0f, 280.0f, 350.0f});
  EXPECT_EQ(wide.y_step, 1320.0f);

  // x 0..25000: v = 500 -> t = 500, majors at 5000 i; "(F6.1)" below 9999, "(ES11.3)" from there. The
  // head_response ladder gives t = 5 here: 5000 minor ticks, past the limit.
  const CurveChartLayout far = curve_chart_layout(request_of({0.0f, 25000.0f}, {0.0f, 10.0f}, V::head_curve));
  EXPECT_EQ(far.x_step, 500.0f);
  ASSERT_EQ(far.x_numbers.size(), 5u);
  EXPECT_EQ(far.x_numbers[0].descriptor, "(F6.1)");
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(far.x_numbers[i].descriptor, "(ES11.3)") << i;
  EXPECT_FALSE(curve_chart_layout(request_of({0.0f, 25000.0f}, {0.0f, 10.0f}, V::head_response)).x_minor.drawn);
}

// No steps: one point at the origin; the x range is empty (taken as 0..1) and y falls back to 0..50.
TEST(CurveChartLayout, SinglePointAtTheOrigin) {
  const CurveChartLayout g = curve_chart_layout(request_of({0.0f}, {0.0f}, V::head_response));
  EXPECT_EQ(g.xmin, 0.0f);
  EXPECT_EQ(g.xmax, 1.0f);
  EXPECT_EQ(g.ymin, 0.0f);
  EXPECT_EQ(g.ymax, 50.0f);
  // rX = 1: v = 0.02, t = 0.025; minor int(1/0.025) = 40, medium 8 and major 4, all from 0.
  EXPECT_EQ(g.x_minor.at.size(), 40u);
  expect_positions(g.x_major, {0.0f, 0.25f, 0.5f, 0.75f});
}

// Equal displacements, no curve, values that are not finite, huge ranges: finite units, no NaN, families
// past 2000 ticks not drawn.
TEST(CurveChartLayout, GuardsKeepEveryCoordinateFinite) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  auto all_finite = [](const CurveChartLayout& g) {
    for (float v : {g.xmin, g.xmax, g.ymin, g.ymax, g.ux1, g.ux2, g.uy1, g.uy2, g.left, g.right, g.bottom, g.top})
      if (!std::isfinite(v)) return false;
    for (const TickFamily* f : {&g.x_minor, &g.x_medium, &g.x_major, &g.y_minor, &g.y_medium, &g.y_major}) {
      if (f->at.size() > static_cast<std::size_t>(kMaxChartTicks + 1)) return false;
      for (float v : f->at)
        if (!std::isfinite(v)) return false;
    }
    return g.ux2 > g.ux1 && g.uy2 > g.uy1;
  };
  // Equal displacements: xmax = xmin + 1.
  const CurveChartLayout equal = curve_chart_layout(request_of({3.0f, 3.0f, 3.0f}, {0.0f, 10.0f, 20.0f}));
  EXPECT_EQ(equal.xmin, 3.0f);
  EXPECT_EQ(equal.xmax, 4.0f);
  EXPECT_TRUE(all_finite(equal));
  // No curve at all (a damaged selection): x 0..1, y 0..50.
  CurveChartRequest none;
  const CurveChartLayout empty = curve_chart_layout(none);
  EXPECT_EQ(empty.xmax, 1.0f);
  EXPECT_EQ(empty.ymax, 50.0f);
  EXPECT_TRUE(all_finite(empty));
  // A NaN and an infinity stay out of the ranges.
  const CurveChartLayout holes = curve_chart_layout(request_of({0.0f, nan, 10.0f, inf}, {0.0f, 5.0f, 100.0f, 1.0f}));
  EXPECT_EQ(holes.xmax, 10.0f);
  EXPECT_EQ(holes.ymax, 110.0f);
  EXPECT_TRUE(all_finite(holes));
  // 1000 m of displacement (10^6 mm): t = 5 gives 200000 minor ticks: no x family is drawn.
  const CurveChartLayout huge = curve_chart_layout(request_of({0.0f, 1.0e6f}, {0.0f, 100.0f}));
  EXPECT_FALSE(huge.x_minor.drawn);
  EXPECT_FALSE(huge.x_medium.drawn);
  EXPECT_FALSE(huge.x_major.drawn);
  EXPECT_TRUE(huge.x_numbers.empty());
  EXPECT_TRUE(huge.y_major.drawn);
  EXPECT_TRUE(all_finite(huge));
  // y values near the float limit: 1.1 x max, or the margins, overflow; the span is taken as 1.
  for (float big : {3.0e38f, 3.2e38f}) {
    const CurveChartLayout top = curve_chart_layout(request_of({0.0f, 1.0f}, {0.0f, big}));
    EXPECT_TRUE(all_finite(top)) << big;
    EXPECT_EQ(top.ymax, 1.0f) << big;
  }
}

TEST(CurveChartLayout, ChartCurveScalesDisplacementsToMillimetres) {
  const double x[] = {0.0, -0.0125, 0.003};
  const double y[] = {0.0, 150.5, -20.0};
  const ChartCurve c = chart_curve(x, y);
  ASSERT_EQ(c.x.size(), 3u);
  EXPECT_FLOAT_EQ(c.x[1], 12.5f);
  EXPECT_FLOAT_EQ(c.x[2], 3.0f);
  EXPECT_FLOAT_EQ(c.y[2], -20.0f);
}

}  // namespace
}  // namespace borvane::results
