// The Q-W chart of dialog 143 and the pile-head response charts, rendered headless into the dialog's bitmap
// and read back: pixels at positions from the layout and the kit's mapping, and the recorded primitives.

#include "results/qw_curve_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "chart_test_support.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "results/curve_chart_layout.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {

using namespace chart_test;
namespace kt = kit::testing;

constexpr Rgb kCurveRed{195, 0, 0};
constexpr Rgb kTitleBlue{0, 0, 131};

class QwChart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    ASSERT_TRUE(kit::dialog_load(gui::dlg::kQwCurve));
    size_ = kit::picture_size(gui::dlg::kQwCurve, gui::fld::kQwPicture);
    make_bitmap(size_);
    results_ = std::make_unique<model::Results>();
    // 0..25 mm in 0.5 mm steps; q = 40 (k - 1) kPa: ymax = 1.1 x 2000 = 2200.
    for (int k = 0; k < model::kCurvePoints; ++k) {
      results_->qw_table.displacement[static_cast<std::size_t>(k)] = 0.0005 * k;
      results_->qw_table.unit_end_bearing[static_cast<std::size_t>(k)] = 40.0 * k;
    }
  }
  void TearDown() override { kit::graphics_testing::reset(); }

  void make_bitmap(kit::Size s) {
    bitmaps_.toe_plot_bitmap = kit::create_bitmap(s.width, s.height);
    ASSERT_GT(bitmaps_.toe_plot_bitmap, 0);
    size_ = s;
  }
  Target target() const { return Target::bitmap(bitmaps_.toe_plot_bitmap); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target()); }
  std::vector<Primitive> texts() const { return kit::graphics_testing::recorded_texts(target()); }

  // The layout of the fixture's curve, worked out by hand: x 0..25 (rX 25, v 0.5: t = 0.75), y 0..2200
  // (rY 2200, v' 44: u = 25); L = 1.875/0.875, R = 1.25/0.875, B = 165/0.825 = 200, T = 220/0.825.
  Mapping mapping() const {
    const double l = 1.875 / 0.875, r = 1.25 / 0.875, b = 200.0, t = 220.0 / 0.825;
    return {-l, -b, 25.0 + r, 2200.0 + t, size_.width, size_.height};
  }

  kit::Size size_;
  model::PlotBitmaps bitmaps_;
  std::unique_ptr<model::Results> results_;
  model::Project project_;
};

TEST_F(QwChart, FieldSizeOfTheDialog) {
  // 496 x 300 dialog units at 1.5 px across and 1.625 px down.
  EXPECT_EQ(size_.width, 744);
  EXPECT_EQ(size_.height, 488);
}

TEST_F(QwChart, FrameAxesGridCurveMarkersAndTitle) {
  for (kit::Size s : {kit::Size{744, 488}, kit::Size{1400, 1000}}) {
    SCOPED_TRACE(s.width);
    kit::graphics_testing::reset();
    ASSERT_TRUE(kit::dialog_load(gui::dlg::kQwCurve));
    make_bitmap(s);
    show_toe_qw_curve(project_, *results_, bitmaps_);
    const Target t = target();
    const Mapping m = mapping();
    expect_frame_on_edges(t, s.width, s.height, kAxisGrey);
    // The y axis at x = 0 and the x axis at y = 0; the top and right edges of the data box.
    EXPECT_EQ(at(t, m.col(0.0), m.row(1100.0)), kAxisGrey);
    EXPECT_EQ(at(t, m.col(12.3), m.row(0.0)), kAxisGrey);
    EXPECT_EQ(at(t, m.col(12.3), m.row(2200.0)), kAxisGrey);
    EXPECT_EQ(at(t, m.col(25.0), m.row(500.0)), kAxisGrey);
    // Inside the data box away from lines: white.
    EXPECT_EQ(at(t, m.col(20.0), m.row(300.0)), kWhite);
    // Dotted grid lines: one per major tick (x at 7.5, 15, 22.5; y at 0, 250, ..., 2000), drawn 1 on 3 off.
    const auto lines = of_kind(rec(), Kind::line);
    int dotted = 0;
    for (const auto& l : lines) dotted += l.line_type == 1;
    EXPECT_EQ(dotted, 3 + 9);
    int on = 0, off = 0;
    const int gx = m.col(7.5);
    for (int y = m.row(1800.0); y < m.row(1800.0) + 40; ++y) (at(t, gx, y) == kAxisGrey ? on : off)++;
    EXPECT_EQ(on, 10);
    EXPECT_EQ(off, 30);
    // The red curve through 51 points and 51 open diamonds (marker 33).
    int polylines = 0;
    for (const auto& p : of_kind(rec(), Kind::polyline)) {
      if (p.colour != kCurveRed) continue;
      ++polylines;
      EXPECT_EQ(p.points.size(), 51u);
    }
    EXPECT_EQ(polylines, 1);
    const auto markers = of_kind(rec(), Kind::marker);
    ASSERT_EQ(markers.size(), 51u);
    for (const auto& mk : markers) {
      EXPECT_EQ(mk.marker, 33);
      EXPECT_EQ(mk.colour, kCurveRed);
    }
    EXPECT_EQ(at(t, m.col(12.5), m.row(1000.0)), kCurveRed);
    // The title in (0, 0, 131) inside its box, above the data box; every text inside the picture.
    const auto ts = texts();
    const Primitive* title = find_text(ts, "Q-W Curve Plot at Pile Toe");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(coloured_inside(t, bounds(*title), kTitleBlue), 20);
    EXPECT_LT(bounds(*title).bottom, m.row(2200.0));
    for (const auto& tx : ts) EXPECT_TRUE(bounds(tx).inside(s.width, s.height)) << tx.text;
    ASSERT_NE(find_text(ts, "Vertical Displacement (mm)"), nullptr);
    const Primitive* ytitle = find_text(ts, "Ultimate Unit End Bearing Resistance (kPa)");
    ASSERT_NE(ytitle, nullptr);
    EXPECT_EQ(ytitle->angle, 90.0f);
    // x numbers with one decimal at the major ticks from 10t = 7.5; y numbers turned.
    ASSERT_NE(find_text(ts, "7.5"), nullptr);
    ASSERT_NE(find_text(ts, "2000.0"), nullptr);
    EXPECT_EQ(find_text(ts, "2000.0")->angle, 90.0f);
  }
}

