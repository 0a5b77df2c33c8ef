// The pile-head load-settlement plot with the capacity summary, drawn headless into the settlement-plot
// bitmap and read back from the recorded primitives and pixels.
//
// The 50-point fixture: settlements 0.5 (k - 1) mm and loads 2940 (1 - (1 - (k - 1)/49)^2) kN,
// k = 1..50, so Smin = 0, Smax = 24.5, Lmin = 0, Lmax = 2940. Worked out by hand from the layout rules:
//   Ltop = 1.1 x 2940 = 3234; dx = 24.5, dy = 3234
//   ex = 0.075 x 24.5 / 0.875 = 2.1, ey = 0.075 x 3234 / 0.825 = 294, ey2 = 0.1 x 3234 / 0.825 = 392
//   plot units x -2.1 .. 24.5 + 0.05 x 24.5 / 0.875 = 25.9, y -294 .. 3234 + 392 = 3626
//   r = 24.5 / 50 = 0.49 -> sx = 0.25; c1 = trunc(98) = 98, c2 = trunc(19.6) = 19, c3 = trunc(9.8) = 9
//   q = 3234 / 50 = 64.68 -> sy = 75; m1 = trunc(43.12) = 43, m2 = trunc(8.624) + 1 = 9,
//   m3 = trunc(4.312) + 1 = 5
//   tick lengths: x 0.1 ey = 29.4, 0.175 ey = 51.45, 0.25 ey = 73.5; y 0.1 ex = 0.21, 0.15 ex = 0.315,
//   0.25 ex = 0.525; x numbers at y = -0.2 ey = -58.8, y numbers at x = -0.4 ex = -0.84
//   captions: x at (12.25, -0.6 ey = -176.4), y at (-0.75 ex = -1.575, 1617), title at (12.25, 3234 + 196)
//   summary box: xm = 11.9, ym = 1666: left 11.9 + 0.1 x 14 = 13.3, bottom -294 + 0.1 x 1960 = -98,
//   right 0.45 x 23.8 + 0.9 x (25.9 - 10.71) = 24.381, top -294 + 0.5 x 1960 = 686
//   design load P = 1500 kN, s' = 1000 x 0.0042 = 4.2 mm, x_1 = 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "axialfe/ui/axialfe_drivers.h"
#include "axialfe/ui/axialfe_views.h"
#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "results/chart_test_support.h"

namespace borvane::axialfe::ui {
namespace {

using namespace results::chart_test;
namespace kt = kit::testing;

constexpr Rgb kFill{233, 237, 185};
constexpr Rgb kTitleBlue{0, 0, 131};
constexpr Rgb kSummaryBlue{0, 0, 219};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kGreen{0, 132, 0};
constexpr int kDialog = gui::dlg::kLoadSettlement;
constexpr int kPicture = gui::fld::kSettlementPicture;

bool near(double a, double b) { return std::abs(a - b) <= 1e-4 * std::max(1.0, std::abs(b)); }

::testing::AssertionResult at_point(const Primitive& p, std::size_t i, double x, double y) {
  if (i >= p.points.size()) return ::testing::AssertionFailure() << "no point " << i;
  const auto q = p.points[i];
  if (near(q.x, x) && near(q.y, y)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << q.x << ", " << q.y << ") instead of (" << x << ", " << y << ")";
}

std::string without_blanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\r') out += c;
  return out;
}

class HeadCurvePlot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    kt::clear_records();
    ASSERT_TRUE(kit::dialog_load(kDialog));
    size_ = kit::picture_size(kDialog, kPicture);
    bitmaps_.settlement_plot_bitmap = kit::create_bitmap(size_.width, size_.height);
    ASSERT_GT(bitmaps_.settlement_plot_bitmap, 0);
    project_.pile.load_direction = model::LoadDirection::kCompression;
    project_.options.socket_method = model::SocketMethod::kLoadTransfer;
    project_.pile.head_load = 1500.0;
    summary_.shaft_capacity = 2100.4;
    summary_.end_bearing_capacity = 1200.0;
    summary_.pile_weight_total = 85.6;
    summary_.design_load_settlement = 0.0042;
    for (int k = 1; k <= 50; ++k) {
      const double t = (k - 1) / 49.0;
      settlements_.push_back(0.0005 * (k - 1));
      loads_.push_back(2940.0 * (1.0 - (1.0 - t) * (1.0 - t)));
    }
  }
  void TearDown() override { kit::graphics_testing::reset(); }

