// The load-settlement view: its texts by units, method, load direction and design settlement, and the
// chart drawn into field 1181 read back by pixels (positions by the chart's units: the plot area is
// 0.1..0.95 of the width and 0.1..0.9 of the height, settlement 0 on its top edge) and recorded primitives.

#include "results/load_settlement_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "chart_test_support.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {

using namespace chart_test;
namespace kt = kit::testing;

model::Project project_of(int units, int method, int direction, double design_load) {
  model::Project p;
  p.options.units = units;
  p.options.socket_method = method;
  p.pile.load_direction = direction;
  p.pile.head_load = design_load;
  return p;
}

model::ResultsSummary summary_of(double settlement) {
  model::ResultsSummary s;
  s.shaft_capacity = 3500.0;
  s.end_bearing_capacity = 2000.0;
  s.pile_weight_total = 150.0;
  s.design_load_settlement = settlement;
  return s;
}

TEST(LoadSettlementTexts, SiCompressionFleming) {
  const auto t = load_settlement_texts(project_of(1, 1, 1, 1500.0), summary_of(0.00834));
  EXPECT_EQ(t.dialog_title, "Load Settlement Curve - Fleming (1992)'s Method");
  EXPECT_EQ(t.design_load, "1500.0");
  EXPECT_EQ(t.design_settlement, "8.3");
  EXPECT_EQ(t.title, "Pile Axial Load vs Settlement - Pile Head");
  EXPECT_EQ(t.subtitle, "Axial Load (kN) = 1500.0     Settlement (mm) = 8.3");
  EXPECT_EQ(t.x_title, "Axial Load at Pile Head (kN)");
  EXPECT_EQ(t.y_title, "Settlement (mm)");
  EXPECT_EQ(t.summary[0], "Ultimate Shaft Resistance (kN)             =     3500.0");
  EXPECT_EQ(t.summary[1], "Ultimate End Bearing Resistance (kN)  =     2000.0");
  EXPECT_EQ(t.summary[2], "Pile Weight (kN)                                     =      150.0");
  EXPECT_EQ(t.summary[3], "Ultimate Axial Pile Capacity (kN)           =     5500.0");  // Qs + Qb
  EXPECT_EQ(t.settlement_caption, "Pile Head Settlement (mm)");
  EXPECT_EQ(t.load_caption, "Pile Head Load (kN)");
}

TEST(LoadSettlementTexts, TensionOtherUnitsAndTheMethods) {
  // Tension: shaft plus pile weight. Other units: tons and inch, the settlement unscaled with "(F6.2)".
  const auto t = load_settlement_texts(project_of(2, 2, 2, 80.0), summary_of(0.5));
  EXPECT_EQ(t.dialog_title, "Load Settlement Curve - Kulhawy and Carter (1992)'s Method");
  EXPECT_EQ(t.summary[3], "Ultimate Axial Pile Capacity (tons)           =     3650.0");
  EXPECT_EQ(t.summary[0], "Ultimate Shaft Resistance (tons)             =     3500.0");
  EXPECT_EQ(t.subtitle, "Axial Load (tons) = 80.0     Settlement (inch) = 0.50");
  EXPECT_EQ(t.x_title, "Axial Load at Pile Head (tons)");
  EXPECT_EQ(t.y_title, "Settlement (inch)");
  EXPECT_EQ(t.settlement_caption, "Pile Head Settlement (in)");
  EXPECT_EQ(t.load_caption, "Pile Head Load (tons)");
  EXPECT_EQ(load_settlement_texts(project_of(1, 3, 1, 1.0), summary_of(0.0)).dialog_title,
            "Load Settlement Curve - Load Transfer Method");
  for (int other : {0, 4, -1})
    EXPECT_EQ(load_settlement_texts(project_of(1, other, 1, 1.0), summary_of(0.0)).dialog_title,
              "Load Settlement Curve at Pile Head");
}