TEST_F(QwChart, ModesChangeOnlyTheTexts) {
  const std::pair<int, const char*> modes[] = {{2, "Top Bending Moment vs Top Rotation"},
                                               {3, "Maximum Bending Moment Vs Top Deflection"},
                                               {7, "Maximum Bending Moment Vs Top Deflection"}};
  for (const auto& [mode, title] : modes) {
    plot_toe_qw_curve(results_->qw_table.unit_end_bearing, results_->qw_table.displacement, mode, bitmaps_);
    const auto ts = texts();
    EXPECT_NE(find_text(ts, title), nullptr) << mode;
    EXPECT_NE(find_text(ts, mode == 2 ? "Rotation (Rad x 10^3)" : "Horizontal Displacement (mm)"), nullptr);
    EXPECT_NE(find_text(ts, mode == 2 ? "Bending Moment at Pile Head (kN.m)" : "Maximum Bending Moment in Pile (kN.m)"),
              nullptr);
    EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 51u);
  }
}

TEST_F(QwChart, TheViewHidesTheResponseRadiosAndKeepsTheQwCurveSelected) {
  show_toe_qw_curve(project_, *results_, bitmaps_);
  EXPECT_FALSE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwRotationRadio));
  EXPECT_FALSE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwMomentRadio));
  EXPECT_TRUE(kt::field_visible(gui::dlg::kQwCurve, gui::fld::kQwCurveRadio));
  EXPECT_FALSE(kt::field_enabled(gui::dlg::kQwCurve, gui::fld::kQwCurveRadio));
  EXPECT_EQ(kit::get_radio(gui::dlg::kQwCurve, gui::fld::kQwCurveRadio), 1);
  EXPECT_EQ(kt::dialog_title(gui::dlg::kQwCurve), "Load Deflection Curve for Pile Base");
}

TEST_F(QwChart, DamagedCurvesDrawWithoutNonFiniteCoordinates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(model::QwTable&)> damage;
    std::size_t markers;
  };
  const Case cases[] = {
      {"equal displacements", [](model::QwTable& q) { q.displacement.fill(0.002); }, 51},
      {"a NaN value", [nan](model::QwTable& q) { q.unit_end_bearing[10] = nan; q.displacement[20] = nan; }, 49},
      {"1000 m of displacement", [](model::QwTable& q) { q.displacement[50] = 1000.0; }, 51},
      {"all zero", [](model::QwTable& q) { q = model::QwTable{}; }, 51},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::Results r = *results_;
    c.damage(r.qw_table);
    show_toe_qw_curve(project_, r, bitmaps_);
    EXPECT_TRUE(all_coordinates_finite(rec()));
    EXPECT_EQ(of_kind(rec(), Kind::marker).size(), c.markers);
    expect_frame_on_edges(target(), size_.width, size_.height, kAxisGrey);
  }
}