  HeadCurveTexts draw(int count = 50) {
    return plot_head_curve_with_summary(project_, summary_, bitmaps_, loads_, settlements_, count);
  }
  Target target() const { return Target::bitmap(bitmaps_.settlement_plot_bitmap); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target()); }
  std::vector<Primitive> texts() const { return kit::graphics_testing::recorded_texts(target()); }
  Mapping mapping() const { return {-2.1, -294.0, 25.9, 3626.0, size_.width, size_.height}; }

  // Solid grey lines of the given length that leave the axis at (x0, y0) along (dx, dy), sorted by
  // their position along the axis.
  std::vector<float> ticks(bool on_x_axis, double length) const {
    std::vector<float> at;
    for (const auto& l : of_kind(rec(), Kind::line)) {
      if (l.colour != kAxisGrey || l.line_type != 0) continue;
      const auto a = l.points[0], b = l.points[1];
      if (on_x_axis && a.y == 0.0f && a.x == b.x && near(b.y - a.y, length)) at.push_back(a.x);
      if (!on_x_axis && a.x == 0.0f && a.y == b.y && near(a.x - b.x, length)) at.push_back(a.y);
    }
    std::sort(at.begin(), at.end());
    return at;
  }

  kit::Size size_;
  model::PlotBitmaps bitmaps_;
  model::Project project_;
  model::ResultsSummary summary_;
  std::vector<double> loads_, settlements_;
};

void expect_ladder(const std::vector<float>& at, std::size_t count, double first, double step) {
  ASSERT_EQ(at.size(), count);
  for (std::size_t i = 0; i < count; ++i)
    EXPECT_TRUE(near(at[i], first + static_cast<double>(i) * step)) << i << ": " << at[i];
}

