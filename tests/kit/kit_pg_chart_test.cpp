// The presentation-graphics layer: nice steps, the chart's units with y in either order, the outer frame on
// the edge pixels, axis ticks and numbers, titles and data sets, read back from what a picture drew.

#include "kit/pg_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics_test_support.h"

namespace borvane::kit {
namespace {

using graphics_testing::Kind;
using graphics_testing::Primitive;
using test_support::GraphicsTest;

TEST(PgNiceStep, SmallestOneTwoFiveStepOfAtMostTenIntervals) {
  const struct {
    double max;
    double step;
  } cases[] = {{1.0, 0.1},      {1.05, 0.2},      {7.0, 1.0},     {10.0, 1.0},  {10.5, 2.0},     {24.0, 5.0},
               {50.0, 5.0},     {51.0, 10.0},     {2100.0, 500.0}, {1e-7, 1e-8}, {3.3e-12, 5e-13}, {3.3e30, 5e29},
               {0.0, 1.0},      {-5.0, 1.0}};
  for (const auto& c : cases) EXPECT_NEAR(pg::nice_step(c.max), c.step, c.step * 1e-9) << c.max;
  EXPECT_EQ(pg::nice_step(std::numeric_limits<double>::quiet_NaN()), 1.0);
  EXPECT_EQ(pg::nice_step(std::numeric_limits<double>::infinity()), 1.0);
  const struct {
    double step;
    int decimals;
  } d[] = {{500.0, 0}, {1.0, 0}, {0.5, 1}, {0.2, 1}, {0.1, 1}, {0.05, 2}, {0.01, 2}, {1e-8, 8}};
  for (const auto& c : d) EXPECT_EQ(pg::step_decimals(c.step), c.decimals) << c.step;
}

class PgChart : public GraphicsTest {
 protected:
  static constexpr int kW = 400;
  static constexpr int kH = 600;
  void SetUp() override {
    GraphicsTest::SetUp();
    target_ = Target::bitmap(create_bitmap(kW, kH));
    select_target(target_);
    chart_.x_left = 0.0f;
    chart_.x_right = 2100.0f;
    chart_.y_bottom = 24.0f;  // grows downward
    chart_.y_top = 0.0f;
    chart_.y_decimals = 1;
    ASSERT_TRUE(pg::begin(chart_));
    set_palette_rgb(0, {255, 255, 255});
    clear_area();
    set_font(102, 0, 0.015f, 0.04125f);
  }
  Target target_;
  pg::Chart chart_;
};

// The plot area spans 0.1..0.95 of the width and 0.1..0.9 of the height; y = 0 is its top edge here.
TEST_F(PgChart, InvertedUnitsAndFrameOnTheEdgePixels) {
  const PixelPoint top_left = to_pixels(0.0f, 0.0f);
  const PixelPoint bottom_right = to_pixels(2100.0f, 24.0f);
  EXPECT_NEAR(top_left.x, 0.1 * (kW - 1), 1e-3);
  EXPECT_NEAR(top_left.y, 0.1 * (kH - 1), 1e-3);
  EXPECT_NEAR(bottom_right.x, 0.95 * (kW - 1), 1e-3);
  EXPECT_NEAR(bottom_right.y, 0.9 * (kH - 1), 1e-3);
  EXPECT_EQ(pg::to_graphics_units(chart_, 12.5f, 3.0f).x, 12.5f);
  // The rectangle of the whole unit range: x -10 xmax/85 .. 90 xmax/85, y -10 ymax/80 .. 90 ymax/80.
  set_colour(Rgb{60, 60, 60});
  const float x1 = -10.0f * 2100.0f / 85.0f, x2 = 90.0f * 2100.0f / 85.0f;
  const float y1 = -10.0f * 24.0f / 80.0f, y2 = 90.0f * 24.0f / 80.0f;
  move_to(x1, y1);
  line_to(x2, y1);
  line_to(x2, y2);
  line_to(x1, y2);
  line_to(x1, y1);
  for (int x = 0; x < kW; x += 7) {
    EXPECT_EQ(at(target_, x, 0), (Rgb{60, 60, 60})) << x;
    EXPECT_EQ(at(target_, x, kH - 1), (Rgb{60, 60, 60})) << x;
  }
  for (int y = 0; y < kH; y += 7) {
    EXPECT_EQ(at(target_, 0, y), (Rgb{60, 60, 60})) << y;
    EXPECT_EQ(at(target_, kW - 1, y), (Rgb{60, 60, 60})) << y;
  }
  EXPECT_EQ(at(target_, 1, 1), test_support::kWhite);
}

TEST_F(PgChart, AxesTickAtNiceStepsWithTheirNumbers) {
  set_colour(Rgb{60, 60, 60});
  pg::draw_frame(chart_);
  pg::draw_x_axis(chart_);
  pg::draw_y_axis(chart_);
  const auto texts = graphics_testing::recorded_texts(target_);
  std::vector<std::string> numbers;
  for (const auto& t : texts) numbers.push_back(t.text);
  // x: step 500 over 0..2100, no decimals; y: step 5 over 0..24 with one decimal, turned.
  for (const char* s : {"0", "500", "1000", "1500", "2000", "0.0", "5.0", "10.0", "15.0", "20.0"})
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), s), numbers.end()) << s;
  EXPECT_EQ(numbers.size(), 10u);
  const double plot_bottom = 0.9 * (kH - 1), plot_left = 0.1 * (kW - 1);
  for (const auto& t : texts) {
    const bool y_number = t.text.find('.') != std::string::npos;
    EXPECT_EQ(t.angle, y_number ? 90.0f : 0.0f) << t.text;
    const PixelPoint c{(t.box[0].x + t.box[2].x) / 2.0, (t.box[0].y + t.box[2].y) / 2.0};
    if (y_number) {
      EXPECT_LT(c.x, plot_left) << t.text;  // left of the plot area, at 0.25 of the margin
      EXPECT_NEAR(c.x, 0.075 * (kW - 1), 1.0);
    } else {
      EXPECT_GT(c.y, plot_bottom) << t.text;
      EXPECT_NEAR(c.y, (1.0 - 0.075) * (kH - 1), 1.0);
    }
  }
  // The y number 5.0 lies at the row of y = 5 (downward from the top edge).
  for (const auto& t : texts)
    if (t.text == "5.0") {
      EXPECT_NEAR((t.box[0].y + t.box[2].y) / 2.0, to_pixels(0.0f, 5.0f).y, 1.0);
    }
  // Ticks point outward by 1 % of the height (6 px): the x ticks below the bottom edge.
  int x_ticks = 0;
  for (const auto& p : graphics_testing::recorded(target_)) {
    if (p.kind != Kind::line || p.points[0].x != p.points[1].x || p.points[0].y != 24.0f || p.points[1].y <= 24.0f)
      continue;
    ++x_ticks;
    EXPECT_NEAR(p.pixels[1].y - p.pixels[0].y, 0.01 * (kH - 1), 0.5);
  }
  EXPECT_EQ(x_ticks, 5);
}