TEST(LoadSettlementTexts, DesignSettlementAroundTheSwitchAt9999) {
  const struct {
    int units;
    double settlement;  // m
    const char* text;
  } cases[] = {
      {1, 0.0, "0.0"},            // a Fleming run whose design load lies beyond its curve
      {1, 0.09996, "100.0"},      // 99.96 mm rounds up in F5.1
      {1, 1.5, "*****"},          // 1500 mm does not fit F5.1: asterisks, as the fixed field gives them
      {1, 9.999, "9.999E+03"},    // s = 9999: scientific
      {1, 12.0, "1.200E+04"},
      {2, 0.0, "0.00"},
      {2, 9.5, "9.50"},           // s = 9500 < 9999: "(F6.2)" of the unscaled value
      {2, 12.0, "1.200E+01"},     // s = 12000: "(ES11.3)" of the unscaled value
  };
  for (const auto& c : cases) {
    EXPECT_EQ(load_settlement_texts(project_of(c.units, 1, 1, 1.0), summary_of(c.settlement)).design_settlement,
              c.text)
        << c.units << " " << c.settlement;
  }
}

// ---------------------------------------------------------------------------------------------------------
// The chart

constexpr Rgb kCurveBlue{0, 0, 199};
constexpr Rgb kMarkerRed{255, 0, 0};
constexpr Rgb kGuide{251, 0, 251};
constexpr Rgb kSummaryBlue{0, 0, 219};

class LoadSettlementChart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    ASSERT_TRUE(kit::dialog_load(gui::dlg::kLoadSettlement));
    results_ = std::make_unique<model::Results>();
    // 50 points: load 40 k kN, settlement 0.4 k mm (k = 1..50): 2000 kN at 20 mm.
    results_->head_curve.point_count = 50;
    for (int k = 1; k <= 50; ++k) {
      results_->head_curve.load[static_cast<std::size_t>(k - 1)] = 40.0 * k;
      results_->head_curve.settlement[static_cast<std::size_t>(k - 1)] = 0.0004 * k;
    }
    results_->summary = summary_of(0.012);
    project_ = project_of(1, 1, 1, 1500.0);
  }
  void TearDown() override { kit::graphics_testing::reset(); }

  Target target() const { return Target::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture); }
  kit::Size size() const { return kit::picture_size(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target()); }
  std::vector<Primitive> texts() const { return kit::graphics_testing::recorded_texts(target()); }
  // xmax = 1.05 x 2000 = 2100, ymax = 1.2 x 20 = 24: units -10/85 .. 90/85 of 2100 and 90/80 .. -10/80 of
  // 24 from the bottom edge up.
  Mapping mapping() const {
    const kit::Size s = size();
    return {-10.0 * 2100.0 / 85.0, 90.0 * 24.0 / 80.0, 90.0 * 2100.0 / 85.0, -10.0 * 24.0 / 80.0, s.width, s.height};
  }

  model::Project project_;
  std::unique_ptr<model::Results> results_;
};

TEST_F(LoadSettlementChart, FieldSize) {
  EXPECT_EQ(size().width, 405);   // 270 dialog units
  EXPECT_EQ(size().height, 614);  // 378 dialog units
}