TEST_F(HeadCurvePlot, DataBoxTicksGridAndNumbers) {
  draw();
  const auto all = rec();
  // The data box filled solid before anything else is drawn on it.
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front().kind, Kind::rectangle);
  EXPECT_EQ(all.front().colour, kFill);
  EXPECT_EQ(all.front().fill_style, 4);
  EXPECT_TRUE(at_point(all.front(), 0, 0.0, 0.0));
  EXPECT_TRUE(at_point(all.front(), 1, 24.5, 3234.0));
  const Mapping m = mapping();
  EXPECT_EQ(at(target(), m.col(21.2), m.row(1100.0)), kFill);
  EXPECT_EQ(at(target(), m.col(-1.0), m.row(1100.0)), kWhite);  // the margin stays white

  // Settlement ticks rise from Lmin: minor from Smin, medium and major at multiples of 5 sx and 10 sx.
  expect_ladder(ticks(true, 29.4), 98, 0.0, 0.25);
  expect_ladder(ticks(true, 51.45), 19, 1.25, 1.25);
  expect_ladder(ticks(true, 73.5), 9, 2.5, 2.5);
  // Force ticks point left from Smin, every family from Lmin.
  expect_ladder(ticks(false, 0.21), 43, 0.0, 75.0);
  expect_ladder(ticks(false, 0.315), 9, 0.0, 375.0);
  expect_ladder(ticks(false, 0.525), 5, 0.0, 750.0);

  // A dotted grid line across the data box at every major tick, nothing else dotted.
  std::vector<Primitive> dotted;
  for (const auto& l : of_kind(all, Kind::line))
    if (l.line_type == 1) dotted.push_back(l);
  ASSERT_EQ(dotted.size(), 9u + 5u);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_TRUE(at_point(dotted[k - 1], 0, 2.5 * k, 0.0));
    EXPECT_TRUE(at_point(dotted[k - 1], 1, 2.5 * k, 3234.0));
    EXPECT_EQ(dotted[k - 1].colour, kAxisGrey);
  }
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(at_point(dotted[8 + k], 0, 0.0, 750.0 * (k - 1)));
    EXPECT_TRUE(at_point(dotted[8 + k], 1, 24.5, 750.0 * (k - 1)));
  }

  // Numbers: settlement "(F6.1)" centred below each major tick (none at the axis start), forces "(F9.1)"
  // turned by 90 degrees from Lmin itself.
  const auto ts = texts();
  const char* x_numbers[] = {"2.5", "5.0", "7.5", "10.0", "12.5", "15.0", "17.5", "20.0", "22.5"};
  for (int k = 1; k <= 9; ++k) {
    const Primitive* n = find_text(ts, x_numbers[k - 1]);
    ASSERT_NE(n, nullptr) << x_numbers[k - 1];
    EXPECT_TRUE(at_point(*n, 0, 2.5 * k, -58.8));
    EXPECT_EQ(n->justify, 1);
    EXPECT_EQ(n->angle, 0.0f);
    EXPECT_EQ(n->colour, kAxisGrey);
  }
  // Nine settlement numbers only: none at the axis start (the first is 10 sx).
  EXPECT_EQ(std::count_if(ts.begin(), ts.end(), [](const Primitive& p) { return near(p.points[0].y, -58.8); }), 9);
  const char* y_numbers[] = {"0.0", "750.0", "1500.0", "2250.0", "3000.0"};
  for (int k = 1; k <= 5; ++k) {
    const Primitive* n = find_text(ts, y_numbers[k - 1]);
    ASSERT_NE(n, nullptr) << y_numbers[k - 1];
    EXPECT_TRUE(at_point(*n, 0, -0.84, 750.0 * (k - 1)));
    EXPECT_EQ(n->angle, 90.0f);
  }

  // Axes along the data box's bottom and left edges; frames round the whole window and the box.
  auto has_line = [&](double x1, double y1, double x2, double y2) {
    return std::any_of(all.begin(), all.end(), [&](const Primitive& p) {
      return p.kind == Kind::line && p.line_type == 0 && p.colour == kAxisGrey && at_point(p, 0, x1, y1) &&
             at_point(p, 1, x2, y2);
    });
  };
  EXPECT_TRUE(has_line(0, 0, 24.5, 0));
  EXPECT_TRUE(has_line(0, 0, 0, 3234));
  EXPECT_TRUE(has_line(-2.1, -294, 25.9, -294));
  EXPECT_TRUE(has_line(25.9, 3626, -2.1, 3626));
  EXPECT_TRUE(has_line(0, 3234, 24.5, 3234));
  EXPECT_TRUE(has_line(24.5, 3234, 24.5, 0));
  expect_frame_on_edges(target(), size_.width, size_.height, kAxisGrey);
}

TEST_F(HeadCurvePlot, SettlementNumbersSwitchToExponentFrom9999) {
  // Settlements up to 25 m: dx = 25000, r = 500 -> sx = 500; majors at 5000 k, k = 1..5. The last, on the
  // data box's right edge 0.05 / 0.875 of the span from the picture's, is wider than twice that margin: it
  // would be cut, so it is not written.
  for (int k = 1; k <= 50; ++k) settlements_[static_cast<std::size_t>(k - 1)] = 25.0 * (k - 1) / 49.0;
  draw();
  const auto ts = texts();
  EXPECT_NE(find_text(ts, "5000.0"), nullptr);
  for (const char* s : {"1.000E+04", "1.500E+04", "2.000E+04"}) EXPECT_NE(find_text(ts, s), nullptr) << s;
  EXPECT_EQ(find_text(ts, "2.500E+04"), nullptr);
  EXPECT_EQ(find_text(ts, "10000.0"), nullptr);
}