// The chart reaches the picture field: the field's image is the bitmap.
TEST_F(QwChart, BitmapIsPutIntoTheField) {
  show_toe_qw_curve(project_, *results_, bitmaps_);
  const Target field = Target::field(gui::dlg::kQwCurve, gui::fld::kQwPicture);
  EXPECT_EQ(at(field, 0, 0), kAxisGrey);
  const Mapping m = mapping();
  EXPECT_EQ(at(field, m.col(12.5), m.row(1000.0)), kCurveRed);
}

// ---------------------------------------------------------------------------------------------------------
// Pile-head response

model::LateralHeadResults synthetic_lateral() {
  model::LateralHeadResults l;
  l.step_count = 4;
  l.top_lateral_load = 200.0;
  l.top_moment = 50.0;
  for (int k = 0; k < 4; ++k) {
    l.load_factor[static_cast<std::size_t>(k)] = 0.25 * (k + 1);
    l.top_deflection[static_cast<std::size_t>(k)] = 0.002 * (k + 1) * (k + 1);
    l.top_rotation[static_cast<std::size_t>(k)] = 0.0005 * (k + 1);
    l.max_moment[static_cast<std::size_t>(k)] = 30.0 * (k + 1);
  }
  return l;
}

void expect_values(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
}

TEST(PileHeadResponseData, ThreeKindsFromTheOrigin) {
  const model::LateralHeadResults l = synthetic_lateral();
  const PileHeadResponse force = pile_head_response_data(l, 1);
  expect_values(force.x, {0.0, 0.002, 0.008, 0.018, 0.032});
  expect_values(force.y, {0.0, 50.0, 100.0, 150.0, 200.0});  // 0.25 k x 200 kN
  const PileHeadResponse rotation = pile_head_response_data(l, 2);
  expect_values(rotation.x, {0.0, 0.0005, 0.001, 0.0015, 0.002});
  expect_values(rotation.y, {0.0, 12.5, 25.0, 37.5, 50.0});  // 0.25 k x 50 kN.m
  const PileHeadResponse moment = pile_head_response_data(l, 5);
  EXPECT_EQ(moment.x, force.x);
  expect_values(moment.y, {0.0, 30.0, 60.0, 90.0, 120.0});
  // No steps: one point at the origin. A step count outside 0..500: no point.
  model::LateralHeadResults none;
  EXPECT_EQ(pile_head_response_data(none, 1).x, std::vector<double>{0.0});
  for (int bad : {-1, 501}) {
    none.step_count = bad;
    EXPECT_TRUE(pile_head_response_data(none, 1).x.empty()) << bad;
  }
}

TEST_F(QwChart, PileHeadResponseKindFollowsTheSelectedRadio) {
  results_->lateral_head = synthetic_lateral();
  const std::pair<int, const char*> radios[] = {{gui::fld::kQwCurveRadio, "Top Horizontal Force vs Top Deflection"},
                                                {gui::fld::kQwRotationRadio, "Top Bending Moment vs Top Rotation"},
                                                {gui::fld::kQwMomentRadio, "Maximum Bending Moment Vs Top Deflection"}};
  for (const auto& [radio, title] : radios) {
    kit::select_radio(gui::dlg::kQwCurve, radio);
    replot_pile_head_response(*results_, bitmaps_);
    const auto ts = texts();
    EXPECT_NE(find_text(ts, title), nullptr) << radio;
    EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 5u);
  }
  // Kind 1: x 0..32 mm, y 0..220 kN (1.1 x 200): the last marker at (32, 200).
  kit::select_radio(gui::dlg::kQwCurve, gui::fld::kQwCurveRadio);
  replot_pile_head_response(*results_, bitmaps_);
  const auto markers = of_kind(rec(), Kind::marker);
  EXPECT_FLOAT_EQ(markers.back().points[0].x, 32.0f);
  EXPECT_FLOAT_EQ(markers.back().points[0].y, 200.0f);
}

// No lateral results (a run never fills them): one marker at the origin, y 0..50.
TEST_F(QwChart, PileHeadResponseWithoutStepsIsOnePointAtTheOrigin) {
  replot_pile_head_response(*results_, bitmaps_);
  const auto markers = of_kind(rec(), Kind::marker);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0].points[0].x, 0.0f);
  EXPECT_EQ(markers[0].points[0].y, 0.0f);
  EXPECT_NE(find_text(texts(), "50.0"), nullptr);  // the top major y tick of 0..50 (u = 2.5, 10u = 25)
  EXPECT_TRUE(all_coordinates_finite(rec()));
}

}  // namespace
}  // namespace borvane::results