TEST_F(LoadSettlementChart, CurveSummaryGuideLinesAndTexts) {
  show_load_settlement_curve(project_, *results_);
  const Target t = target();
  const kit::Size s = size();
  const Mapping m = mapping();
  expect_frame_on_edges(t, s.width, s.height, kAxisGrey);
  // The 2-px blue curve through 50 points and a red filled circle at each.
  const auto polylines = of_kind(rec(), Kind::polyline);
  int curves = 0;
  for (const auto& p : polylines) {
    if (p.colour != kCurveBlue) continue;
    ++curves;
    EXPECT_EQ(p.line_width, 2);
    ASSERT_EQ(p.points.size(), 50u);
    EXPECT_FLOAT_EQ(p.points[49].x, 2000.0f);
    EXPECT_FLOAT_EQ(p.points[49].y, 20.0f);
  }
  EXPECT_EQ(curves, 1);
  const auto markers = of_kind(rec(), Kind::marker);
  ASSERT_EQ(markers.size(), 50u);
  for (const auto& mk : markers) {
    EXPECT_EQ(mk.marker, 14);
    EXPECT_EQ(mk.colour, kMarkerRed);
  }
  EXPECT_EQ(at(t, m.col(1000.0), m.row(10.0)), kMarkerRed);
  // Between two markers on the curve: the curve's blue, two pixels wide somewhere along the way.
  int blue = 0;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) blue += at(t, m.col(1020.0) + dx, m.row(10.2) + dy) == kCurveBlue;
  EXPECT_GE(blue, 2);
  // Guide lines from the design point (1500, 12 mm) to the left edge (x = 0) and the top edge (y = 0).
  int guides = 0;
  for (const auto& l : of_kind(rec(), Kind::line)) {
    if (l.colour != kGuide) continue;
    ++guides;
    EXPECT_EQ(l.points[0].x, 1500.0f);
    EXPECT_EQ(l.points[0].y, 12.0f);
    EXPECT_TRUE((l.points[1].x == 0.0f && l.points[1].y == 12.0f) || (l.points[1].x == 1500.0f && l.points[1].y == 0.0f));
  }
  EXPECT_EQ(guides, 2);
  EXPECT_EQ(at(t, m.col(700.0), m.row(12.0)), kGuide);
  EXPECT_EQ(at(t, m.col(1500.0), m.row(4.0)), kGuide);
  // Titles above the plot area (title above subtitle), axis titles beside their axes, every text inside.
  const auto ts = texts();
  const double plot_top = 0.1 * (s.height - 1), plot_bottom = 0.9 * (s.height - 1), plot_left = 0.1 * (s.width - 1);
  const Primitive* title = find_text(ts, "Pile Axial Load vs Settlement - Pile Head");
  const Primitive* subtitle = find_text(ts, "Axial Load (kN) = 1500.0     Settlement (mm) = 12.0");
  const Primitive* xt = find_text(ts, "Axial Load at Pile Head (kN)");
  const Primitive* yt = find_text(ts, "Settlement (mm)");
  ASSERT_TRUE(title && subtitle && xt && yt);
  EXPECT_LT(bounds(*title).bottom, plot_top);
  EXPECT_LT(bounds(*subtitle).bottom, plot_top);
  EXPECT_LT(bounds(*title).top, bounds(*subtitle).top);
  EXPECT_GT(bounds(*xt).top, plot_bottom);
  EXPECT_LT(bounds(*yt).right, plot_left);
  EXPECT_EQ(yt->angle, 90.0f);
  EXPECT_GT(coloured_inside(t, bounds(*title), Rgb{0, 0, 0}), 20);
  for (const auto& tx : ts) {
    const auto& a = tx.pixels[0];
    EXPECT_TRUE(a.x >= 0 && a.x < s.width && a.y >= 0 && a.y < s.height) << tx.text;
  }
  // Axis numbers: x by 500 without decimals, y by 5 with one decimal.
  EXPECT_NE(find_text(ts, "2000"), nullptr);
  EXPECT_NE(find_text(ts, "20.0"), nullptr);
  // The summary in (0, 0, 219), from line 4 (highest) down to line 1, near the bottom-left corner.
  const char* const lines[] = {"Ultimate Shaft Resistance (kN)             =     3500.0",
                               "Ultimate End Bearing Resistance (kN)  =     2000.0",
                               "Pile Weight (kN)                                     =      150.0",
                               "Ultimate Axial Pile Capacity (kN)           =     5500.0"};
  double previous = -1.0;
  for (int i = 3; i >= 0; --i) {
    const Primitive* l = find_text(ts, lines[i]);
    ASSERT_NE(l, nullptr) << i;
    EXPECT_EQ(l->colour, kSummaryBlue);
    EXPECT_GT(coloured_inside(t, bounds(*l), kSummaryBlue), 10);
    EXPECT_GT(l->pixels[0].y, previous);
    EXPECT_NEAR(l->pixels[0].x, m.col(105.0), 1.0);  // x = 0.05 xmax
    previous = l->pixels[0].y;
  }
  // The design-point labels: B at (1.05 P, 0.5 S), A centred at (0.5 P, 1.2 S).
  const Primitive* b = find_text(ts, "12.0");
  const Primitive* a = find_text(ts, "1500.0");
  ASSERT_TRUE(a && b);
  EXPECT_FLOAT_EQ(b->points[0].x, 1575.0f);
  EXPECT_FLOAT_EQ(b->points[0].y, 6.0f);
  EXPECT_FLOAT_EQ(a->points[0].x, 750.0f);
  EXPECT_FLOAT_EQ(a->points[0].y, 14.4f);
  EXPECT_EQ(a->justify, 1);
}

