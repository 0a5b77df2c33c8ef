// Lines, fills, circles and markers, checked by pixels.

#include <set>
#include <string>
#include <vector>

#include "graphics_test_support.h"

namespace borvane::kit {
namespace {

using test_support::GraphicsTest;
using test_support::kBlack;
using test_support::kWhite;

class GraphicsDrawing : public GraphicsTest {};

// On/off runs of row y from x0 to x1 inclusive: "1x3.." as lengths, starting with on.
std::vector<int> runs(const Target& t, int y, int x0, int x1, Rgb on) {
  std::vector<int> out;
  bool state = true;
  int len = 0;
  for (int x = x0; x <= x1; ++x) {
    const bool p = graphics_testing::pixel(t, x, y) == on;
    if (p == state) {
      ++len;
    } else {
      out.push_back(len);
      state = p;
      len = 1;
    }
  }
  out.push_back(len);
  return out;
}

TEST_F(GraphicsDrawing, LineTypesAreOnOffRunsInPixels) {
  struct Case {
    int type;
    std::vector<int> pattern;
  };
  const Case cases[] = {{0, {}}, {1, {1, 3}}, {2, {8, 6}}, {3, {8, 4, 1, 4}}, {4, {1, 4, 1, 4, 8, 4}}};
  for (const Case& c : cases) {
    const Target t = pixel_bitmap(120, 10);
    set_colour(Rgb{0, 0, 0});
    set_line_type(c.type);
    set_line_width(1);
    draw_line(0, 5, 119, 5);
    const auto got = runs(t, 10 - 1 - 5, 0, 119, kBlack);
    if (c.pattern.empty()) {
      EXPECT_EQ(got, std::vector<int>{120});
      continue;
    }
    // The pattern repeats from the first pixel of the primitive.
    std::vector<int> expected;
    bool state = false;
    for (int x = 0, k = 0, left = c.pattern[0]; x < 120; ++x) {
      const bool on = k % 2 == 0;
      if (x == 0 || on != state) {
        expected.push_back(1);
        state = on;
      } else {
        ++expected.back();
      }
      if (--left == 0) {
        k = (k + 1) % static_cast<int>(c.pattern.size());
        left = c.pattern[k];
      }
    }
    EXPECT_EQ(got, expected) << "type " << c.type;
  }
}

TEST_F(GraphicsDrawing, PatternRunsOnAlongAPolylineAndRestartsAtTheNextPrimitive) {
  const Target t = pixel_bitmap(60, 10);
  set_colour(Rgb{0, 0, 0});
  set_line_type(2);  // 8 on, 6 off
  const float xs[] = {0, 10, 30};
  const float ys[] = {5, 5, 5};
  draw_polyline(xs, ys);
  EXPECT_EQ(runs(t, 4, 0, 30, kBlack), (std::vector<int>{8, 6, 8, 6, 3}));
  draw_line(40, 5, 59, 5);  // a new primitive starts with a dash
  EXPECT_EQ(runs(t, 4, 40, 59, kBlack), (std::vector<int>{8, 6, 6}));
}

TEST_F(GraphicsDrawing, LineWidthThickensWithoutStretchingThePattern) {
  const Target t = pixel_bitmap(40, 20);
  set_colour(Rgb{0, 0, 0});
  set_line_type(2);
  set_line_width(2);
  draw_line(0, 10, 39, 10);
  EXPECT_EQ(runs(t, 9, 0, 39, kBlack), (std::vector<int>{9, 5, 9, 5, 9, 3}));
  EXPECT_EQ(runs(t, 9, 0, 39, kBlack), runs(t, 10, 0, 39, kBlack));
  EXPECT_EQ(count_colour(t, 0, 0, 40, 20, kBlack), 2 * (9 + 9 + 9));
}

TEST_F(GraphicsDrawing, FillStylesSolidOutlineHatchMixedAndNegative) {
  const Rgb c{200, 40, 10};
  const Rgb half{100, 20, 5};
  // Rectangle from column 10 to 49 and row 10 to 49 (y 49..10 upwards in a 60-row bitmap: rows 10..49).
  auto draw = [&](int style, std::optional<int> density, std::optional<int> angle) {
    const Target t = pixel_bitmap(60, 60);
    set_colour(c);
    set_line_type(0);
    set_line_width(1);
    set_fill_style(style, density, angle);
    draw_rectangle(10, 10, 49, 49);
    return t;
  };
  auto is = [](Rgb want) { return [want](Rgb p) { return p == want; }; };
  {  // solid: every pixel of the rectangle, nothing outside
    const Target t = draw(4, 4, 1);
    EXPECT_EQ(count(t, 0, 0, 60, 60, is(c)), 40 * 40);
    EXPECT_EQ(count(t, 10, 10, 50, 50, is(c)), 40 * 40);
  }
  {  // outline only
    const Target t = draw(0, std::nullopt, std::nullopt);
    EXPECT_EQ(count(t, 0, 0, 60, 60, is(c)), 4 * 39);
    EXPECT_EQ(at(t, 30, 30), kWhite);
  }
  {  // horizontal hatch at density 3 (8 px), background between the lines, plus the outline
    const Target t = draw(1, 3, 3);
    for (int y = 11; y < 49; ++y) {
      EXPECT_EQ(at(t, 30, y), y % 8 == 0 ? c : kWhite) << y;
    }
    EXPECT_EQ(at(t, 10, 30), c);  // outline
  }
  {  // 45-degree rising hatch, density 5 (4 px): x + y constant along a line
    const Target t = draw(1, 5, 1);
    for (int x = 11; x < 49; ++x)
      for (int y = 11; y < 49; ++y) EXPECT_EQ(at(t, x, y), (x + y) % 4 == 0 ? c : kWhite) << x << "," << y;
  }
  {  // defaults: density 2 (12 px), angle 3 horizontal
    const Target t = draw(1, std::nullopt, std::nullopt);
    EXPECT_EQ(at(t, 30, 12), c);
    EXPECT_EQ(at(t, 30, 13), kWhite);
    EXPECT_EQ(at(t, 30, 24), c);
  }
  {  // 135-degree hatch and vertical cross-hatch
    const Target t = draw(1, 1, 2);
    for (int x = 11; x < 49; ++x) EXPECT_EQ(at(t, x, 20), (x - 20) % 16 == 0 ? c : kWhite) << x;
    const Target u = draw(2, 3, 4);
    EXPECT_EQ(at(u, 32, 21), c);  // vertical line x = 32
    EXPECT_EQ(at(u, 21, 24), c);  // horizontal line y = 24
    EXPECT_EQ(at(u, 21, 21), kWhite);
  }
  {  // mixed: two colours, the half intensity on odd columns of odd rows
    const Target t = draw(3, 5, 1);
    EXPECT_EQ(count(t, 10, 10, 50, 50, is(half)), 19 * 19);  // odd x and y of 11..48
    EXPECT_EQ(at(t, 21, 21), half);
    EXPECT_EQ(at(t, 22, 21), c);
    EXPECT_EQ(at(t, 21, 22), c);
  }
  {  // white mixed is visibly unlike white solid
    const Target t = pixel_bitmap(20, 20);
    set_colour(kWhite);
    set_fill_style(3, 5, 1);
    draw_rectangle(2, 2, 17, 17);
    EXPECT_GT(count_colour(t, 0, 0, 20, 20, Rgb{127, 127, 127}), 30);
  }
  {  // negative style: the hatch without the outline
    const Target t = draw(-1, 3, 3);
    EXPECT_EQ(at(t, 10, 30), kWhite);
    EXPECT_EQ(at(t, 10, 32), c);  // the hatch line reaches the edge column
    EXPECT_EQ(at(t, 30, 31), kWhite);
  }
}

TEST_F(GraphicsDrawing, FillStyleCarriesOverToLaterShapesAndTargets) {
  const Target a = pixel_bitmap(40, 40);
  set_colour(Rgb{0, 0, 0});
  set_fill_style(4, 3, 1);
  draw_rectangle(5, 5, 15, 15);
  const Target b = pixel_bitmap(40, 40);
  draw_circle(20, 20, 5);  // a filled dot, as the profile's dimension circles come out
  EXPECT_EQ(at(b, 20, 19), kBlack);
  EXPECT_EQ(at(b, 22, 17), kBlack);
  EXPECT_EQ(at(a, 10, 30), kBlack);
}

TEST_F(GraphicsDrawing, PolygonAndTriangleCoverTheirOutline) {
  const Target t = pixel_bitmap(50, 50);
  set_colour(Rgb{0, 0, 255});
  set_fill_style(4);
  const float xs[] = {10, 40, 40, 10};
  const float ys[] = {40, 40, 10, 10};
  fill_polygon(xs, ys);
  EXPECT_EQ(count_colour(t, 0, 0, 50, 50, Rgb{0, 0, 255}), 31 * 31);
  // Fewer than 3 points draw nothing.
  const Target u = pixel_bitmap(50, 50);
  fill_polygon(std::span<const float>(xs, 2), std::span<const float>(ys, 2));
  draw_polyline(std::span<const float>(xs, 1), std::span<const float>(ys, 1));
  EXPECT_EQ(count_colour(u, 0, 0, 50, 50, kWhite), 2500);
  // A triangle pointing down: its apex pixel and its top edge are set.
  set_fill_style(4);
  draw_triangle(25, 5, 15, 25, 35, 25);
  EXPECT_EQ(at(u, 25, 44), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(u, 15, 24), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(u, 35, 24), (Rgb{0, 0, 255}));
  EXPECT_EQ(at(u, 16, 26), (Rgb{0, 0, 255}));  // on the left edge
  EXPECT_EQ(at(u, 15, 26), kWhite);
}

TEST_F(GraphicsDrawing, CirclesStayRoundUnderAnisotropicUnits) {
  const int h = create_bitmap(201, 101);
  const Target t = Target::bitmap(h);
  select_target(t);
  set_area(0, 0, 1, 1);
  set_palette_rgb(0, kWhite);
  clear_area();
  ASSERT_TRUE(set_units(0, 0, 10, 100));  // 20 px per x unit, 1 px per y unit
  set_colour(Rgb{0, 0, 0});
  set_fill_style(4);
  draw_circle(5, 50, 1);  // radius 20 px in both directions
  int width = 0, height = 0;
  for (int x = 0; x < 201; ++x) width += at(t, x, 50) == kBlack;
  for (int y = 0; y < 101; ++y) height += at(t, 100, y) == kBlack;
  EXPECT_NEAR(width, 41, 1);
  EXPECT_NEAR(height, 41, 1);
  EXPECT_NEAR(count_colour(t, 0, 0, 201, 101, kBlack), 3.14159 * 20 * 20, 40);  // pixel centres within 20 px
  // An open circle and an arc: pixels on the radius only.
  const Target u = pixel_bitmap(101, 101);
  set_fill_style(0);
  draw_circle(50, 50, 30);
  EXPECT_EQ(at(u, 80, 50), kBlack);
  EXPECT_EQ(at(u, 50, 20), kBlack);
  EXPECT_EQ(at(u, 50, 50), kWhite);
  const Target v = pixel_bitmap(101, 101);
  draw_arc(50, 50, 30, 0, 90);  // the upper-right quarter
  EXPECT_EQ(at(v, 80, 50), kBlack);
  EXPECT_EQ(at(v, 50, 20), kBlack);
  EXPECT_EQ(at(v, 20, 50), kWhite);
  EXPECT_EQ(at(v, 50, 80), kWhite);
}

TEST_F(GraphicsDrawing, CurveThroughThreePointsPassesThroughTheMiddlePoint) {
  pixel_bitmap(101, 101);
  set_colour(Rgb{0, 0, 0});
  const float xs[] = {0, 50, 100};
  const float ys[] = {0, 100, 0};
  draw_curve(xs, ys);
  const auto rec = graphics_testing::recorded(selected_target());
  ASSERT_EQ(rec.size(), 1u);
  ASSERT_EQ(rec[0].points.size(), 30u);
  EXPECT_FLOAT_EQ(rec[0].points[0].x, 0.0f);
  EXPECT_FLOAT_EQ(rec[0].points[29].x, 100.0f);
  // Control point (50, 200) = 2 (50, 100) - ((0, 0) + (100, 0)) / 2; the curve
  // y(t) = 400 t (1 - t) peaks at the middle point, y = 100 at t = 0.5 (x = 50). With 30 points at
  // t = k / 29 the nearest samples are t = 14/29 and 15/29: y = 400 * 14 * 15 / 841 = 99.88.
  float top = 0;
  for (const auto& p : rec[0].points) top = std::max(top, p.y);
  EXPECT_NEAR(top, 99.88f, 0.01f);
  EXPECT_NEAR(rec[0].points[14].x, 100.0f * 14 / 29, 1e-4f);  // x(t) = 100 t
}

TEST_F(GraphicsDrawing, CurveThroughMorePointsPassesThroughEveryPointWithItsStepCount) {
  pixel_bitmap(101, 101);
  set_colour(Rgb{0, 0, 0});
  const float xs[] = {0, 1, 2, 3, 4};
  const float ys[] = {0, 1, 0, 1, 0};
  // Nine steps over four spans: every second sample is a given point.
  draw_curve(xs, ys, 9);
  auto rec = graphics_testing::recorded(selected_target());
  ASSERT_EQ(rec.size(), 1u);
  ASSERT_EQ(rec[0].points.size(), 9u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(rec[0].points[2 * k].x, xs[k]) << k;
    EXPECT_FLOAT_EQ(rec[0].points[2 * k].y, ys[k]) << k;
  }
  // Halfway along the first span (Catmull-Rom, the first point standing in for its missing neighbour):
  // x = (0 + 1 (0.5) + 2 (0.25) - 1 (0.125)) / 2 = 0.4375, y = (1 (0.5) + 4 (0.25) - 3 (0.125)) / 2 = 0.5625.
  EXPECT_FLOAT_EQ(rec[0].points[1].x, 0.4375f);
  EXPECT_FLOAT_EQ(rec[0].points[1].y, 0.5625f);
  // The step count is kept for three points too; two points are a line.
  clear_area();
  const float x3[] = {0, 50, 100};
  const float y3[] = {0, 100, 0};
  draw_curve(x3, y3, 60);
  draw_curve(std::span<const float>(x3, 2), std::span<const float>(y3, 2), 100);
  rec = graphics_testing::recorded(selected_target());
  ASSERT_EQ(rec.size(), 2u);
  EXPECT_EQ(rec[0].points.size(), 60u);
  EXPECT_FLOAT_EQ(rec[0].points[59].x, 100.0f);
  EXPECT_EQ(rec[1].points.size(), 2u);
}

TEST_F(GraphicsDrawing, MarkersThreeToFortyArePairwiseDistinct) {
  std::set<std::string> seen;
  for (int n = 1; n <= 41; ++n) {
    const Target t = pixel_bitmap(41, 41);
    set_font(100, 0, 0.6f, 0.9f);  // character height ~36 px: half-size 0.375 x 20 = 7.5 px
    set_colour(Rgb{0, 0, 0});
    draw_marker(20, 20, n);
    std::string bits;
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) bits += at(t, x, y) == kBlack ? '1' : '0';
    if (n == 41) {
      EXPECT_EQ(bits.find('1'), std::string::npos);  // unknown marker: nothing
      continue;
    }
    EXPECT_NE(bits.find('1'), std::string::npos) << n;
    if (n >= 3) {
      EXPECT_TRUE(seen.insert(bits).second) << "marker " << n << " repeats another";
    }
  }
}

// Every marker's ink lies within its half-size and a pixel and a half of its point, across and down: the
// half-size the kit gives before drawing and records with the marker, 0.375 x the character width.
TEST_F(GraphicsDrawing, MarkersStayWithinTheirHalfSize) {
  for (int n = 1; n <= 40; ++n) {
    const Target t = pixel_bitmap(41, 41);
    set_font(100, 0, 0.6f, 0.9f);  // character height 0.9 x 41 = 37 px, width 37 / 1.8 px
    set_colour(Rgb{0, 0, 0});
    const double half = 0.375 * 37.0 / 1.8;  // 7.7 px
    EXPECT_DOUBLE_EQ(marker_half_size_px(), half);
    draw_marker(20, 20, n);
    const auto rec = graphics_testing::recorded(t);
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_DOUBLE_EQ(rec[0].marker_px, half);
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x)
        if (at(t, x, y) == kBlack) EXPECT_LE(std::max(std::abs(x - 20), std::abs(y - 20)), half + 1.5) << n;
  }
}

