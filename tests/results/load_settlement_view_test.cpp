// The load-settlement view: its texts by units, method, load direction and design settlement, and the
// chart drawn into field 1181 read back by pixels (positions by the chart's units: the plot area is
// 0.1..0.95 of the width and 0.1..0.9 of the height, settlement 0 on its top edge) and recorded primitives.

#include "results/load_settlement_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "engine/axial_run.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "model/settlement_methods.h"
#include "profile_fixtures.h"
#include "results/result_views.h"
#include "support/sample_projects.h"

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

// ---------------------------------------------------------------------------------------------------------
// The design point's labels are readable: whole inside the plot area, clear of each other and of every
// other text, and no curve line or marker drawn over or under them (or, where nothing clear is near, a
// white box drawn after the whole curve hides it beneath the text), and a pixel clear of the guide lines.
// Read back from the recorded drawing calls, and from the pixels: no pixel of the curve's blue or the
// markers' red inside a label's box, no guide-line pixel within a pixel of it.

struct PointPx {
  double x, y;
};

// Distance in pixels from a point to a box (0 inside).
double point_to_box(PointPx p, const Box& b) {
  const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
  const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
  return std::hypot(dx, dy);
}

double point_to_segment(PointPx p, PointPx a, PointPx b) {
  const double vx = b.x - a.x, vy = b.y - a.y;
  const double len2 = vx * vx + vy * vy;
  const double t = len2 > 0.0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// Distance in pixels from a segment to a box: 0 where the segment enters it (Liang-Barsky), else the least of
// its ends' distances to the box and the box corners' distances to it.
double segment_to_box(PointPx a, PointPx b, const Box& box) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
  bool enters = true;
  for (int i = 0; i < 4 && enters; ++i) {
    if (p[i] == 0.0) {
      enters = q[i] >= 0.0;
    } else if (p[i] < 0.0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  if (enters && t0 <= t1) return 0.0;
  double d = std::min(point_to_box(a, box), point_to_box(b, box));
  for (PointPx c : {PointPx{box.left, box.top}, PointPx{box.right, box.top}, PointPx{box.right, box.bottom},
                    PointPx{box.left, box.bottom}})
    d = std::min(d, point_to_segment(c, a, b));
  return d;
}

// True when the curve's primitive p puts ink on the box: a line of width w reaches w / 2 from its axis, a
// marker its half-size from its centre.
bool curve_ink_meets(const Primitive& p, const Box& box) {
  if (p.kind == Kind::marker) return point_to_box({p.pixels[0].x, p.pixels[0].y}, box) <= p.marker_px;
  for (std::size_t k = 1; k < p.pixels.size(); ++k) {
    const PointPx a{p.pixels[k - 1].x, p.pixels[k - 1].y}, b{p.pixels[k].x, p.pixels[k].y};
    if (segment_to_box(a, b, box) <= p.line_width / 2.0) return true;
  }
  return false;
}

bool is_curve(const Primitive& p) {
  return (p.kind == Kind::polyline && p.colour == kCurveBlue) || (p.kind == Kind::marker && p.colour == kMarkerRed);
}

// A white box drawn solid between `from` and the label at `label` that covers the label's box.
bool hidden_beneath(const std::vector<Primitive>& rec, std::size_t from, std::size_t label, const Box& box) {
  for (std::size_t i = from; i < label; ++i) {
    const Primitive& r = rec[i];
    if (r.kind != Kind::rectangle || r.colour != kWhite || std::abs(r.fill_style) != 4) continue;
    const double left = std::min(r.pixels[0].x, r.pixels[1].x), right = std::max(r.pixels[0].x, r.pixels[1].x);
    const double top = std::min(r.pixels[0].y, r.pixels[1].y), bottom = std::max(r.pixels[0].y, r.pixels[1].y);
    if (left <= box.left && right >= box.right && top <= box.top && bottom >= box.bottom) return true;
  }
  return false;
}

// The label drawn last with this text in the labels' colour; its index in the recording or -1.
std::ptrdiff_t label_index(const std::vector<Primitive>& rec, const std::string& text) {
  for (std::size_t i = rec.size(); i-- > 0;)
    if (rec[i].kind == Kind::text && rec[i].text == text && rec[i].colour == kSummaryBlue)
      return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// The pixels of the guide lines: the magenta drawn, and the pixels of the recorded guide lines (a line
// from one point to another on the same row or column, ends snapped to the nearest pixel), so that a
// label drawn over a guide line still shows it.
std::vector<std::pair<int, int>> guide_pixels(const Target& t, const std::vector<Primitive>& rec) {
  std::vector<std::pair<int, int>> out;
  const kit::Size size = kit::target_size(t);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      if (at(t, x, y) == kGuide) out.push_back({x, y});
  for (const Primitive& p : rec) {
    if (p.kind != Kind::line || p.colour != kGuide) continue;
    const auto x1 = static_cast<int>(std::lround(p.pixels[0].x)), y1 = static_cast<int>(std::lround(p.pixels[0].y));
    const auto x2 = static_cast<int>(std::lround(p.pixels[1].x)), y2 = static_cast<int>(std::lround(p.pixels[1].y));
    EXPECT_TRUE(x1 == x2 || y1 == y2) << "a guide line neither across nor down";
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
      for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) out.push_back({x, y});
  }
  return out;
}

// A label's box, grown by a pixel on every side, holds no pixel of a guide line: a pixel's centre at
// (x, y) lies in it when left - 1 <= x <= right + 1 and top - 1 <= y <= bottom + 1.
void expect_clear_of_guide_lines(const Target& t, const std::vector<Primitive>& rec, const Box& box) {
  int touching = 0;
  for (const auto& [x, y] : guide_pixels(t, rec)) {
    if (x < box.left - 1.0 || x > box.right + 1.0 || y < box.top - 1.0 || y > box.bottom + 1.0) continue;
    if (++touching == 1)
      ADD_FAILURE() << "guide line at " << x << ", " << y << " within a pixel of the label at " << box.left
                    << ".." << box.right << ", " << box.top << ".." << box.bottom;
  }
  EXPECT_EQ(touching, 0);
}

void expect_design_labels_readable(const model::Project& project, const model::ResultsSummary& summary) {
  const Target t = Target::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture);
  const kit::Size size = kit::target_size(t);
  const std::vector<Primitive> rec = kit::graphics_testing::recorded(t);
  const LoadSettlementTexts texts = load_settlement_texts(project, summary);
  // The plot area's border lines (0.1..0.95 of the width, 0.1..0.9 of the height): the labels' ink lies
  // strictly between them.
  const double left = std::round(0.1 * (size.width - 1)), right = std::round(0.95 * (size.width - 1));
  const double top = std::round(0.1 * (size.height - 1)), bottom = std::round(0.9 * (size.height - 1));
  std::size_t last_curve = 0;
  for (std::size_t i = 0; i < rec.size(); ++i)
    if (is_curve(rec[i])) last_curve = i;
  std::vector<Box> labels;
  for (const std::string& text : {texts.design_settlement, texts.design_load}) {
    SCOPED_TRACE("label [" + text + "]");
    const std::ptrdiff_t found = label_index(rec, text);
    ASSERT_GE(found, 0) << "not drawn";
    const auto index = static_cast<std::size_t>(found);
    const Box box = bounds(rec[index]);
    labels.push_back(box);
    // Whole inside the plot area: its ink off the border lines and everything beyond.
    int outside = 0, ink = 0;
    for (int y = static_cast<int>(std::floor(box.top)) - 1; y <= static_cast<int>(std::ceil(box.bottom)) + 1; ++y)
      for (int x = static_cast<int>(std::floor(box.left)) - 1; x <= static_cast<int>(std::ceil(box.right)) + 1; ++x) {
        if (at(t, x, y) == kSummaryBlue) {
          ++ink;
          outside += !(x > left && x < right && y > top && y < bottom);
        }
      }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(outside, 0) << "ink on or beyond the plot area's border";
    // No curve line or marker on it: none drawn after it reaches its box, and one drawn before it only
    // where a white box drawn after the whole curve hides it.
    const bool background = last_curve < index && hidden_beneath(rec, last_curve + 1, index, box);
    for (std::size_t i = 0; i < rec.size(); ++i) {
      if (!is_curve(rec[i]) || !curve_ink_meets(rec[i], box)) continue;
      EXPECT_TRUE(i < index && background)
          << (rec[i].kind == Kind::marker ? "a marker" : "the curve") << " at " << rec[i].pixels[0].x << ", "
          << rec[i].pixels[0].y << " on the label at " << box.left << ".." << box.right << ", " << box.top
          << ".." << box.bottom;
    }
    int curve_pixels = 0;
    for (int y = static_cast<int>(std::ceil(box.top)); y <= static_cast<int>(std::floor(box.bottom)); ++y)
      for (int x = static_cast<int>(std::ceil(box.left)); x <= static_cast<int>(std::floor(box.right)); ++x)
        curve_pixels += at(t, x, y) == kCurveBlue || at(t, x, y) == kMarkerRed;
    EXPECT_EQ(curve_pixels, 0) << "pixels of the curve in the label's box";
    // Clear of every other text (the other label, the summary, the axes' numbers and titles).
    for (std::size_t i = 0; i < rec.size(); ++i) {
      if (i == index || rec[i].kind != Kind::text) continue;
      const Box o = bounds(rec[i]);
      EXPECT_TRUE(box.right <= o.left || o.right <= box.left || box.bottom <= o.top || o.bottom <= box.top)
          << "runs into [" << rec[i].text << "]";
    }
    expect_clear_of_guide_lines(t, rec, box);
  }
}

class DesignLabels : public LoadSettlementChart {
 protected:
  // Runs the project and shows its chart.
  void run_and_show(const model::Project& project, model::Results& results) {
    const engine::RunOutcome outcome = engine::compute_axial_analysis(project, results, {});
    ASSERT_TRUE(model::RunStatus::is_success(outcome.run_status)) << outcome.run_status;
    show_load_settlement_curve(project, results);
  }
};

constexpr std::int32_t kMethods[] = {model::SocketMethod::kFleming, model::SocketMethod::kKulhawyCarter,
                                     model::SocketMethod::kLoadTransfer};

// The example project (a 0.6 m pile of 10 m under 2500 kN, whose curve's first markers touched both
// labels), and a strong-rock socket (capacity thirty to seventy times the design load), whose curve's
// markers crowd the origin where the design point and its labels stand: as the shared socket (a pile of
// 10 m under 2500 kN) and as a pile of 15 m under 6000 kN.
TEST_F(DesignLabels, OnTheExampleAndAStrongRockSocketUnderEachSettlementMethod) {
  const struct {
    const char* what;
    bool strong;
    double length, load;  // m, kN; 0: as built
  } cases[] = {{"example", false, 0.0, 0.0}, {"strong rock", true, 0.0, 0.0}, {"strong rock", true, 15.0, 6000.0}};
  for (const auto& c : cases) {
    for (std::int32_t method : kMethods) {
      SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method) + ", length " +
                   std::to_string(c.length));
      model::Project project = fixtures::default_project();
      project.options.socket_method = method;
      if (c.strong) samples::make_strong_rock_socket(project);
      if (c.length > 0.0) {
        project.pile.length = c.length;
        project.pile.head_load = c.load;
      }
      auto results = std::make_unique<model::Results>();
      run_and_show(project, *results);
      if (c.strong) {
        ASSERT_GT(results->summary.shaft_capacity + results->summary.end_bearing_capacity,
                  25.0 * project.pile.head_load);
      }
      expect_design_labels_readable(project, results->summary);
    }
  }
}