TEST_F(HeadCurvePlot, CaptionsTitleAndSummaryByDirectionAndMethod) {
  const std::string shaft = "Ultimate Shaft Resistance (kN)             =     2100.4";
  const std::string end_bearing = "Ultimate End Bearing Resistance (kN)  =     1200.0";
  const std::string weight = "                         Pile Weight (kN)            =       85.6";
  // Capacity: Qs + Qb = 3300.4 in compression, Qs + W = 2186.0 otherwise.
  const std::string compression_capacity = "Ultimate Axial Pile Capacity (kN)           =     3300.4";
  const std::string tension_capacity = "Ultimate Axial Pile Capacity (kN)           =     2186.0";
  const struct {
    int direction, method;
    const char* caption;
    const char* title;  // "" none
  } cases[] = {
      {1, 1, "Settlement (mm)", "Axial Force vs Settlement for Rock Socket - Fleming (1992) Method"},
      {1, 2, "Settlement (mm)", "Axial Force vs Settlement for Rock Socket - Kulhawy and Carter (1992) Method"},
      {1, 3, "Settlement (mm)", "Axial Force vs Settlement for Rock Socket - Load Transfer Method"},
      {1, 0, "Settlement (mm)", ""},
      {1, 4, "Settlement (mm)", ""},
      {2, 3, "Uplift (mm)", "Axial Tension vs Uplift for Pile Head"},
      {0, 0, "Uplift (mm)", "Axial Tension vs Uplift for Pile Head"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.direction) + "/" + std::to_string(c.method));
    project_.pile.load_direction = c.direction;
    project_.options.socket_method = c.method;
    const HeadCurveTexts returned = draw();
    const auto ts = texts();
    const Primitive* caption = find_text(ts, c.caption);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(at_point(*caption, 0, 12.25, -176.4));
    EXPECT_EQ(caption->colour, kAxisGrey);
    EXPECT_EQ(caption->angle, 0.0f);
    const Primitive* force = find_text(ts, "Axial Force at Pile Head (kN)");
    ASSERT_NE(force, nullptr);
    EXPECT_TRUE(at_point(*force, 0, -1.575, 1617.0));
    EXPECT_EQ(force->angle, 90.0f);
    std::vector<Primitive> titles;
    for (const auto& t : ts)
      if (t.colour == kTitleBlue) titles.push_back(t);
    if (*c.title == '\0') {
      EXPECT_TRUE(titles.empty());
    } else {
      ASSERT_EQ(titles.size(), 1u);
      EXPECT_EQ(titles[0].text, c.title);
      EXPECT_TRUE(at_point(titles[0], 0, 12.25, 3430.0));
      EXPECT_EQ(titles[0].justify, 1);
    }

    // The three summary lines in blue, left-justified from the box's top-left corner (the kit wraps
    // lines wider than the box at blanks, so the words are compared in order).
    const bool compression = c.direction == 1;
    const std::string capacity = compression ? compression_capacity : tension_capacity;
    EXPECT_EQ(returned.summary[0], shaft);
    EXPECT_EQ(returned.summary[1], end_bearing);
    EXPECT_EQ(returned.summary[2], weight);
    EXPECT_EQ(returned.summary[3], capacity);
    std::string drawn;
    std::vector<Primitive> summary;
    for (const auto& t : ts)
      if (t.colour == kSummaryBlue) summary.push_back(t);
    ASSERT_FALSE(summary.empty());
    for (const auto& t : summary) {
      drawn += t.text;
      EXPECT_EQ(t.justify, 0);
      EXPECT_TRUE(near(t.points[0].x, 13.3)) << t.points[0].x;
    }
    EXPECT_EQ(without_blanks(drawn), without_blanks(shaft + (compression ? end_bearing : weight) + capacity));
    const Mapping m = mapping();
    EXPECT_LE(std::abs(bounds(summary.front()).top - m.row(686.0)), 1.0);
    for (std::size_t i = 1; i < summary.size(); ++i) EXPECT_LT(summary[i].points[0].y, summary[i - 1].points[0].y);
  }
}