TEST_F(GraphicsDrawing, PointInPolygonCountsTheBoundaryAsInside) {
  const float xs[] = {-42.5f, -42.5f, 45.0f, 45.0f};
  const float ys[] = {0.0f, -5.0f, -5.0f, 0.0f};
  struct Case {
    float x, y;
    bool inside;
  };
  for (const Case& c : {Case{0, -2.5f, true}, Case{-42.5f, -2.5f, true}, Case{45, 0, true}, Case{0, -5, true},
                        Case{0, 0.001f, false}, Case{-42.6f, -1, false}, Case{46, -1, false}}) {
    EXPECT_EQ(point_in_polygon(c.x, c.y, xs, ys), c.inside) << c.x << "," << c.y;
  }
  EXPECT_FALSE(point_in_polygon(0, 0, std::span<const float>(xs, 2), std::span<const float>(ys, 2)));
}

TEST_F(GraphicsDrawing, HugeCoordinatesDoNotHang) {
  const Target t = pixel_bitmap(50, 50);
  set_colour(Rgb{0, 0, 0});
  set_line_type(2);
  draw_line(-1e9f, 25, 1e9f, 25);
  set_fill_style(1, 5, 1);
  draw_rectangle(-1e9f, -1e9f, 1e9f, 10);
  draw_circle(25, 25, 1e9f);
  EXPECT_GT(count_colour(t, 0, 0, 50, 50, kBlack), 0);
}

}  // namespace
}  // namespace borvane::kit
