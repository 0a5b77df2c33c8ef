// Every text of every result chart is whole and none runs into another: on a strong-rock socket, whose
// capacities of a hundred thousand kN give the widest numbers the charts show, and on results holding huge,
// tiny, negative and non-finite numbers. Read from the boxes the kit records for the texts it draws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "engine/axial_run.h"
#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/new_project.h"
#include "model/program_state.h"
#include "model/settlement_methods.h"
#include "profile_fixtures.h"
#include "results/capacity_chart.h"
#include "results/load_transfer_plot.h"
#include "results/profile_picture.h"
#include "results/qw_curve_view.h"
#include "results/result_views.h"
#include "support/sample_projects.h"

namespace borvane::results {
namespace {

using namespace chart_test;
namespace gt = kit::graphics_testing;
namespace dlg = gui::dlg;
namespace fld = gui::fld;

// A text counts as a number when it is not empty and holds only digits, points, signs, E and
// asterisks. So "1.200E+04" and an overflowed fixed field such as "*****" are numbers, while
// titles and captions with other letters are not.
bool is_number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.+-E*") == std::string::npos;
}

// Every text lies inside the picture (half a pixel over still shows) and no number overlaps another text.
void expect_legible(const Target& target, const std::string& chart) {
  SCOPED_TRACE(chart);
  // When the BORVANE_DUMP_CHARTS variable names a folder, each chart is saved there as a PNG
  // before it is checked. Its name has spaces and commas turned to underscores.
  if (const char* dump = std::getenv("BORVANE_DUMP_CHARTS")) {
    std::string name = chart;
    for (char& c : name)
      if (c == ' ' || c == ',') c = '_';
    gt::save_target_png(target, std::string(dump) + "/" + name + ".png");
  }
  const kit::Size size = kit::target_size(target);
  const std::vector<Primitive> texts = gt::recorded_texts(target);
  // An empty recording would let both loops below pass without checking anything, so each chart
  // must have drawn some text.
  EXPECT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Box a = bounds(texts[i]);
    EXPECT_TRUE(a.left >= -0.5 && a.top >= -0.5 && a.right <= size.width + 0.5 && a.bottom <= size.height + 0.5)
        << "cut: [" << texts[i].text << "]";
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      // Only pairs that hold at least one number are checked for overlap; two texts that are both
      // words may meet.
      if (!is_number(texts[i].text) && !is_number(texts[j].text)) continue;
      const Box b = bounds(texts[j]);
      // Boxes that only share an edge count as clear, since a.right == b.left passes.
      const bool clear = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      EXPECT_TRUE(clear) << "[" << texts[i].text << "] runs into [" << texts[j].text << "]";
    }
  }
}

// The settlement method is set on the default project first, and then the strong-rock sample
// socket is applied to it.
model::Project strong_rock_project(std::int32_t method) {
  model::Project p = fixtures::default_project();
  p.options.socket_method = method;
  samples::make_strong_rock_socket(p);
  return p;
}

class LegibleCharts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each dialog is loaded before its picture size is read. The capacity chart draws into a
    // bitmap of its field's size, the Q-W and T-Z plots into bitmaps_, and the profile into a
    // fixed 1200 x 782 bitmap.
    ASSERT_TRUE(kit::init(kit::Mode::test));
    gt::reset();
    kit::dialog_load(dlg::kCapacityResults);
    const kit::Size c = kit::picture_size(dlg::kCapacityResults, fld::kCapacityPicture);
    capacity_ = Target::bitmap(kit::create_bitmap(c.width, c.height));
    kit::dialog_load(dlg::kQwCurve);
    const kit::Size qw = kit::picture_size(dlg::kQwCurve, fld::kQwPicture);
    bitmaps_.toe_plot_bitmap = kit::create_bitmap(qw.width, qw.height);
    kit::dialog_load(dlg::kTzCurves);
    const kit::Size tz = kit::picture_size(dlg::kTzCurves, fld::kTzPicture);
    bitmaps_.tz_plot_bitmap = kit::create_bitmap(tz.width, tz.height);
    profile_ = Target::bitmap(kit::create_bitmap(1200, 782));
  }
  void TearDown() override { gt::reset(); }

  // Every chart of the project and its results, each checked.
  void expect_every_chart_legible(model::Project project, const model::Results& results, const std::string& tag) {
    // Capacity charts 1 to 13 in turn all draw into the one capacity_ bitmap, so it is selected as
    // the target again before each draw.
    for (int q = 1; q <= 13; ++q) {
      kit::select_target(capacity_);
      plot_capacity_vs_length(project, results, q);
      expect_legible(capacity_, tag + " capacity chart " + std::to_string(q));
    }
    plot_axial_load_transfer(project, results);
    expect_legible(Target::field(dlg::kLoadTransfer, fld::kTransferPicture), tag + " load transfer");
    show_load_settlement_curve(project, results);
    expect_legible(Target::field(dlg::kLoadSettlement, fld::kSettlementPicture), tag + " load settlement");
    show_toe_qw_curve(project, results, bitmaps_);
    expect_legible(Target::bitmap(bitmaps_.toe_plot_bitmap), tag + " Q-W");
    // The three pile head response kinds reuse the Q-W bitmap, so each one is checked before the
    // next draws over it.
    for (int kind = 1; kind <= 3; ++kind) {
      const PileHeadResponse data = pile_head_response_data(results.lateral_head, kind);
      plot_pile_head_response(data.y, data.x, kind, bitmaps_);
      expect_legible(Target::bitmap(bitmaps_.toe_plot_bitmap), tag + " pile head " + std::to_string(kind));
    }
    // The counts give one node, 40 nodes at 1, 3, ... 79, and 101 nodes 1 to 101. The selection is
    // cleared first so nodes from a larger count do not remain. The project is a copy, so the
    // caller's selection is untouched.
    for (int count : {1, 40, 101}) {
      project.selected_tz_nodes = {};
      project.selected_tz_nodes.node_count = count;
      for (int i = 0; i < count; ++i) project.selected_tz_nodes.nodes[i] = count == 40 ? 1 + 2 * i : 1 + i;
      show_tz_curves_output(project, results, bitmaps_);
      expect_legible(Target::bitmap(bitmaps_.tz_plot_bitmap), tag + " T-Z " + std::to_string(count));
    }
    draw_profile_with_capacity(project, results, fixtures::all_flags(), 0, profile_);
    expect_legible(profile_, tag + " profile");
  }

  Target capacity_, profile_;
  model::PlotBitmaps bitmaps_;
};

