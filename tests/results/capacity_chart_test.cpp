// The capacity chart against pile length as drawn: read back from the kit's record of the primitives and
// from the pixels of the picture, with positions worked out from the layout and the kit's mapping.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "profile_fixtures.h"
#include "results/capacity_chart.h"
#include "results/length_chart_layout.h"

namespace borvane::results {
namespace {

using kit::Rgb;
using kit::Target;
using kit::graphics_testing::Kind;
using kit::graphics_testing::Primitive;
namespace gt = kit::graphics_testing;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{60, 60, 60};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 191, 0};

int pixel_count_where(const Target& t, kit::Size size, const std::set<int>& colours, bool inside) {
  int n = 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) n += (colours.count(gt::pixel(t, x, y)->packed()) != 0) == inside;
  return n;
}

bool all_finite(const std::vector<Primitive>& recorded) {
  for (const auto& p : recorded) {
    for (const auto& q : p.points)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    for (const auto& q : p.pixels)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  }
  return true;
}

class CapacityChart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    gt::reset();
    project_ = fixtures::default_project();  // layers of 5 and 10 m, a 10 m pile in 100 elements
    results_ = fixtures::curve_results();    // Fs + Fb = 3750 kN at the toe
  }
  void TearDown() override { gt::reset(); }

  // A bitmap of picture field 1169's own pixel size.
  static kit::Size field_size() {
    kit::dialog_load(140);
    return kit::picture_size(140, 1169);
  }
  Target bitmap(kit::Size size) { return Target::bitmap(kit::create_bitmap(size.width, size.height)); }

  static std::vector<Primitive> of_kind(const Target& t, Kind kind) {
    std::vector<Primitive> out;
    for (const auto& p : gt::recorded(t))
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  static Rgb at(const Target& t, float x, float y) {
    const kit::PixelPoint p = kit::to_pixels(x, y);
    return *gt::pixel(t, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
  }

  model::Project project_;
  std::unique_ptr<model::Results> results_;
};

TEST_F(CapacityChart, UltimateTotalCapacityAtTheFieldSizeAndALargerOne) {
  const Rgb layer1 = Rgb::from_packed(project_.layers.colour[0]);
  const Rgb layer2 = Rgb::from_packed(project_.layers.colour[1]);
  for (const kit::Size size : {field_size(), kit::Size{1000, 1100}}) {
    SCOPED_TRACE(size.width);
    gt::reset();
    const Target t = bitmap(size);
    const CapacityChartRange range = draw_capacity_chart(project_, *results_, 4, t);
    EXPECT_EQ(range.minimum, 0.0);
    EXPECT_EQ(range.maximum, 3750.0);
    // V = 1.25 x 3750 = 4687.5; x_r = V - 0.4 V / 7 = 4419.64; minor step nearest 4419.64 / 70 = 63.1: 75,
    // so the value grid lines lie at 0, 750, ... 3750; the length grid lines at 0, 1, ... 10 m.
    const float v = 4687.5f, x_r = v - 0.4f * v / 7.0f;

    // Bands at points away from the grid lines and the curve (at 2.25 m the curve is at 585 kN, at 7.5 m
    // at 2875 kN).
    EXPECT_EQ(at(t, 4100.0f, -2.25f), layer1);
    EXPECT_EQ(at(t, 4100.0f, -7.5f), layer2);
    EXPECT_EQ(at(t, 300.0f, -7.5f), layer2);
    // Frame edges and the outer border on the picture's edge pixels.
    EXPECT_EQ(at(t, 0.0f, -2.25f), kGrey);
    EXPECT_EQ(at(t, x_r, -7.5f), kGrey);
    EXPECT_EQ(at(t, 4100.0f, -10.0f), kGrey);
    for (const auto& [x, y] : {std::pair{0, size.height / 2}, std::pair{size.width - 1, size.height / 3},
                               std::pair{size.width / 2, 0}, std::pair{size.width / 3, size.height - 1}})
      EXPECT_EQ(*gt::pixel(t, x, y), kGrey) << x << "," << y;

    // The dotted grid line at 3 m: single grey pixels with gaps of three, over layer 1.
    {
      const kit::PixelPoint a = kit::to_pixels(3800.0f, -3.0f), b = kit::to_pixels(4400.0f, -3.0f);
      const int row = static_cast<int>(std::lround(a.y));
      int grey = 0, run = 0, longest_gap = 0, gap = 0;
      for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
        const Rgb c = *gt::pixel(t, x, row);
        ASSERT_TRUE(c == kGrey || c == layer1) << x;
        if (c == kGrey) {
          ++grey;
          ++run;
          EXPECT_LE(run, 1);
          gap = 0;
        } else {
          run = 0;
          longest_gap = std::max(longest_gap, ++gap);
        }
      }
      EXPECT_GT(grey, 0);
      EXPECT_EQ(longest_gap, 3);
    }

    // The red total from the head to the toe, on the frame's bottom edge at its last node.
    const auto lines = of_kind(t, Kind::polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, kRed);
    ASSERT_EQ(lines[0].points.size(), 101u);
    EXPECT_EQ(lines[0].points.front().y, 0.0f);
    EXPECT_EQ(lines[0].points.back().y, -10.0f);
    EXPECT_EQ(lines[0].points.back().x, 3750.0f);
    EXPECT_DOUBLE_EQ(lines[0].pixels.back().y, kit::to_pixels(0.0f, -10.0f).y);
    EXPECT_EQ(at(t, 3750.0f, -10.0f), kRed);
    // 101 red markers 14, then one legend row with its marker.
    const auto markers = of_kind(t, Kind::marker);
    ASSERT_EQ(markers.size(), 102u);
    for (const auto& m : markers) {
      EXPECT_EQ(m.marker, 14);
      EXPECT_EQ(m.colour, kRed);
    }

    // Texts: tick labels, the rotated caption, the title, the legend.
    std::vector<std::string> length_labels, value_labels;
    bool caption = false, title = false, legend = false;
    for (const auto& text : gt::recorded_texts(t)) {
      EXPECT_EQ(text.colour, kGrey) << text.text;
      if (text.text == "Pile Length (m)") caption = text.angle == 90.0f;
      else if (text.text == "Ultimate Total Pile Capacity, Fc (kN)") title = text.justify == 1;
      else if (text.text == "Ultimate Total Pile Capacity") legend = text.justify == 0;
      else if (text.points[0].x < 0.0f) length_labels.push_back(text.text);
      else value_labels.push_back(text.text);
    }
    EXPECT_TRUE(caption);
    EXPECT_TRUE(title);
    EXPECT_TRUE(legend);
    EXPECT_EQ(length_labels, (std::vector<std::string>{"0.0", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0",
                                                        "8.0", "9.0", "10.0"}));
    EXPECT_EQ(value_labels, (std::vector<std::string>{"0.0", "750.0", "1500.0", "2250.0", "3000.0", "3750.0"}));

    // Nothing but white, grey, the two layers and red.
    EXPECT_EQ(pixel_count_where(t, size, {kWhite.packed(), kGrey.packed(), layer1.packed(), layer2.packed(),
                                          kRed.packed()},
                                false),
              0);
  }
}

