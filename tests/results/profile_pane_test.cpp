// The profile in the main window's pane: a click converts back to plot units and finds its layer; the
// pane prints to PDF and copies to the clipboard.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cmath>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "profile_fixtures.h"
#include "results/profile_bands.h"
#include "model/profile_normalisation.h"
#include "results/profile_picture.h"

namespace borvane::results {
namespace {

using kit::Target;

// The main window is 1200 by 800. It is split with the one-button dialog 124 as the first pane, so
// the profile lands in window 2. The default project is normalised and drawn there before each
// test.
class ProfilePane : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    // Any question the code asks without a scripted answer fails the test instead of waiting.
    kit::testing::set_unscripted_handler(
        [](const kit::testing::Question& q) { ADD_FAILURE() << "unscripted question: " << q.title; });
    kit::MainWindowSpec spec;
    spec.size = {1200, 800};
    spec.title = "Main";
    ASSERT_TRUE(kit::open_main_window(spec));
    ASSERT_TRUE(kit::testing::define_dialog(
        124, R"J({"id":124,"caption":"Pile","layout":"rows","rows":[[{"id":1246,"kind":"button","text":"Apply"}]]})J"));
    kit::SplitSpec split;
    split.pane1_dialog = 124;
    ASSERT_TRUE(kit::split_main_window(split));
    // The events of opening and splitting are discarded so that tests read only their own.
    drain();
    project_ = fixtures::default_project();
    model::normalise_for_profile(project_, fixtures::all_flags());
    draw_profile(project_, fixtures::all_flags(), 0);
    drain();
  }
  void TearDown() override {
    kit::graphics_testing::reset();
    kit::init(kit::Mode::test);
  }
  // drain returns every pending event in arrival order, and tests inspect the last one.
  static std::vector<kit::Event> drain() {
    std::vector<kit::Event> out;
    kit::Event e;
    while (kit::testing::try_read_event(e)) out.push_back(e);
    return out;
  }
  model::Project project_;
};

TEST_F(ProfilePane, PressConvertsBackToPlotUnitsInsideTheBandItHit) {
  const Target pane = Target::window(2);
  const kit::Size size = kit::target_size(pane);
  ASSERT_GT(size.width, 100);
  ASSERT_GT(size.height, 100);
  EXPECT_EQ(kit::selected_target(), pane);
  struct Case {
    float x, y;
    int layer;
  };
  for (const Case& c : {Case{10.0f, -2.5f, 1}, Case{-20.0f, -10.0f, 2}, Case{-47.0f, -7.0f, 0}}) {
    // The target is selected again before each conversion so that to_pixels uses the pane's
    // mapping.
    kit::select_target(pane);
    const kit::PixelPoint px = kit::to_pixels(c.x, c.y);
    ASSERT_TRUE(kit::testing::press_surface(2, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))));
    const auto events = drain();
    ASSERT_FALSE(events.empty());
    const kit::Event& e = events.back();
    ASSERT_EQ(e.type, kit::kMouseButton);
    EXPECT_EQ(e.message.window_id, 2);
    // Within half a pixel of the point pressed.
    const ProfileGeometry g = profile_bands(project_);
    // The tolerance is half a pixel in plot units. x spans 100 units over width - 1 pixel steps,
    // and y spans the profile range over height - 1.
    EXPECT_NEAR(e.message.graphics_x, c.x, 0.5 * 100.0 / (size.width - 1) + 1e-4);
    EXPECT_NEAR(e.message.graphics_y, c.y, 0.5 * g.range / (size.height - 1) + 1e-4);
    EXPECT_EQ(find_layer_at_point(project_, e.message.graphics_x, e.message.graphics_y), c.layer);
  }
}