TEST_F(HeadCurvePlot, CurveWithAMarkerAtEveryPointThenTheGreenDesignMarks) {
  draw();
  const auto all = rec();
  std::size_t polyline = all.size(), first_marker = all.size(), first_green = all.size();
  std::vector<Primitive> markers;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Primitive& p = all[i];
    if (p.kind == Kind::polyline) polyline = std::min(polyline, i);
    if (p.kind == Kind::marker) {
      first_marker = std::min(first_marker, i);
      markers.push_back(p);
    }
    if (p.colour == kGreen) first_green = std::min(first_green, i);
  }
  // One grey polyline through the 50 points in their order.
  ASSERT_LT(polyline, all.size());
  const Primitive& curve = all[polyline];
  EXPECT_EQ(curve.colour, kAxisGrey);
  EXPECT_EQ(curve.line_type, 0);
  ASSERT_EQ(curve.points.size(), 50u);
  ASSERT_EQ(markers.size(), 50u);
  for (std::size_t k = 0; k < 50; ++k) {
    const double x = 1000.0 * settlements_[k], y = loads_[k];
    EXPECT_TRUE(at_point(curve, k, x, y)) << k;
    EXPECT_TRUE(at_point(markers[k], 0, x, y)) << k;
    EXPECT_EQ(markers[k].marker, 14);
    EXPECT_EQ(markers[k].colour, kMagenta);
  }
  const Mapping m = mapping();
  EXPECT_EQ(at(target(), m.col(24.5), m.row(2940.0)), kMagenta);
  EXPECT_LT(polyline, first_marker);
  EXPECT_LT(first_marker, first_green);

  // The green marks after the curve: the load line from (x_1, P) across to s' and down to the axis,
  // both numbers left-justified, the two solid arrowheads.
  std::vector<Primitive> green;
  for (std::size_t i = first_green; i < all.size(); ++i) green.push_back(all[i]);
  ASSERT_EQ(green.size(), 6u);
  for (const auto& g : green) EXPECT_EQ(g.colour, kGreen);
  EXPECT_EQ(green[0].kind, Kind::line);
  EXPECT_TRUE(at_point(green[0], 0, 0.0, 1500.0));
  EXPECT_TRUE(at_point(green[0], 1, 4.2, 1500.0));
  EXPECT_EQ(green[1].kind, Kind::line);
  EXPECT_TRUE(at_point(green[1], 0, 4.2, 1500.0));
  EXPECT_TRUE(at_point(green[1], 1, 4.2, 0.0));
  EXPECT_EQ(green[2].text, "1500.0");  // P at (s' + sx, 0.5 P)
  EXPECT_TRUE(at_point(green[2], 0, 4.45, 750.0));
  EXPECT_EQ(green[3].text, "4.2");  // s' at (0.5 s', P + sy)
  EXPECT_TRUE(at_point(green[3], 0, 2.1, 1575.0));
  for (int i : {2, 3}) {
    EXPECT_EQ(green[i].justify, 0);
    EXPECT_EQ(green[i].angle, 0.0f);
  }
  // Down at the settlement axis: (s', 0), (s' + 0.3 sx, 1.5 sy), (s' - 0.3 sx, 1.5 sy).
  EXPECT_EQ(green[4].kind, Kind::triangle);
  EXPECT_EQ(green[4].fill_style, 4);
  EXPECT_TRUE(at_point(green[4], 0, 4.2, 0.0));
  EXPECT_TRUE(at_point(green[4], 1, 4.275, 112.5));
  EXPECT_TRUE(at_point(green[4], 2, 4.125, 112.5));
  // Left at the force axis: (0, P), (1.5 sx, P + 0.3 sy), (1.5 sx, P - 0.3 sy).
  EXPECT_EQ(green[5].kind, Kind::triangle);
  EXPECT_EQ(green[5].fill_style, 4);
  EXPECT_TRUE(at_point(green[5], 0, 0.0, 1500.0));
  EXPECT_TRUE(at_point(green[5], 1, 0.375, 1522.5));
  EXPECT_TRUE(at_point(green[5], 2, 0.375, 1477.5));
  EXPECT_EQ(at(target(), m.col(4.2), m.row(40.0)), kGreen);
}