TEST_F(CapacityChart, CombinedPlotsDrawThreeCurvesAndThreeLegendRows) {
  project_.options.shaft_factor_compression = 0.5;
  project_.options.base_factor_compression = 0.4;
  for (int q : {5, 9}) {
    SCOPED_TRACE(q);
    gt::reset();
    const Target t = bitmap({800, 900});
    const CapacityChartRange range = draw_capacity_chart(project_, *results_, q, t);
    // The range of the total curve: 1750 + 2000 at the toe, factored 0.5 x 1750 + 0.4 x 2000 = 1675.
    EXPECT_DOUBLE_EQ(range.maximum, q == 5 ? 3750.0 : 1675.0);
    const auto lines = of_kind(t, Kind::polyline);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].colour, kRed);
    EXPECT_EQ(lines[1].colour, kBlue);
    EXPECT_EQ(lines[2].colour, kGreen);
    EXPECT_FLOAT_EQ(lines[1].points.back().x, q == 5 ? 1750.0f : 875.0f);
    std::vector<std::pair<int, Rgb>> markers;
    for (const auto& m : of_kind(t, Kind::marker)) markers.push_back({m.marker, m.colour});
    ASSERT_EQ(markers.size(), 3u * 101u + 3u);
    for (std::size_t j = 0; j < 101; ++j) {
      EXPECT_EQ(markers[j], (std::pair{14, kRed}));
      EXPECT_EQ(markers[101 + j], (std::pair{33, kBlue}));
      EXPECT_EQ(markers[202 + j], (std::pair{16, kGreen}));
    }
    EXPECT_EQ(markers[303], (std::pair{14, kRed}));
    EXPECT_EQ(markers[304], (std::pair{33, kBlue}));
    EXPECT_EQ(markers[305], (std::pair{16, kGreen}));
    std::vector<std::string> legend;
    for (const auto& text : gt::recorded_texts(t))
      if (text.justify == 0) legend.push_back(text.text);
    const std::string kind = q == 5 ? "Ultimate" : "Factored";
    EXPECT_EQ(legend, (std::vector<std::string>{kind + " Total Pile Capacity", kind + " Shaft Resistance",
                                                kind + " End Bearing Resistance"}));
  }
}

