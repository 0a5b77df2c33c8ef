// Graphics area, plot units and their inverse; palette; bitmaps.

#include <cmath>

#include "graphics_test_support.h"
#include "kit/testing.h"

namespace borvane::kit {
namespace {

using test_support::GraphicsTest;
using test_support::kBlack;
using test_support::kWhite;

class GraphicsMapping : public GraphicsTest {};

TEST_F(GraphicsMapping, AreaPixelsFollowTheRoundingRule) {
  const int h = create_bitmap(1000, 800);
  const Target t = Target::bitmap(h);
  select_target(t);
  // Fractions count from the bottom-left, so x gives 0.1 x 1000 = 100 and 0.9 x 1000 = 900, while
  // rows are measured down from the top.
  set_area(0.1f, 0.25f, 0.9f, 0.95f);
  const auto r = graphics_testing::area_pixels(t);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 900);
  EXPECT_EQ(r.top, 40);      // round((1 - 0.95) 800)
  EXPECT_EQ(r.bottom, 600);  // round((1 - 0.25) 800)
}

TEST_F(GraphicsMapping, RangeEdgesLandOnTheFirstAndLastPixelOfTheArea) {
  const int h = create_bitmap(200, 100);
  const Target t = Target::bitmap(h);
  select_target(t);
  // Traced: columns run from 0.1 x 200 = 20 up to 0.6 x 200 = 120 exclusive, and rows from
  // round(0.1 x 100) = 10 down to round(0.8 x 100) = 80 exclusive.
  set_area(0.1f, 0.2f, 0.6f, 0.9f);  // columns 20..119, rows 10..79
  set_palette_rgb(0, kWhite);
  clear_area();
  // x = -50 and 50 fall on columns 20 and 119, y = 10 on row 10 and y = 3 on row 79, so the frame
  // traces the area's border pixels.
  ASSERT_TRUE(set_units(-50, 3, 50, 10));
  // A frame on the range edges shows on all four sides.
  set_colour(Rgb{0, 0, 0});
  set_line_type(0);
  set_line_width(1);
  move_to(-50, 10);
  line_to(-50, 3);
  line_to(50, 3);
  line_to(50, 10);
  line_to(-50, 10);
  for (int y = 10; y <= 79; ++y) {
    EXPECT_EQ(at(t, 20, y), kBlack) << y;
    EXPECT_EQ(at(t, 119, y), kBlack) << y;
  }
  for (int x = 20; x <= 119; ++x) {
    EXPECT_EQ(at(t, x, 10), kBlack) << x;
    EXPECT_EQ(at(t, x, 79), kBlack) << x;
  }
  // Nothing outside the area; the inside stays white.
  EXPECT_EQ(count_colour(t, 0, 0, 200, 100, kBlack), 2 * 70 + 2 * 98);
  EXPECT_EQ(at(t, 60, 40), kWhite);
  EXPECT_EQ(at(t, 19, 10), kWhite);
  EXPECT_EQ(at(t, 120, 79), kWhite);
}

TEST_F(GraphicsMapping, InverseRoundTripWithinHalfAPixelAndAnisotropicScales) {
  const int h = create_bitmap(640, 480);
  const Target t = Target::bitmap(h);
  select_target(t);
  set_area(0.05f, 0.1f, 0.95f, 0.9f);
  ASSERT_TRUE(set_units(-50, -18.75f, 50, 3.0f));  // x and y scales differ by far
  const auto r = graphics_testing::area_pixels(t);
  // Pixels per unit: the span ends on the last pixel, hence right - 1 - left, and the y range
  // covers 3 - (-18.75) = 21.75 units.
  const double sx = (r.right - 1 - r.left) / 100.0, sy = (r.bottom - 1 - r.top) / 21.75;
  EXPECT_GT(std::abs(sx - sy), 1.0);
  for (float x : {-50.0f, -42.5f, -0.625f, 0.0f, 17.3f, 45.0f, 50.0f}) {
    for (float y : {-18.75f, -15.0f, -5.0f, 0.0f, 2.99f, 3.0f}) {
      const PixelPoint p = to_pixels(x, y);
      EXPECT_NEAR(p.x, r.left + (x + 50.0) * sx, 1e-6);
      // Pixel y grows downwards, so it is measured from the top of the range, y = 3.
      EXPECT_NEAR(p.y, r.top + (3.0 - y) * sy, 1e-6);
      // The exact inverse; and from the nearest pixel within half a pixel.
      const PlotPoint back = to_plot_units(t, p.x, p.y);
      EXPECT_NEAR(back.x, x, 1e-4);
      EXPECT_NEAR(back.y, y, 1e-4);
      const PlotPoint near = to_plot_units(t, std::round(p.x), std::round(p.y));
      // Rounding moves a point by at most half a pixel, which is 0.5 / scale in units.
      EXPECT_LE(std::abs(near.x - x), 0.5 / sx + 1e-5);
      EXPECT_LE(std::abs(near.y - y), 0.5 / sy + 1e-5);
    }
  }
}

TEST_F(GraphicsMapping, RefusedRangesKeepThePreviousMapping) {
  const int h = create_bitmap(100, 100);
  const Target t = Target::bitmap(h);
  select_target(t);
  set_area(0, 0, 1, 1);
  // One unit per pixel with y flipped: unit (10, 20) sits at column 10, row 99 - 20 = 79, which
  // each refused call must leave unchanged.
  ASSERT_TRUE(set_units(0, 0, 99, 99));
  testing::clear_records();
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x1, y1, x2, y2;
  };
  // The cases are a zero x span, a zero y span, then a NaN or infinite value in each of the four
  // coordinates. Each refusal records one fault, six in all.
  for (const Case& c : {Case{1, 0, 1, 5}, Case{0, 2, 5, 2}, Case{nan, 0, 1, 1}, Case{0, 0, inf, 1},
                        Case{0, -inf, 1, 1}, Case{0, 0, 1, nan}}) {
    EXPECT_FALSE(set_units(c.x1, c.y1, c.x2, c.y2));
    const PixelPoint p = to_pixels(10, 20);
    EXPECT_DOUBLE_EQ(p.x, 10.0);
    EXPECT_DOUBLE_EQ(p.y, 79.0);
  }
  EXPECT_EQ(testing::kit_faults().size(), 6u);
}