TEST_F(HeadCurvePlot, TheFieldShowsTheBitmapOfDialog144NotShown) {
  const HeadCurveTexts t = draw();
  EXPECT_EQ(t.design_load, "1500.0");
  EXPECT_EQ(t.design_settlement, "4.2");
  EXPECT_TRUE(kit::dialog_is_loaded(kDialog));
  EXPECT_FALSE(kit::dialog_is_shown(kDialog));
  const Target field = Target::field(kDialog, kPicture);
  ASSERT_EQ(kit::target_size(field), size_);
  int differing = 0;
  for (int y = 0; y < size_.height; ++y)
    for (int x = 0; x < size_.width; ++x) differing += at(field, x, y) != at(target(), x, y);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(at(field, mapping().col(21.2), mapping().row(1100.0)), kFill);
  // The field is one of the tool's resource uses.
  const auto& uses = axialfe_driver_field_uses();
  EXPECT_TRUE(std::any_of(uses.begin(), uses.end(), [](const kit::FieldUse& u) {
    return u.dialog == kDialog && u.field == kPicture && u.kind == kit::FieldKind::picture;
  }));
}

TEST_F(HeadCurvePlot, DegenerateCurvesDrawOnlyFiniteCoordinates) {
  struct Case {
    const char* name;
    int points;  // array length
    int count;
    void (*damage)(std::vector<double>& loads, std::vector<double>& settlements);
    std::size_t markers;
  };
  const Case cases[] = {
      {"one point", 50, 1, [](auto&, auto&) {}, 1},
      {"count beyond the arrays", 50, 80, [](auto&, auto&) {}, 50},
      {"equal settlements", 50, 50, [](auto&, auto& s) { std::fill(s.begin(), s.end(), 0.004); }, 50},
      {"a NaN load and settlement", 50, 50,
       [](auto& l, auto& s) {
         l[10] = std::numeric_limits<double>::quiet_NaN();
         s[20] = std::numeric_limits<double>::quiet_NaN();
       },
       48},
      {"an infinite load", 50, 50, [](auto& l, auto&) { l[5] = std::numeric_limits<double>::infinity(); }, 49},
      {"all loads 0.009 kN or less", 50, 50, [](auto& l, auto&) { std::fill(l.begin(), l.end(), 0.009); }, 50},
      {"500 points", 500, 500, [](auto&, auto&) {}, 500},
      {"a settlement of 10^6 mm", 50, 50, [](auto&, auto& s) { s[49] = 1000.0; }, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loads_.assign(static_cast<std::size_t>(c.points), 0.0);
    settlements_.assign(static_cast<std::size_t>(c.points), 0.0);
    for (int k = 0; k < c.points; ++k) {
      loads_[static_cast<std::size_t>(k)] = 3000.0 * k / (c.points - 1);
      settlements_[static_cast<std::size_t>(k)] = 0.025 * k / (c.points - 1);
    }
    c.damage(loads_, settlements_);
    draw(c.count);
    const auto all = rec();
    EXPECT_TRUE(all_coordinates_finite(all));
    EXPECT_EQ(of_kind(all, Kind::marker).size(), c.markers);
    EXPECT_LT(all.size(), 5000u);
    // The frame's corners (the green lines may cross its edges where P or s' lies past the window).
    EXPECT_EQ(at(target(), 0, 0), kAxisGrey);
    EXPECT_EQ(at(target(), size_.width - 1, size_.height - 1), kAxisGrey);
  }
  // Every load 0.009 kN or less: Ltop = 50, so the force axis runs from Lmin = 0.009 to 50; q = 49.991 / 50
  // gives sy = 2.5 and m3 = trunc(49.991 / 25) + 1 = 2 major ticks, numbered "0.0" and "25.0".
  std::fill(loads_.begin(), loads_.end(), 0.009);
  draw();
  const auto all = rec();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Primitive& p) {
    return p.kind == Kind::line && p.colour == kAxisGrey && p.line_type == 0 && at_point(p, 0, 0.0, 0.009) &&
           at_point(p, 1, 0.0, 50.0);
  }));
  EXPECT_NE(find_text(texts(), "0.0"), nullptr);
  EXPECT_NE(find_text(texts(), "25.0"), nullptr);
  EXPECT_EQ(find_text(texts(), "50.0"), nullptr);
  // A settlement of 10^6 mm: sx = trunc(10^6 / 50) = 20000, majors 2 x 10^5 .. 10^6 in "(ES11.3)"; the
  // last, on the right edge, would be cut and is not written.
  loads_.assign(50, 100.0);
  settlements_.assign(50, 0.0);
  settlements_[49] = 1000.0;
  draw();
  for (const char* s : {"2.000E+05", "4.000E+05", "6.000E+05", "8.000E+05"})
    EXPECT_NE(find_text(texts(), s), nullptr) << s;
  EXPECT_EQ(find_text(texts(), "1.000E+06"), nullptr);
}