TEST_F(ProfilePane, ClicksAfterACopyStillMapThroughThePictureOnScreen) {
  // Copy and Print narrow the pane's area to 1 %-99 % without redrawing; the picture on screen keeps the
  // mapping it was drawn with, and so must the clicks.
  const Target pane = Target::window(2);
  const kit::Size size = kit::target_size(pane);
  kit::select_target(pane);
  // The pixel is taken before the area is narrowed, so it reflects the mapping on screen.
  const kit::PixelPoint px = kit::to_pixels(10.0f, -4.9f);
  kit::set_area(0.01f, 0.01f, 0.99f, 0.99f);
  // An empty path sends the image to the clipboard, as the copy test below shows.
  ASSERT_TRUE(kit::save_area_image(""));
  drain();
  ASSERT_TRUE(kit::testing::press_surface(2, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y))));
  const auto events = drain();
  ASSERT_FALSE(events.empty());
  const kit::Event& e = events.back();
  ASSERT_EQ(e.type, kit::kMouseButton);
  // T0 = 0, B = -15: the plot range is 3 down to -15.75 over the pane's height.
  EXPECT_NEAR(e.message.graphics_x, 10.0f, 0.5 * 100.0 / (size.width - 1) + 1e-4);
  EXPECT_NEAR(e.message.graphics_y, -4.9f, 0.5 * 18.75 / (size.height - 1) + 1e-4);
  // -4.9 lies only 0.1 above the layer boundary at -5. A click mapped through the narrowed area
  // would fall outside that margin and land in layer 2.
  EXPECT_EQ(find_layer_at_point(project_, e.message.graphics_x, e.message.graphics_y), 1);
}

TEST_F(ProfilePane, PrintGoesToAPdfTitledBorvaneGroundProfile) {
  // The print dialog is answered in advance so that ask_print_options proceeds without user input.
  kit::testing::answer_print_options(true);
  ASSERT_TRUE(kit::ask_print_options());
  kit::select_target(Target::window(2));
  kit::set_area(0.01f, 0.01f, 0.99f, 0.99f);
  ASSERT_TRUE(kit::print_area("Borvane Ground Profile"));
  const auto jobs = kit::testing::print_jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "Borvane Ground Profile");
  QFile f(QString::fromStdString(jobs[0].pdf_path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray pdf = f.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 5000);
  // FE FF is the UTF-16 big-endian byte order mark. A PDF may store the title in that form, raw or
  // hex-encoded in either letter case, or as plain bytes.
  QByteArray utf16{"\xFE\xFF", 2};
  for (char c : std::string("Borvane Ground Profile")) utf16.append('\0').append(c);
  EXPECT_TRUE(pdf.contains("Borvane Ground Profile") || pdf.contains(utf16) || pdf.contains(utf16.toHex().toUpper()) ||
              pdf.contains(utf16.toHex()));
}

TEST_F(ProfilePane, CopyPutsThe1To99PercentCropOnTheClipboard) {
  const Target pane = Target::window(2);
  kit::select_target(pane);
  kit::set_area(0.01f, 0.01f, 0.99f, 0.99f);
  ASSERT_TRUE(kit::save_area_image(""));
  // The clipboard image must match the pane's area rectangle in size and in every pixel.
  const QImage clip = QGuiApplication::clipboard()->image();
  const auto r = kit::graphics_testing::area_pixels(pane);
  const kit::Size size = kit::target_size(pane);
  // The left edge of the area is 1 % of the width, rounded to the nearest pixel.
  EXPECT_EQ(r.left, static_cast<int>(std::lround(0.01 * size.width)));
  ASSERT_EQ(clip.width(), r.right - r.left);
  ASSERT_EQ(clip.height(), r.bottom - r.top);
  int differing = 0;
  for (int y = 0; y < clip.height(); ++y) {
    for (int x = 0; x < clip.width(); ++x) {
      const QRgb c = clip.pixel(x, y);
      differing += kit::graphics_testing::pixel(pane, r.left + x, r.top + y) != kit::Rgb{qRed(c), qGreen(c), qBlue(c)};
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(ProfilePane, SavingTheAreaWritesAPngByRename) {
  const Target pane = Target::window(2);
  kit::select_target(pane);
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  const std::string path = kit::testing::settings_folder() + "/pane.png";
  // A full-area save writes a PNG as wide as the pane. A path in a missing folder makes the save
  // report failure.
  ASSERT_TRUE(kit::save_area_image(path));
  QImage img(QString::fromStdString(path));
  EXPECT_EQ(img.width(), kit::target_size(pane).width);
  EXPECT_FALSE(kit::save_area_image("/nonexistent-folder/x/pane.png"));
}

}  // namespace
}  // namespace borvane::results
