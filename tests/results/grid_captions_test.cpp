// Every grid shows its column captions and its cells whole at its opening size: each column at least as
// wide as its caption and its widest cell in the kit's font; the result tables that open in a window or
// beside their chart without sideways scrolling on a laptop's screen; a layer name too long for any column
// elided with the whole name as the cell's tooltip.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/axial_run.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "model/new_project.h"
#include "model/settlement_methods.h"
#include "profile_fixtures.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/result_commands.h"
#include "results/result_views.h"
#include "support/sample_projects.h"

namespace borvane::results {
namespace {

namespace kt = kit::testing;
namespace dlg = gui::dlg;
namespace fld = gui::fld;

constexpr kit::Size kLaptopScreen{1366, 768};

// Each column of the grid at least as wide as its caption and as each of its cells.
void expect_whole(kit::GridRef grid, const std::string& where) {
  SCOPED_TRACE(where);
  const int rows = kit::grid_rows(grid);
  for (int c = 1; c <= kit::grid_columns(grid); ++c) {
    const int width = kt::grid_column_width_px(grid, c);
    EXPECT_LE(kt::grid_caption_text_width_px(grid, c), width) << "caption of column " << c << ": \""
                                                                << kt::grid_caption(grid, c) << "\"";
    int widest = 0, widest_row = 0;
    for (int r = 1; r <= rows; ++r) {
      const int w = kt::grid_cell_text_width_px(grid, c, r);
      if (w > widest) {
        widest = w;
        widest_row = r;
      }
    }
    if (widest_row > 0) {
      EXPECT_LE(widest, width) << "column " << c << " row " << widest_row << ": \""
                               << kit::grid_cell_text(grid, c, widest_row) << "\"";
    }
  }
}

TEST(GridCaptions, EveryGridOfEveryDialogResourceIsAsWideAsItsCaptions) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  int grids = 0;
  for (int dialog : kt::dialog_ids()) {
    ASSERT_TRUE(kit::dialog_load(dialog)) << dialog;
    for (int field : kt::field_ids(dialog, kit::FieldKind::grid)) {
      ++grids;
      expect_whole(kit::GridRef::field(dialog, field), "grid " + std::to_string(field) + " of dialog " +
                                                           std::to_string(dialog));
    }
    kit::dialog_unload(dialog);
  }
  EXPECT_GE(grids, 8);
  kit::init(kit::Mode::test);
}

class ResultTables : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kt::set_screen_size(kLaptopScreen);
    kit::MainWindowSpec spec;
    spec.size = {1092, 614};  // 80 % of the screen each way
    spec.title = "Main";
    ASSERT_TRUE(kit::open_main_window(spec));
  }
  void TearDown() override {
    kt::set_screen_size(std::nullopt);
    kit::init(kit::Mode::test);
  }
  static kit::GridRef last_window() { return kit::GridRef::window(kt::open_windows().back()); }
};