TEST_F(HeadCurvePlot, CountZeroClearsTheBitmapAndPutsItOnly) {
  draw();  // something on the bitmap first
  for (int count : {0, -5}) {
    SCOPED_TRACE(count);
    const HeadCurveTexts t = draw(count);
    EXPECT_TRUE(t.design_load.empty());
    EXPECT_TRUE(rec().empty());
    const Target field = Target::field(kDialog, kPicture);
    int white = 0;
    for (int y = 0; y < size_.height; y += 7)
      for (int x = 0; x < size_.width; x += 7) white += (at(target(), x, y) == kWhite) + (at(field, x, y) == kWhite);
    const int samples = ((size_.height + 6) / 7) * ((size_.width + 6) / 7);
    EXPECT_EQ(white, 2 * samples);
  }
}

TEST_F(HeadCurvePlot, WithoutASettlementBitmapNothingIsDrawnOrCreated) {
  const Target field = Target::field(kDialog, kPicture);
  kit::select_target(field);
  kit::set_area(0, 0, 1, 1);
  kit::set_palette_rgb(0, Rgb{1, 2, 3});
  kit::clear_area();
  const int next = kit::create_bitmap(1, 1);  // the handle after the fixture's
  kit::destroy_bitmap(next);
  for (int handle : {-1, 0, next}) {
    SCOPED_TRACE(handle);
    bitmaps_.settlement_plot_bitmap = handle;
    const HeadCurveTexts t = draw();
    EXPECT_TRUE(t.summary[0].empty());
    EXPECT_EQ(at(field, 5, 5), (Rgb{1, 2, 3}));
    for (int h = next; h < next + 3; ++h) EXPECT_EQ(kit::bitmap_size(h).width, 0) << h;
  }
}

TEST_F(HeadCurvePlot, NoDesignMarksWithoutAFiniteDesignSettlement) {
  summary_.design_load_settlement = std::numeric_limits<double>::quiet_NaN();
  draw();
  for (const auto& p : rec()) EXPECT_NE(p.colour, kGreen);
  EXPECT_TRUE(all_coordinates_finite(rec()));
  // A NaN first point: the load line needs x_1 and is left out; labels and arrowheads stay.
  summary_.design_load_settlement = 0.0042;
  settlements_[0] = std::numeric_limits<double>::quiet_NaN();
  draw();
  int green = 0, green_lines = 0;
  for (const auto& p : rec()) {
    green += p.colour == kGreen;
    green_lines += p.colour == kGreen && p.kind == Kind::line;
  }
  EXPECT_EQ(green, 4);
  EXPECT_EQ(green_lines, 0);
  EXPECT_TRUE(all_coordinates_finite(rec()));
}

}  // namespace
}  // namespace borvane::axialfe::ui