TEST_F(LegibleCharts, OnAStrongRockSocket) {
  for (std::int32_t method : {model::SocketMethod::kFleming, model::SocketMethod::kKulhawyCarter,
                              model::SocketMethod::kLoadTransfer}) {
    const model::Project project = strong_rock_project(method);
    auto results = std::make_unique<model::Results>();
    const engine::RunOutcome outcome = engine::compute_axial_analysis(project, *results, {});
    ASSERT_TRUE(model::RunStatus::is_success(outcome.run_status)) << outcome.run_status;
    // Capacities of about 168 000 kN: numbers of six digits and more.
    ASSERT_GT(results->summary.shaft_capacity + results->summary.end_bearing_capacity, 1.0e5);
    expect_every_chart_legible(project, *results, "strong rock, method " + std::to_string(method));
  }
}

// Results holding one value everywhere: every capacity, force, settlement, displacement and resistance.
std::unique_ptr<model::Results> results_of(double v) {
  // The pile length is fixed at 10, so only the values and not the length axis carry the odd
  // number.
  auto r = std::make_unique<model::Results>();
  r->capacity.analysed_pile_length = 10.0;
  auto fill = [v](auto& array) {
    for (auto& x : array) x = v;
  };
  fill(r->capacity.unit_shaft_resistance);
  fill(r->capacity.total_shaft_resistance);
  fill(r->capacity.end_bearing_resistance);
  fill(r->capacity.effective_vertical_stress);
  fill(r->capacity.pile_weight);
  fill(r->capacity.tz_unit_shaft_resistance);
  for (auto& level : r->load_distribution.axial_force) fill(level);
  r->head_curve.point_count = 50;
  // The head curve ramps from 0 to exactly v over 50 points (49 / 49 = 1), while the Q-W and T-Z
  // tables step by v / 50. With v infinite the first point is 0 x inf = NaN, so one curve mixes
  // NaN and infinity.
  for (int k = 0; k < 50; ++k) {
    r->head_curve.load[k] = k * v / 49.0;
    r->head_curve.settlement[k] = k * v / 49.0;
  }
  for (int k = 0; k < model::kCurvePoints; ++k) {
    r->qw_table.displacement[k] = k * v / 50.0;
    r->qw_table.unit_end_bearing[k] = k * v / 50.0;
  }
  for (auto& curve : r->tz_tables.displacement)
    for (int k = 0; k < model::kCurvePoints; ++k) curve[k] = k * v / 50.0;
  for (auto& curve : r->tz_tables.unit_resistance)
    for (int k = 0; k < model::kCurvePoints; ++k) curve[k] = k * v / 50.0;
  // Every summary field is v, so the capacities the texts print are as odd as the curves.
  r->summary = {v, v, v, v, v};
  auto& l = r->lateral_head;
  // Three lateral steps at load factors 0.25, 0.5 and 1 give responses v, 2v and 3v. For v = -1e6
  // these run -1e6 to -3e6, and for 1e30 the largest is 3e30, still finite.
  l.step_count = 3;
  l.top_lateral_load = v;
  l.top_moment = v;
  l.load_factor = {0.25, 0.5, 1.0};
  l.top_deflection = {v, 2 * v, 3 * v};
  l.top_rotation = {v, 2 * v, 3 * v};
  l.max_moment = {v, 2 * v, 3 * v};
  return r;
}

TEST_F(LegibleCharts, WithHugeTinyNegativeAndNonFiniteNumbers) {
  model::Project project = fixtures::default_project();
  // The project is reused, and only head_load changes between values, so the design point carries
  // the same number as the results. std::to_string prints fixed notation, so the tag for 1e-30
  // reads "value 0.000000" and for 1e30 a number of 31 digits.
  for (double v : {1e30, 1e-30, -1e6, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    project.pile.head_load = v;
    expect_every_chart_legible(project, *results_of(v), "value " + std::to_string(v));
  }
}

}  // namespace
}  // namespace borvane::results