TEST_F(LoadSettlementChart, TableAndNarrowFormOnEveryOpening) {
  kit::set_dialog_width_du(gui::dlg::kLoadSettlement, 484);
  kit::put_string(gui::dlg::kLoadSettlement, gui::fld::kSettlementTableToggle, "&Hide Results <<");
  show_load_settlement_curve(project_, *results_);
  EXPECT_EQ(kit::dialog_geometry(gui::dlg::kLoadSettlement).width, 419);  // 279 dialog units
  EXPECT_EQ(kt::field_text(gui::dlg::kLoadSettlement, gui::fld::kSettlementTableToggle), "&Display Results >>");
  EXPECT_EQ(kt::dialog_title(gui::dlg::kLoadSettlement), "Load Settlement Curve - Fleming (1992)'s Method");
  const auto grid = kit::GridRef::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementGrid);
  EXPECT_EQ(kit::grid_rows(grid), 50);
  EXPECT_EQ(kt::grid_caption(grid, 1), "Pile Head Settlement (mm)");
  EXPECT_EQ(kt::grid_caption(grid, 2), "Pile Head Load (kN)");
  EXPECT_EQ(kit::grid_cell_text(grid, 1, 1), "0.400");   // 1000 x 0.0004 m, "(F13.3)"
  EXPECT_EQ(kit::grid_cell_text(grid, 2, 50), "2000.00");
  // Other units: unscaled with "(F13.5)", captions in tons and inches.
  project_.options.units = 2;
  show_load_settlement_curve(project_, *results_);
  EXPECT_EQ(kit::grid_cell_text(grid, 1, 1), "0.00040");
  EXPECT_EQ(kt::grid_caption(grid, 1), "Pile Head Settlement (in)");
  EXPECT_EQ(kt::grid_caption(grid, 2), "Pile Head Load (tons)");
  EXPECT_NE(find_text(texts(), "Settlement (inch)"), nullptr);
  EXPECT_NE(find_text(texts(), "0.02"), nullptr);  // y: |s| unscaled, 0..0.024, numbers with two decimals
}

// Blue ink (the design point's labels and the summary) on or beyond the plot area's left or top border.
int label_ink_outside(const Target& t, const Mapping& m, kit::Size size) {
  int n = 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      n += (x <= m.col(0.0) || y <= m.row(0.0)) && at(t, x, y) == kSummaryBlue;
  return n;
}

// Settlement 0 at the design load: both guide lines on the top edge; the labels below it, the load's still
// centred on half the design load. A design load beyond the curve draws its vertical line outside the
// axes. Tension: capacity = shaft + weight.
TEST_F(LoadSettlementChart, TheEdgeCasesOfTheDesignPoint) {
  results_->summary = summary_of(0.0);
  show_load_settlement_curve(project_, *results_);
  const Mapping m = mapping();
  EXPECT_EQ(at(target(), m.col(700.0), m.row(0.0)), kGuide);
  const auto ts = texts();
  const Primitive* a = find_text(ts, "1500.0");
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->points[0].x, 750.0f);
  EXPECT_GT(a->points[0].y, 0.0f);
  EXPECT_NE(find_text(ts, "0.0"), nullptr);
  EXPECT_EQ(label_ink_outside(target(), m, size()), 0);
  EXPECT_NE(find_text(texts(), "Axial Load (kN) = 1500.0     Settlement (mm) = 0.0"), nullptr);

  project_ = project_of(1, 1, 2, 2200.0);
  results_->summary = summary_of(0.012);
  show_load_settlement_curve(project_, *results_);
  EXPECT_EQ(at(target(), m.col(2200.0), m.row(6.0)), kGuide);  // beyond xmax = 2100, right of the plot area
  EXPECT_NE(find_text(texts(), "Ultimate Axial Pile Capacity (kN)           =     3650.0"), nullptr);
  EXPECT_TRUE(all_coordinates_finite(rec()));
}