TEST_F(PgChart, TitlesAboveThePlotAreaAndAxisTitlesBesideTheirAxes) {
  set_colour(Palette{223});
  pg::draw_title(chart_, "first", 0.45f);
  pg::draw_title(chart_, "second", 0.7f);
  pg::draw_x_title(chart_, "x title", 0.65f);
  pg::draw_y_title(chart_, "y title", 0.75f);
  const auto texts = graphics_testing::recorded_texts(target_);
  ASSERT_EQ(texts.size(), 4u);
  auto centre = [](const Primitive& t) {
    return PixelPoint{(t.box[0].x + t.box[2].x) / 2.0, (t.box[0].y + t.box[2].y) / 2.0};
  };
  // 0.045 and 0.07 of the height below the top; centred over the plot area (x fraction 0.525).
  EXPECT_NEAR(centre(texts[0]).y, 0.045 * (kH - 1), 1.0);
  EXPECT_NEAR(centre(texts[1]).y, 0.07 * (kH - 1), 1.0);
  EXPECT_NEAR(centre(texts[0]).x, 0.525 * (kW - 1), 1.0);
  EXPECT_NEAR(centre(texts[2]).y, (1.0 - 0.035) * (kH - 1), 1.0);
  EXPECT_NEAR(centre(texts[3]).x, 0.025 * (kW - 1), 1.0);
  EXPECT_EQ(texts[3].angle, 90.0f);
  EXPECT_GT(count_colour(target_, 0, 0, kW, static_cast<int>(0.1 * kH), Rgb{0, 0, 0}), 20);
}

TEST_F(PgChart, DatasetDrawsItsLineThenAMarkerAtEveryFinitePoint) {
  chart_.style = {0, 2, Palette{145}, 14, Palette{31}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float xs[] = {0.0f, 1000.0f, nan, 2000.0f};
  const float ys[] = {0.0f, 10.0f, 5.0f, 20.0f};
  set_font_size(0.0133f, 0.0333f);
  pg::draw_dataset(chart_, xs, ys);
  const auto rec = graphics_testing::recorded(target_);
  ASSERT_FALSE(rec.empty());
  EXPECT_EQ(rec[0].kind, Kind::polyline);
  EXPECT_EQ(rec[0].points.size(), 3u);
  EXPECT_EQ(rec[0].line_width, 2);
  EXPECT_EQ(rec[0].colour, (Rgb{0, 0, 199}));
  int markers = 0;
  for (const auto& p : rec) {
    if (p.kind != Kind::marker) continue;
    ++markers;
    EXPECT_EQ(p.marker, 14);
    EXPECT_EQ(p.colour, (Rgb{255, 0, 0}));
  }
  EXPECT_EQ(markers, 3);
  const PixelPoint m = to_pixels(1000.0f, 10.0f);
  EXPECT_EQ(at(target_, static_cast<int>(std::lround(m.x)), static_cast<int>(std::lround(m.y))), (Rgb{255, 0, 0}));
}

TEST_F(PgChart, EmptyRangeIsRefused) {
  pg::Chart flat;
  flat.x_right = 0.0f;
  EXPECT_FALSE(pg::begin(flat));
}

}  // namespace
}  // namespace borvane::kit