// A weak socket loaded near its capacity: the design point far along the curve, where the markers stand
// apart, under each method.
TEST_F(DesignLabels, NearTheCapacityOfAWeakSocket) {
  for (std::int32_t method : kMethods) {
    SCOPED_TRACE("method " + std::to_string(method));
    model::Project project = fixtures::default_project();
    project.options.socket_method = method;
    auto results = std::make_unique<model::Results>();
    run_and_show(project, *results);
    const auto last = static_cast<std::size_t>(results->head_curve.point_count - 1);
    project.pile.head_load = 0.9 * results->head_curve.load[last];
    run_and_show(project, *results);
    expect_design_labels_readable(project, results->summary);
  }
}

// Curves of 50 points at every magnitude, loads up to Q (kN) and settlements up to S (m), with x = q / Q:
// s = S x^4, stiff at first and soft near the end as a socket in strong rock, or s = S x, straight; the
// design load a small part of Q or near it, its settlement on the curve.
TEST_F(DesignLabels, AtEveryMagnitude) {
  const struct {
    double q, s, design;  // kN, m, fraction of q
    int shape;            // 1: s = S x^4 (hugs the top edge, then falls); 2: s = S x (straight)
  } cases[] = {
      {1.0e-3, 1.0e-6, 0.1, 1}, {1.0e-3, 1.0e-6, 0.9, 2}, {2500.0, 0.02, 0.1, 1}, {2500.0, 0.02, 0.05, 2},
      {1.6e5, 0.08, 0.015, 1},  {1.6e5, 0.08, 0.015, 2},  {1.0e7, 5.0, 0.1, 1},   {1.0e9, 100.0, 0.02, 2},
      {1.0e9, 100.0, 0.9, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("Q " + std::to_string(c.q) + ", S " + std::to_string(c.s) + ", design " +
                 std::to_string(c.design) + ", shape " + std::to_string(c.shape));
    const auto settlement_at = [&](double x) { return c.shape == 1 ? c.s * x * x * x * x : c.s * x; };
    auto results = std::make_unique<model::Results>();
    results->head_curve.point_count = 50;
    for (int k = 0; k < 50; ++k) {
      const double x = k / 49.0;
      results->head_curve.load[static_cast<std::size_t>(k)] = c.q * x;
      results->head_curve.settlement[static_cast<std::size_t>(k)] = settlement_at(x);
    }
    results->summary = summary_of(settlement_at(c.design));
    model::Project project = project_of(1, 1, 1, c.design * c.q);
    show_load_settlement_curve(project, *results);
    expect_design_labels_readable(project, results->summary);
  }
}

// A curve of 500 points zigzagging between no settlement and the largest leaves no clear place in the plot
// area: each label is drawn where it stands on a white ground that hides the curve beneath it.
TEST_F(DesignLabels, WhereTheCurveLeavesNoRoomOnAGround) {
  auto results = std::make_unique<model::Results>();
  results->head_curve.point_count = 500;
  for (int k = 0; k < 500; ++k) {
    results->head_curve.load[static_cast<std::size_t>(k)] = 10.0 * k;
    results->head_curve.settlement[static_cast<std::size_t>(k)] = k % 2 == 0 ? 0.0 : 0.05;
  }
  results->summary = summary_of(0.02);
  const model::Project project = project_of(1, 1, 1, 2000.0);
  show_load_settlement_curve(project, *results);
  expect_design_labels_readable(project, results->summary);
  const Target t = Target::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture);
  int grounds = 0;
  for (const Primitive& p : kit::graphics_testing::recorded(t))
    grounds += p.kind == Kind::rectangle && p.colour == kWhite && p.fill_style == 4;
  EXPECT_EQ(grounds, 2);
}

}  // namespace
}  // namespace borvane::results