TEST_F(GraphicsMapping, DefaultPaletteFollowsTheSixteenBlocks) {
  struct Block {
    int first;
    int base;  // shade of k = 0
    int step;  // per k
    int r, g, b;  // which components carry the shade
  };
  const Block blocks[] = {
      {0, 255, -4, 1, 1, 1},   {16, 195, 4, 1, 0, 0},   {32, 131, 4, 1, 0, 0},  {48, 195, 4, 1, 1, 0},
      {64, 131, 4, 1, 1, 0},   {80, 195, 4, 0, 1, 0},   {96, 131, 4, 0, 1, 0},  {112, 195, 4, 0, 1, 1},
      {128, 131, 4, 0, 1, 1},  {144, 195, 4, 0, 0, 1},  {160, 131, 4, 0, 0, 1}, {176, 195, 4, 1, 0, 1},
      {192, 131, 4, 1, 0, 1},  {208, 60, -4, 1, 1, 1},  {224, 124, -4, 1, 1, 1}, {240, 191, -4, 1, 1, 1},
  };
  for (const Block& b : blocks) {
    for (int k = 0; k < 16; ++k) {
      // Worked: index 155 is block 144 with k = 11, shade 195 + 44 = 239 on blue only, so (0, 0,
      // 239). Index 223 gives 60 - 60 = 0, which is black.
      const int v = b.base + b.step * k;
      EXPECT_EQ(default_palette_colour(b.first + k), (Rgb{b.r * v, b.g * v, b.b * v})) << b.first + k;
    }
  }
  // Named entries the pictures use.
  EXPECT_EQ(default_palette_colour(0), (Rgb{255, 255, 255}));
  EXPECT_EQ(default_palette_colour(32), (Rgb{131, 0, 0}));
  EXPECT_EQ(default_palette_colour(155), (Rgb{0, 0, 239}));
  EXPECT_EQ(default_palette_colour(160), (Rgb{0, 0, 131}));
  EXPECT_EQ(default_palette_colour(208), (Rgb{60, 60, 60}));
  EXPECT_EQ(default_palette_colour(223), (Rgb{0, 0, 0}));
}

TEST_F(GraphicsMapping, ClearUsesPaletteEntryZeroAndPaletteColoursResolveAtDrawTime) {
  const Target t = pixel_bitmap(20, 20);
  set_palette_rgb(0, {10, 20, 30});
  clear_area();
  EXPECT_EQ(at(t, 5, 5), (Rgb{10, 20, 30}));
  // A palette colour is looked up when drawing, so entry 208 draws as (60, 60, 60) and
  // current_colour reports the resolved value.
  set_colour(Palette{208});
  draw_line(0, 10, 19, 10);
  // Unit y = 10 on a 20-pixel-high bitmap is row 19 - 10 = 9.
  EXPECT_EQ(at(t, 3, 19 - 10), (Rgb{60, 60, 60}));
  EXPECT_EQ(current_colour(), (Rgb{60, 60, 60}));
}

TEST_F(GraphicsMapping, BitmapsHandlesAndUnknownTargets) {
  const int a = create_bitmap(30, 20);
  const int b = create_bitmap(5, 6);
  EXPECT_GE(a, 1);
  EXPECT_NE(a, b);
  EXPECT_EQ(bitmap_size(a), (Size{30, 20}));
  // A zero size creates nothing and returns handle 0.
  EXPECT_EQ(create_bitmap(0, 10), 0);
  // Handles that name no bitmap go through destroy_bitmap, and any faults they record are cleared
  // below before counting.
  destroy_bitmap(-1);
  destroy_bitmap(9999);
  destroy_bitmap(b);
  EXPECT_EQ(bitmap_size(b), (Size{}));
  // Drawing on a destroyed bitmap or an unknown window does nothing and records a fault.
  testing::clear_records();
  select_target(Target::bitmap(b));
  draw_line(0, 0, 1, 1);
  select_target(Target::window(77));
  clear_area();
  // One fault each: the line on the destroyed bitmap and the clear on window 77.
  EXPECT_EQ(testing::kit_faults().size(), 2u);
}

}  // namespace
}  // namespace borvane::kit
