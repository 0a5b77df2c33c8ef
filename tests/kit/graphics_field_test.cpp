// Picture fields as targets, and bitmaps put into them.

#include "graphics_test_support.h"
#include "kit/testing.h"

namespace borvane::kit {
namespace {

using test_support::GraphicsTest;
using test_support::kWhite;

class GraphicsField : public GraphicsTest {
 protected:
  // Defines dialog 143 with a single picture field, id 1031, and loads it. Every test here reaches
  // that field through Target::field(143, 1031), which needs the dialog loaded first.
  void SetUp() override {
    GraphicsTest::SetUp();
    ASSERT_TRUE(testing::define_dialog(
        143, R"J({"id":143,"caption":"Pictures","layout":"rows","rows":[[{"id":1031,"kind":"picture","size_du":[200,100]}]]})J"));
    ASSERT_TRUE(dialog_load(143));
  }
};

TEST_F(GraphicsField, ABitmapPutIntoAFieldShowsItsPixelsAndMapping) {
  const Target field = Target::field(143, 1031);
  const Size size = target_size(field);
  ASSERT_GT(size.width, 10);
  ASSERT_GT(size.height, 10);
  // The bitmap is made at the field's own pixel size, so the pixel-by-pixel comparison below pairs
  // each field pixel with the bitmap pixel at the same place.
  const int h = create_bitmap(size.width, size.height);
  const Target bitmap = Target::bitmap(h);
  select_target(bitmap);
  set_area(0, 0, 1, 1);
  set_palette_rgb(0, kWhite);
  clear_area();
  set_units(0, 0, 10, 10);
  set_colour(Rgb{0, 128, 0});
  set_fill_style(4);
  draw_rectangle(2, 2, 8, 8);
  put_bitmap(143, 1031, h);
  int differing = 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) differing += graphics_testing::pixel(field, x, y) != graphics_testing::pixel(bitmap, x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(graphics_testing::pixel(field, size.width / 2, size.height / 2), (Rgb{0, 128, 0}));
  // The field took over the bitmap's plot units.
  const PlotPoint centre = to_plot_units(field, (size.width - 1) / 2.0, (size.height - 1) / 2.0);
  EXPECT_NEAR(centre.x, 5.0f, 1e-4);
  EXPECT_NEAR(centre.y, 5.0f, 1e-4);
  // Unknown bitmap or field: nothing, a fault.
  testing::clear_records();
  put_bitmap(143, 1031, 999);
  put_bitmap(143, 9999, h);
  // The two refused calls must record at least two faults between them.
  EXPECT_GE(testing::kit_faults().size(), 2u);
}

TEST_F(GraphicsField, DrawingStraightIntoAField) {
  const Target field = Target::field(143, 1031);
  select_target(field);
  set_area(0, 0, 1, 1);
  set_palette_rgb(0, Rgb{1, 2, 3});
  clear_area();
  EXPECT_EQ(graphics_testing::pixel(field, 3, 3), (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace borvane::kit