// A legend label drawn alone, at its point in its font, on a white picture of the chart's size and plot
// units: what the chart must show inside the label's box when nothing else lies beneath the label.
Target label_alone(const Target& chart, const Primitive& label, kit::Size size) {
  const kit::PlotPoint top_left = kit::to_plot_units(chart, 0.0, 0.0);
  const kit::PlotPoint bottom_right = kit::to_plot_units(chart, size.width - 1.0, size.height - 1.0);
  const Target alone = Target::bitmap(kit::create_bitmap(size.width, size.height));
  kit::select_target(alone);
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::set_units(top_left.x, bottom_right.y, bottom_right.x, top_left.y);
  // The label's own pixel size: min(h H, 1.8 w W) rounded, with w too large to count.
  kit::set_font(100, 8, 1.0f, static_cast<float>(label.font_px) / static_cast<float>(size.height));
  kit::set_colour(label.colour);
  kit::set_text_justify(label.justify, label.angle);
  kit::draw_text(label.points[0].x, label.points[0].y, label.text);
  return alone;
}

// The legend lies inside the plot frame on a clear ground: every label's box off the frame's lines, and
// inside it nothing but the label itself (no grid line, band or curve) at the field's size, smaller and
// larger ones, narrow and wide. Frame by hand: V = 1.25 x the largest value, the plot units -V/7 .. V
// across and -L - 0.04000001 L / 0.9 .. 0.060000017 L / 0.9 up; the frame 0 .. V - 0.4 V / 7 by -L .. 0.
TEST_F(CapacityChart, LegendInsideTheFrameOnAClearGround) {
  project_.options.shaft_factor_compression = 0.5;
  project_.options.base_factor_compression = 0.4;
  const struct {
    int quantity;
    double largest;  // kN: 1750 + 2000 at the toe; factored 0.5 x 1750 + 0.4 x 2000; Fb 2000
    std::size_t rows;
  } quantities[] = {{5, 3750.0, 3}, {9, 1675.0, 3}, {3, 2000.0, 1}};
  const kit::Size sizes[] = {field_size(), {260, 310}, {200, 230}, {1000, 1100}, {1200, 500}, {320, 900}, {150, 900}};
  for (const auto& q : quantities) {
    for (const kit::Size size : sizes) {
      SCOPED_TRACE("quantity " + std::to_string(q.quantity) + ", " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      gt::reset();
      const Target t = bitmap(size);
      (void)draw_capacity_chart(project_, *results_, q.quantity, t);
      if (const char* dump = std::getenv("BORVANE_DUMP_CHARTS"))
        gt::save_target_png(t, std::string(dump) + "/legend_q" + std::to_string(q.quantity) + "_" +
                                   std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
      const double v = 1.25 * q.largest, l = 10.0;
      const chart_test::Mapping m{-v / 7.0, -l - 0.04000001 * l / 0.9, v, 0.060000017 * l / 0.9,
                                  size.width, size.height};
      const int left = m.col(0.0), right = m.col(v - 0.4 * v / 7.0), top = m.row(0.0), bottom = m.row(-l);
      std::vector<Primitive> labels;
      for (const Primitive& text : gt::recorded_texts(t))
        if (text.justify == 0) labels.push_back(text);  // the legend's labels: the only texts set from the left
      ASSERT_EQ(labels.size(), q.rows);
      for (const Primitive& label : labels) {
        SCOPED_TRACE(label.text);
        const chart_test::Box box = chart_test::bounds(label);
        // Off the frame's lines: the box ends before the half pixel of each line begins.
        EXPECT_GT(box.left, left + 0.5);
        EXPECT_LT(box.right, right - 0.5);
        EXPECT_GT(box.top, top + 0.5);
        EXPECT_LT(box.bottom, bottom - 0.5);
        // Every pixel of the box as the label alone shows it; the label's ink there.
        const Target alone = label_alone(t, label, size);
        int differing = 0, ink = 0;
        for (int y = static_cast<int>(std::ceil(box.top)); y <= static_cast<int>(std::floor(box.bottom)); ++y)
          for (int x = static_cast<int>(std::ceil(box.left)); x <= static_cast<int>(std::floor(box.right)); ++x) {
            const Rgb drawn = chart_test::at(t, x, y), expected = chart_test::at(alone, x, y);
            ink += expected == kGrey;
            if (drawn != expected && ++differing == 1)
              ADD_FAILURE() << "at " << x << ", " << y << " the chart shows " << drawn.r << "," << drawn.g << ","
                            << drawn.b << " where the label alone shows " << expected.r << "," << expected.g << ","
                            << expected.b;
          }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 10);
      }
    }
  }
}

TEST_F(CapacityChart, FieldsHoldTheRangeOfTheMainCurve) {
  kit::dialog_load(140);
  const Target t = bitmap({600, 600});
  kit::select_target(t);
  plot_capacity_vs_length(project_, *results_, 2);  // Fs: 0 .. 1750
  EXPECT_EQ(kit::testing::field_text(140, 1331), "0.00");
  EXPECT_EQ(kit::testing::field_text(140, 1332), "1750.00");
  EXPECT_FALSE(of_kind(t, Kind::polyline).empty());  // drawn into the selected target

  // Unit shaft resistance zero everywhere: V = 50, the curve and its markers on the frame's left edge.
  gt::reset();
  const Target z = bitmap({600, 600});
  kit::select_target(z);
  const auto zero = std::make_unique<model::Results>();
  zero->capacity.analysed_pile_length = 10.0;
  plot_capacity_vs_length(project_, *zero, 1);
  EXPECT_EQ(kit::testing::field_text(140, 1331), "0.00");
  EXPECT_EQ(kit::testing::field_text(140, 1332), "0.00");
  EXPECT_NEAR(kit::to_plot_units(z, 599.0, 0.0).x, 50.0f, 1e-4);
  const double left_edge = kit::to_pixels(0.0f, 0.0f).x;
  const auto lines = of_kind(z, Kind::polyline);
  ASSERT_EQ(lines.size(), 1u);
  for (const auto& p : lines[0].pixels) EXPECT_DOUBLE_EQ(p.x, left_edge);
  int on_curve = 0;
  for (const auto& m : of_kind(z, Kind::marker)) on_curve += m.pixels[0].x == left_edge;
  EXPECT_EQ(on_curve, 101);
}

TEST_F(CapacityChart, NullLayersDrawnWhiteAndStoredWhite) {
  // Layers of 4, 3 (null) and 3 m (null, starting at the toe of an analysed length of 7 m).
  project_.layers.layer_count = 3;
  project_.layers.thickness[0] = 4.0;
  project_.layers.thickness[1] = 3.0;
  project_.layers.thickness[2] = 3.0;
  for (int i : {1, 2}) {
    project_.layers.layer_type[static_cast<std::size_t>(i)] = model::LayerType::kNull;
    project_.layers.colour[static_cast<std::size_t>(i)] = 0x00FF00;
  }
  results_ = fixtures::curve_results(7.0, 70);
  project_.options.element_count = 70;
  const Target t = bitmap({700, 700});
  kit::select_target(t);
  plot_capacity_vs_length(project_, *results_, 3);
  EXPECT_EQ(at(t, 100.0f, -5.75f), kWhite);  // x = 100 kN: left of the curve, between the grid lines
  EXPECT_EQ(project_.layers.colour[1], 0xFFFFFF);
  EXPECT_EQ(project_.layers.colour[2], 0x00FF00);
}

TEST_F(CapacityChart, DamagedInputsDrawWithoutANonFiniteCoordinate) {
  struct Case {
    const char* name;
    double length;
    int elements;
    double value;
    int layers;
    int quantity;
    std::size_t curves;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"L = 0", 0.0, 100, 10.0, 2, 4, 1},        {"N = 0", 10.0, 0, 10.0, 2, 4, 0},
      {"N = 301", 10.0, 301, 10.0, 2, 4, 0},     {"1e6 m", 1e6, 100, 10.0, 2, 4, 1},
      {"1e12 kN", 10.0, 100, 1e12, 2, 4, 1},     {"NaN value", 10.0, 100, nan, 2, 4, 2},
      {"51 layers", 10.0, 100, 10.0, 51, 4, 1},  {"quantity 0", 10.0, 100, 10.0, 2, 0, 0},
      {"quantity 14", 10.0, 100, 10.0, 2, 14, 0}, {"NaN length", nan, 100, 10.0, 2, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gt::reset();
    model::Project p = project_;
    p.options.element_count = c.elements;
    p.layers.layer_count = c.layers;
    for (std::size_t i = 0; i < p.layers.thickness.size(); ++i) p.layers.thickness[i] = 0.5;
    model::Results r;
    r.capacity.analysed_pile_length = c.length;
    for (std::size_t j = 0; j < 301; ++j)
      r.capacity.total_shaft_resistance[j] = std::isnan(c.value) ? 10.0 * static_cast<double>(j) : j * c.value;
    if (std::isnan(c.value)) r.capacity.total_shaft_resistance[50] = c.value;  // splits the curve in two
    const Target t = bitmap({500, 500});
    kit::dialog_load(140);
    kit::select_target(t);
    plot_capacity_vs_length(p, r, c.quantity);
    const auto rec = gt::recorded(t);
    EXPECT_TRUE(all_finite(rec));
    EXPECT_EQ(of_kind(t, Kind::polyline).size(), c.curves);
    const bool titled = c.quantity >= 1 && c.quantity <= 13;
    int titles = 0;
    for (const auto& text : gt::recorded_texts(t)) titles += text.text.find("(kN)") != std::string::npos;
    EXPECT_EQ(titles, titled ? 1 : 0);
    if (c.elements != 100 || !titled) {
      EXPECT_EQ(kit::testing::field_text(140, 1331), "0.00");
      EXPECT_EQ(kit::testing::field_text(140, 1332), "0.00");
    }
  }
}

}  // namespace
}  // namespace borvane::results