// A strong rock under a large pile (the widest numbers of an analysis: about 168 000 kN), analysed by the
// load transfer method, whose results fill every table; and the same in the units a stored project may
// name (the longest captions).
TEST_F(ResultTables, ShowTheirCaptionsAndNumbersWholeAtTheirOpeningSize) {
  model::Project project = fixtures::default_project();
  project.options.socket_method = model::SocketMethod::kLoadTransfer;
  samples::make_strong_rock_socket(project);
  auto results = std::make_unique<model::Results>();
  ASSERT_TRUE(model::RunStatus::is_success(engine::compute_axial_analysis(project, *results, {}).run_status));
  ASSERT_GT(results->summary.shaft_capacity + results->summary.end_bearing_capacity, 1.0e5);
  results->lateral_head.step_count = 3;  // the pile-top table's rows

  for (int units : {1, 2}) {
    project.options.units = units;
    const std::string tag = units == 1 ? "SI: " : "other units: ";
    // Grid windows, each whole across without scrolling.
    show_capacity_summary_table(project, *results);
    kt::process_events();
    expect_whole(last_window(), tag + "summary of analysis results");
    EXPECT_EQ(kt::grid_hidden_width_px(last_window()), 0) << tag << "the summary scrolls sideways";
    show_qw_results_table(project, *results);
    kt::process_events();
    expect_whole(last_window(), tag + "Q-W table");
    EXPECT_EQ(kt::grid_hidden_width_px(last_window()), 0);
    show_head_curve_table(*results);
    kt::process_events();
    expect_whole(last_window(), tag + "head curve table");
    show_pile_top_response_table(*results);
    kt::process_events();
    expect_whole(last_window(), tag + "pile-top table");
    show_pile_input_summary(project);
    kt::process_events();
    expect_whole(last_window(), tag + "pile summary");
    show_layer_input_summary(project);
    kt::process_events();
    expect_whole(last_window(), tag + "layer summary");
    EXPECT_EQ(kt::grid_hidden_width_px(last_window()), 0);

    // The capacity table of every quantity in dialog 140 with the table shown.
    kit::dialog_load(dlg::kCapacityResults);
    kit::set_dialog_width_du(dlg::kCapacityResults, kCapacityDialogWithTable);
    kit::dialog_show(dlg::kCapacityResults, kit::ShowMode::modeless);
    const kit::GridRef capacity = kit::GridRef::field(dlg::kCapacityResults, fld::kCapacityGrid);
    for (int q = 1; q <= 13; ++q) {
      fill_results_table(project, *results, q);
      kt::process_events();
      expect_whole(capacity, tag + "capacity table " + std::to_string(q));
      EXPECT_EQ(kt::grid_hidden_width_px(capacity), 0) << tag << "capacity table " << q;
    }
    EXPECT_LE(kt::dialog_size(dlg::kCapacityResults).width, kLaptopScreen.width);
    kit::dialog_hide(dlg::kCapacityResults);

    // The load-settlement table in dialog 144 with the table shown.
    show_load_settlement_curve(project, *results);
    kit::set_dialog_width_du(dlg::kLoadSettlement, kSettlementDialogWithTable);
    kit::dialog_show(dlg::kLoadSettlement, kit::ShowMode::modeless);
    kt::process_events();
    const kit::GridRef settlement = kit::GridRef::field(dlg::kLoadSettlement, fld::kSettlementGrid);
    expect_whole(settlement, tag + "load-settlement table");
    EXPECT_EQ(kt::grid_hidden_width_px(settlement), 0);
    kit::dialog_hide(dlg::kLoadSettlement);

    // The T-Z node grid of dialog 103 (a grid that scrolls sideways by design) and its results table.
    model::PlotBitmaps bitmaps;
    kit::dialog_load(dlg::kTzCurves);
    const kit::Size tz = kit::picture_size(dlg::kTzCurves, fld::kTzPicture);
    bitmaps.tz_plot_bitmap = kit::create_bitmap(tz.width, tz.height);
    project.selected_tz_nodes = {};
    project.selected_tz_nodes.node_count = 3;
    project.selected_tz_nodes.nodes = {1, 2, 101};
    show_tz_curves_output(project, *results, bitmaps);
    kt::process_events();
    expect_whole(kit::GridRef::field(dlg::kTzCurves, fld::kTzGrid), tag + "T-Z node grid");
    show_tz_results_table(project, *results, bitmaps);
    kt::process_events();
    expect_whole(last_window(), tag + "T-Z table");
    kit::destroy_bitmap(bitmaps.tz_plot_bitmap);
  }
}