// A design point near the origin of a chart of large loads (a small design load on a strong socket): 40 kN
// of 2100 and 0.1 mm of 24. Drawn where the rule puts them, the load's label (centred on 20 kN) would
// reach over the left border into the settlement numbers, the settlement's (centred on 0.05 mm) over the
// top border, and the two would run into each other. They stand inside the plot area and clear of each
// other.
TEST_F(LoadSettlementChart, DesignLabelsNearTheOriginStandClearOfTheAxesAndOfEachOther) {
  project_ = project_of(1, 1, 1, 40.0);
  results_->summary = summary_of(0.0001);
  show_load_settlement_curve(project_, *results_);
  const auto ts = texts();
  const Primitive* load = find_text(ts, "40.0");
  const Primitive* settlement = find_text(ts, "0.1");
  ASSERT_NE(load, nullptr);
  ASSERT_NE(settlement, nullptr);
  const Box a = bounds(*load), b = bounds(*settlement);
  EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top);
  EXPECT_EQ(label_ink_outside(target(), mapping(), size()), 0);
  // Numbers of the settlement axis and the labels keep apart.
  for (const Primitive& t : ts) {
    if (t.angle != 90.0f) continue;  // the settlement numbers, turned
    const Box n = bounds(t);
    EXPECT_TRUE(n.right <= a.left && n.right <= b.left) << t.text;
  }
}

TEST_F(LoadSettlementChart, DamagedCurvesDrawWithoutNonFiniteCoordinates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int count : {0, 501, -1}) {
    SCOPED_TRACE(count);
    results_->head_curve.point_count = count;
    show_load_settlement_curve(project_, *results_);
    EXPECT_TRUE(of_kind(rec(), Kind::marker).empty());
    EXPECT_TRUE(all_coordinates_finite(rec()));
    EXPECT_EQ(kit::grid_rows(kit::GridRef::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementGrid)), 0);
    expect_frame_on_edges(target(), size().width, size().height, kAxisGrey);
  }
  results_->head_curve.point_count = 50;
  results_->head_curve.settlement[3] = nan;
  results_->head_curve.load[7] = std::numeric_limits<double>::infinity();
  results_->summary.design_load_settlement = nan;
  show_load_settlement_curve(project_, *results_);
  EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 48u);
  EXPECT_TRUE(all_coordinates_finite(rec()));
  // All settlements zero: the y axis ends at 1, with a tick there; its number "1.0", turned on the bottom
  // edge, would touch the load axis's "0" in the corner and is left out.
  for (auto& v : results_->head_curve.settlement) v = 0.0;
  results_->summary.design_load_settlement = 0.0;
  show_load_settlement_curve(project_, *results_);
  const auto all = rec();
  EXPECT_TRUE(all_coordinates_finite(all));
  EXPECT_NE(find_text(texts(), "0.9"), nullptr);
  EXPECT_EQ(find_text(texts(), "1.0"), nullptr);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Primitive& p) {
    return p.kind == Kind::line && p.points[0].x == 0.0f && p.points[0].y == 1.0f && p.points[1].y == 1.0f &&
           p.points[1].x < 0.0f;
  }));
}

TEST_F(LoadSettlementChart, LargerPicture) {
  // A dialog 144 whose picture is 600 x 700 dialog units (900 x 1138 px): the same chart at that size.
  kit::dialog_unload(gui::dlg::kLoadSettlement);
  ASSERT_TRUE(kt::define_dialog(gui::dlg::kLoadSettlement, R"J({"id":144,"caption":"big","layout":"fixed",
    "size_du":[700,760],"rows":[[{"id":1181,"kind":"picture","size_du":[600,700],"at_du":[4,4,600,700]}],
    [{"id":1186,"kind":"button","text":"Results Table","at_du":[4,720,80,16]}],
    [{"id":1369,"kind":"grid","rows":51,"columns":2,"at_du":[610,4,80,700],"row_template":[
      {"caption":"s","kind":"double"},{"caption":"q","kind":"double"}]}]]})J"));
  ASSERT_TRUE(kit::dialog_load(gui::dlg::kLoadSettlement));
  ASSERT_EQ(size().width, 900);
  show_load_settlement_curve(project_, *results_);
  const Mapping m = mapping();
  expect_frame_on_edges(target(), size().width, size().height, kAxisGrey);
  EXPECT_EQ(at(target(), m.col(1000.0), m.row(10.0)), kMarkerRed);
  EXPECT_EQ(at(target(), m.col(700.0), m.row(12.0)), kGuide);
}

}  // namespace
}  // namespace borvane::results