// Results holding huge, tiny, negative and non-finite numbers: every table still shows each caption and
// each cell (a number too wide for its descriptor as asterisks) whole.
TEST_F(ResultTables, WithHugeTinyNegativeAndNonFiniteNumbers) {
  model::Project project = fixtures::default_project();
  for (double v : {1e30, 1e-30, -1e6, std::numeric_limits<double>::quiet_NaN(),
                   -std::numeric_limits<double>::infinity()}) {
    const std::string tag = "value " + std::to_string(v) + ": ";
    auto r = std::make_unique<model::Results>();
    r->capacity.analysed_pile_length = v;
    for (std::size_t j = 0; j < r->capacity.total_shaft_resistance.size(); ++j) {
      r->capacity.unit_shaft_resistance[j] = v;
      r->capacity.total_shaft_resistance[j] = v;
      r->capacity.end_bearing_resistance[j] = v;
      r->capacity.effective_vertical_stress[j] = v;
      r->capacity.pile_weight[j] = v;
      r->capacity.tz_unit_shaft_resistance[j] = v;
      r->tz_tables.displacement[j].fill(v);
      r->tz_tables.unit_resistance[j].fill(v);
    }
    r->qw_table.displacement.fill(v);
    r->qw_table.unit_end_bearing.fill(v);
    r->head_curve.point_count = model::kHeadCurvePoints;
    r->head_curve.load.fill(v);
    r->head_curve.settlement.fill(v);
    project.pile.diameter = v;

    show_capacity_summary_table(project, *r);
    kt::process_events();
    expect_whole(last_window(), tag + "summary of analysis results");
    show_qw_results_table(project, *r);
    kt::process_events();
    expect_whole(last_window(), tag + "Q-W table");
    show_head_curve_table(*r);
    kt::process_events();
    expect_whole(last_window(), tag + "head curve table");
    kit::dialog_load(dlg::kCapacityResults);
    for (int q = 1; q <= 13; ++q) {
      fill_results_table(project, *r, q);
      kt::process_events();
      expect_whole(kit::GridRef::field(dlg::kCapacityResults, fld::kCapacityGrid), tag + "capacity table");
    }
    show_load_settlement_curve(project, *r);
    kt::process_events();
    expect_whole(kit::GridRef::field(dlg::kLoadSettlement, fld::kSettlementGrid), tag + "load-settlement table");
    model::PlotBitmaps bitmaps;
    kit::dialog_load(dlg::kTzCurves);
    bitmaps.tz_plot_bitmap = kit::create_bitmap(400, 300);
    project.selected_tz_nodes = {};
    project.selected_tz_nodes.node_count = 2;
    project.selected_tz_nodes.nodes = {1, 101};
    show_tz_curves_output(project, *r, bitmaps);
    show_tz_results_table(project, *r, bitmaps);
    kt::process_events();
    expect_whole(kit::GridRef::field(dlg::kTzCurves, fld::kTzGrid), tag + "T-Z node grid");
    expect_whole(last_window(), tag + "T-Z table");
    kit::destroy_bitmap(bitmaps.tz_plot_bitmap);
  }
}

// The layer summary: a name that a column can show is shown whole; one of 256 characters is elided with
// the whole name as its cell's tooltip.
TEST_F(ResultTables, LayerNamesAreWholeOrTheirTooltipIs) {
  model::Project project = fixtures::default_project();
  const std::string medium = "Weathered sandstone with mudstone bands, grade III";  // 50 characters
  const std::string longest(256, 'W');
  project.layers.name[0] = medium;
  project.layers.name[1] = longest;
  show_layer_input_summary(project);
  kt::process_events();
  const kit::GridRef g = last_window();
  int name_row = 0;
  for (int r = 1; r <= kit::grid_rows(g) && name_row == 0; ++r)
    if (kit::grid_cell_text(g, 2, r) == "Layer Name") name_row = r;
  ASSERT_GT(name_row, 0);
  EXPECT_EQ(kit::grid_cell_text(g, 3, name_row), medium);
  EXPECT_LE(kt::grid_cell_text_width_px(g, 3, name_row), kt::grid_column_width_px(g, 3));
  EXPECT_EQ(kt::grid_cell_tooltip(g, 3, name_row), "");
  EXPECT_EQ(kit::grid_cell_text(g, 4, name_row), longest);
  EXPECT_LT(kt::grid_column_width_px(g, 4), kt::grid_cell_text_width_px(g, 4, name_row));
  EXPECT_EQ(kt::grid_cell_tooltip(g, 4, name_row), longest);
  // The window stays on the screen.
  const kit::Geometry w = kit::window_geometry(kt::open_windows().back());
  EXPECT_LE(w.x + w.width, kLaptopScreen.width);
}

}  // namespace
}  // namespace borvane::results
