// Review tool (not installed): writes PNGs for review by eye into the folder named by its argument, drawn
// offscreen for a new project with a fixture of results:
// - the profile picture, plain and with resistance curves, at the size of the profile bitmap (800 x 481
//   dialog units);
// - the method panel of the soil-layer dialog (dialog 122 on its own) for a few layer models;
// - the grid windows (pile and layer input summaries, summary of analysis results, Q-W, head-curve and
//   pile-top tables) and the "Analysis Results" dialog with its table shown;
// - the p-y parameter page with three panels, the pile dialog's section calculator and the lateral
//   input report window;
// - the capacity chart of each of the 13 quantities and the axial load transfer plot at their picture
//   fields' sizes, for the fixture in 100 elements and for one in 300;
// - the result charts at their field sizes: Q-W, T-Z with 1, 16 and 40 nodes, load-settlement in SI, in
//   other units and with a design settlement of 0, the pile-head response kinds 1-3 of a synthetic record,
//   and dialogs 143, 103 and 144 (narrow and wide) as the user sees them;
// - the input dialogs (title, analysis options under each settlement method, the pile-and-load
//   panel, display options), the start and About dialogs, and the rock-socket tool before and after an
//   analysis of each failure mode;
// - the input tree, the pages of the lateral inputs and their four sketches, for the new project and for a
//   fixture with distributed loads and three bending-stiffness segments;
// - the axial tool's input echo window and its head-curve plot with the capacity summary (compression,
//   tension, 500 points, one point, a settlement of 10^6 mm) and dialog 144 showing it;
// - for the user manual: the soil-layer dialog on both pages (a general-rock, a user-defined-rock and a
//   null layer), the Analyze dialog during a run and with each kind of message it ends with, the
//   Axial Load Transfer Plot dialog and the Copying window; and, in the subfolder "run", the result
//   windows and charts above for the new project's example analysed by the load transfer method;
// - the same in the subfolder "strong_rock" for the example with a pile of 1.2 m on a lower layer of
//   50 MPa, whose capacities of about 168 000 kN give the widest numbers the results show, and its
//   load-settlement chart under each settlement method.
//
//   review_png OUTPUT_FOLDER

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell.h"
#include "axialfe/ui/axialfe_views.h"
#include "engine/axial_run.h"
#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "input/lateral_tables.h"
#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "lateralfe/ui/lateral_ids.h"
#include "lateralfe/ui/lateral_report_window.h"
#include "lateralfe/ui/py_panels.h"
#include "model/codes.h"
#include "model/lateral_input_edit.h"
#include "model/new_project.h"
#include "model/profile_normalisation.h"
#include "model/program_state.h"
#include "model/settlement_methods.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/profile_picture.h"
#include "results/result_commands.h"
#include "results/result_views.h"
#include "results/run_messages.h"
#include "sockettool/ui/socket_tool_dialog.h"
#include "support/sample_projects.h"

namespace {

using namespace borvane;

// 800 x 481 dialog units at 1.5 and 1.625 pixels per unit.
constexpr int kWidth = 1200;
constexpr int kHeight = 782;
// The windows open as on a laptop's screen, the smallest the program is made for.
constexpr kit::Size kLaptopScreen{1366, 768};

// Results of a 10 m pile in 100 (or `elements`) elements: capacity profile, load distribution, Q-W curve,
// head curve and three lateral steps.
std::unique_ptr<model::Results> results_fixture(int elements = 100) {
  auto r = std::make_unique<model::Results>();
  r->capacity.analysed_pile_length = 10.0;
  for (int j = 1; j <= elements + 1; ++j) {
    const double z = (j - 1) * 10.0 / elements;
    // Load level e carries e/5 of 2500 kN at the head; the shaft sheds 70 % of it down to the toe.
    for (int e = 1; e <= 5; ++e)
      r->load_distribution.axial_force[e - 1][j - 1] = e * 500.0 * (1.0 - 0.7 * std::pow(z / 10.0, 0.8));
    r->capacity.unit_shaft_resistance[j - 1] = z < 5.0 ? 100.0 : 250.0;
    r->capacity.total_shaft_resistance[j - 1] = z < 5.0 ? 100.0 * z : 500.0 + 250.0 * (z - 5.0);
    r->capacity.end_bearing_resistance[j - 1] = z < 5.0 ? 160.0 * z : 1500.0 + 100.0 * (z - 5.0);
    r->capacity.effective_vertical_stress[j - 1] = 14.0 * z;
    r->capacity.pile_weight[j - 1] = 14.137 * z;
  }
  for (int k = 0; k < model::kCurvePoints; ++k) {
    r->qw_table.displacement[k] = 0.0006 * k;
    r->qw_table.unit_end_bearing[k] = 12000.0 * (1.0 - 1.0 / (1.0 + 0.1 * k));
  }
  r->head_curve.point_count = 50;
  for (int k = 0; k < 50; ++k) {
    r->head_curve.load[k] = 100.0 * k;
    r->head_curve.settlement[k] = 0.00016 * k * (1.0 + 0.02 * k);
  }
  r->summary = {4625.0, 2120.0, 12000.0, 0.00371, 141.4};
  // T-Z curves: hyperbolic, the peak growing with depth.
  for (int j = 1; j <= 101; ++j) {
    const double peak = 50.0 + 4.0 * j;
    r->capacity.tz_unit_shaft_resistance[j - 1] = peak;
    for (int k = 0; k < model::kCurvePoints; ++k) {
      const double z = 0.0002 * k;
      r->tz_tables.displacement[j - 1][k] = z;
      r->tz_tables.unit_resistance[j - 1][k] = peak * z / (0.001 + z);
    }
  }
  samples::three_lateral_steps(r->lateral_head);
  return r;
}

bool write_window(const std::string& path) {
  const auto windows = kit::testing::open_windows();
  if (windows.empty() || !kit::testing::save_window_png(windows.back(), path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// The main window the grid windows open in, opened on the first call.
bool ensure_main_window() {
  static bool opened = false;
  if (opened) return true;
  kit::MainWindowSpec spec;
  spec.size = {1536, 864};
  spec.title = "Borvane";
  opened = kit::open_main_window(spec);
  return opened;
}

// The grid windows and dialog 140 with its chart and its table shown.
bool write_result_windows(const model::Project& project, const model::Results& results, const std::string& folder) {
  if (!ensure_main_window()) return false;
  bool ok = true;
  results::show_pile_input_summary(project);
  ok = write_window(folder + "/grid_pile_summary.png") && ok;
  results::show_layer_input_summary(project);
  ok = write_window(folder + "/grid_layer_summary.png") && ok;
  results::show_capacity_summary_table(project, results);
  ok = write_window(folder + "/grid_capacity_summary.png") && ok;
  results::show_qw_results_table(project, results);
  ok = write_window(folder + "/grid_qw_table.png") && ok;
  results::show_head_curve_table(results);
  ok = write_window(folder + "/grid_head_curve_table.png") && ok;
  results::show_pile_top_response_table(results);
  ok = write_window(folder + "/grid_pile_top_table.png") && ok;

  kit::dialog_load(gui::dlg::kCapacityResults);
  kit::select_radio(gui::dlg::kCapacityResults, gui::fld::kCapacityQuantityRadio[3]);
  results::fill_results_table(project, results, 4);
  // The chart as the dialog's repaint draws it, into the field's own image.
  model::Project charted = project;
  kit::select_target(kit::Target::field(gui::dlg::kCapacityResults, gui::fld::kCapacityPicture));
  results::plot_capacity_vs_length(charted, results, 4);
  kit::set_dialog_width_du(gui::dlg::kCapacityResults, results::kCapacityDialogWithTable);
  kit::put_string(gui::dlg::kCapacityResults, gui::fld::kCapacityTableToggle, "&Hide Results <<");
  kit::dialog_show(gui::dlg::kCapacityResults, kit::ShowMode::modeless);
  const std::string path = folder + "/dialog140_expanded.png";
  if (kit::testing::save_dialog_png(gui::dlg::kCapacityResults, path)) {
    std::printf("%s\n", path.c_str());
  } else {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    ok = false;
  }
  return ok;
}

bool write_dialog(int dialog, const std::string& path) {
  kit::dialog_show(dialog, kit::ShowMode::modeless);
  if (!kit::testing::save_dialog_png(dialog, path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// The p-y parameter page with three panels, the pile dialog's section calculator and the lateral
// input report window.
bool write_lateral_windows(const model::Project& project, const model::Results& results, const std::string& folder) {
  namespace ui = lateralfe::ui;
  bool ok = true;
  kit::dialog_load(ui::PyPage::kDialog);
  ui::fill_py_panel_weak_rock_reese(1, 0.00005, 430000.0, 50.0, 0.0002, 250000.0, 75.0);
  ok = write_dialog(ui::PyPage::kDialog, folder + "/dialog102_weak_rock_reese.png") && ok;
  ui::fill_py_panel_massive_rock(0, 430000.0, 20.0, 60.0, 1.2e6, 12.0, 45.0);
  ok = write_dialog(ui::PyPage::kDialog, folder + "/dialog102_massive_rock.png") && ok;
  ui::fill_py_panel_elastic_plastic(0, 4, 5.0e4, 0.3, 120.0);
  ok = write_dialog(ui::PyPage::kDialog, folder + "/dialog102_elastic_plastic.png") && ok;
  kit::dialog_hide(ui::PyPage::kDialog);

  kit::dialog_load(ui::PileDialog::kDialog);
  kit::select_radio(ui::PileDialog::kDialog, 1131);
  kit::put_double(ui::PileDialog::kDialog, ui::PileDialog::kDimension[0], 1.2);
  kit::put_double(ui::PileDialog::kDialog, ui::PileDialog::kDimension[1], 1.1);
  ui::compute_section_dialog_properties();
  ok = write_dialog(ui::PileDialog::kDialog, folder + "/dialog119_pipe.png") && ok;
  kit::dialog_hide(ui::PileDialog::kDialog);

  model::Project lateral = project;
  lateral.layers.params[0][5] = 21.0;
  ui::show_lateral_input_report(lateral, results);
  ok = write_window(folder + "/lateral_input_report.png") && ok;

  // The echo window at its full 980 x 700 on a desktop screen.
  kit::testing::set_screen_size(kit::Size{1920, 1080});
  app::Shell echo_shell;
  echo_shell.project = project;
  ok = axialfe::ui::show_input_file_viewer(echo_shell) > 0 && write_window(folder + "/input_echo.png") && ok;
  kit::testing::set_screen_size(kLaptopScreen);
  return ok;
}

bool write(const kit::Target& target, const std::string& path);

// The input dialogs of the new project, the start and About dialogs, and the socket tool.
bool write_input_dialogs(model::Project project, const model::ProgramState& state, const std::string& folder) {
  namespace dlg = gui::dlg;
  bool ok = true;
  kit::dialog_load(dlg::kTitle);
  input::fill_title_page(project, state);
  ok = write_dialog(dlg::kTitle, folder + "/dialog101_title.png") && ok;
  kit::dialog_hide(dlg::kTitle);

  const struct {
    std::int32_t method;
    const char* file;
  } methods[] = {{model::SocketMethod::kFleming, "/dialog104_fleming.png"},
                 {model::SocketMethod::kKulhawyCarter, "/dialog104_kulhawy_carter.png"},
                 {model::SocketMethod::kLoadTransfer, "/dialog104_load_transfer.png"}};
  for (const auto& m : methods) {
    project.options.socket_method = m.method;
    kit::dialog_load(dlg::kAnalysisOptions);
    input::fill_analysis_options_page(project);
    ok = write_dialog(dlg::kAnalysisOptions, folder + m.file) && ok;
    kit::dialog_hide(dlg::kAnalysisOptions);
  }

  kit::dialog_load(dlg::kPilePanel);
  input::fill_pile_page(project);
  input::draw_circular_section(project);  // as the workspace draws the section sketch
  ok = write_dialog(dlg::kPilePanel, folder + "/dialog124_pile_and_load.png") && ok;
  kit::dialog_hide(dlg::kPilePanel);

  input::show_display_options(state.display_flags);
  ok = write_dialog(dlg::kDisplayOptions, folder + "/dialog161_display_options.png") && ok;
  kit::dialog_hide(dlg::kDisplayOptions);

  for (const auto& [dialog, file] : {std::pair{dlg::kStart, "/dialog139_start.png"},
                                     std::pair{dlg::kAbout, "/dialog146_about.png"}}) {
    kit::dialog_load(dialog);
    ok = write_dialog(dialog, folder + file) && ok;
    kit::dialog_hide(dialog);
  }

  // The tool with its defaults, then analysed under the first case of each failure mode.
  sockettool::ui::open_socket_tool();
  ok = write_dialog(dlg::kSocketTool, folder + "/dialog147_socket_tool.png") && ok;
  sockettool::ui::run_socket_tool_analysis();
  ok = write_dialog(dlg::kSocketTool, folder + "/dialog147_lateral_bearing.png") && ok;
  kit::select_radio(dlg::kSocketTool, 1338);
  sockettool::ui::handle_socket_tool_option();
  sockettool::ui::run_socket_tool_analysis();
  ok = write_dialog(dlg::kSocketTool, folder + "/dialog147_planar_failure.png") && ok;
  kit::dialog_hide(dlg::kSocketTool);
  return ok;
}

// The capacity chart of every quantity into a bitmap of field 1169's size and the load transfer plot
// into field 1187, for the project and its results; each file name ends with `suffix`.
bool write_length_charts(model::Project& project, const model::Results& results, const std::string& folder,
                         const std::string& suffix) {
  kit::dialog_load(gui::dlg::kCapacityResults);
  const kit::Size size = kit::picture_size(gui::dlg::kCapacityResults, gui::fld::kCapacityPicture);
  const int handle = kit::create_bitmap(size.width, size.height);
  const kit::Target target = kit::Target::bitmap(handle);
  bool ok = true;
  for (int q = 1; q <= 13; ++q) {
    kit::select_target(target);
    results::plot_capacity_vs_length(project, results, q);
    ok = write(target, folder + "/capacity_q" + (q < 10 ? "0" : "") + std::to_string(q) + suffix) && ok;
  }
  kit::destroy_bitmap(handle);
  results::plot_axial_load_transfer(project, results);
  return write(kit::Target::field(gui::dlg::kLoadTransfer, gui::fld::kTransferPicture),
               folder + "/load_transfer" + suffix) && ok;
}

// The same for the fixture in `elements` elements.
bool write_length_charts(model::Project project, const std::string& folder, int elements) {
  project.options.element_count = elements;
  const auto results = results_fixture(elements);
  return write_length_charts(project, *results, folder, "_n" + std::to_string(elements) + ".png");
}

// The method panel as the first layer of the project shows it under a few models.
bool write_method_panels(model::Project project, const std::string& folder) {
  struct Shot {
    std::int32_t code;
    std::int32_t socket_method;
    std::int32_t default_flag;
    std::array<double, 5> slots;  // slots 3 to 7
    const char* file;
  };
  const Shot shots[] = {
      {241, project.options.socket_method, 1, {0.25, 0.5, 2.5, 339944.8, 0.25}, "panel_rock_general.png"},
      {241, 4, 0, {0.3, 0.6, 3.0, 4.0e5, 0.3}, "panel_rock_general_socket4_own_values.png"},
      {400, project.options.socket_method, 0, {800.0, 7500.0, 339944.8, 0.25, 0.0}, "panel_rock_user.png"},
      {131, 0, 1, {0.58, 40.0, 0, 0, 0}, "panel_sand_api.png"},
      {124, 0, 1, {2.0, 5.0, 25.0, 0, 0}, "panel_clay_icp.png"},
      {232, 0, 1, {2.0, 0, 0, 0, 0}, "panel_gravelly_sand_fhwa.png"},
      {200, 0, 1, {50.0, 1000.0, 0, 0, 0}, "panel_clay_user_driven.png"},
  };
  model::ProgramState state;
  state.current_layer = 1;
  bool ok = true;
  for (const Shot& shot : shots) {
    project.options.socket_method = shot.socket_method;
    project.layers.model_code[0] = shot.code;
    project.layers.default_py_para[0] = shot.default_flag;
    project.layers.max_resistance_default[0] = shot.default_flag;
    for (std::size_t k = 0; k < shot.slots.size(); ++k) project.layers.params[0][k + 2] = shot.slots[k];
    input::fill_method_panel(project, state);
    ok = write_dialog(gui::fld::kAdvancedTab, folder + "/" + shot.file) && ok;
  }
  kit::dialog_hide(gui::fld::kAdvancedTab);
  return ok;
}

bool write(const kit::Target& target, const std::string& path) {
  if (!kit::graphics_testing::save_target_png(target, path)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// A bitmap at the size of a dialog's picture field.
int field_bitmap(int dialog, int field) {
  kit::dialog_load(dialog);
  const kit::Size s = kit::picture_size(dialog, field);
  return kit::create_bitmap(s.width, s.height);
}

// The axial tool's head-curve plot with its capacity summary at the size of field 1181: the fixture's curve
// in compression and in tension, 500 points, a single point and a settlement of 10^6 mm; dialog 144 with it.
bool write_head_curve_plots(model::Project project, const model::Results& results, const std::string& folder) {
  bool ok = true;
  model::PlotBitmaps bitmaps;
  bitmaps.settlement_plot_bitmap = field_bitmap(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture);
  const kit::Target target = kit::Target::bitmap(bitmaps.settlement_plot_bitmap);
  const model::HeadCurve& c = results.head_curve;
  std::vector<double> loads(c.load.begin(), c.load.begin() + c.point_count);
  std::vector<double> settlements(c.settlement.begin(), c.settlement.begin() + c.point_count);
  auto plot = [&](const std::string& name) {
    (void)axialfe::ui::plot_head_curve_with_summary(project, results.summary, bitmaps, loads, settlements,
                                                    static_cast<int>(loads.size()));
    ok = write(target, folder + "/" + name) && ok;
  };
  project.pile.load_direction = model::LoadDirection::kCompression;
  project.options.socket_method = model::SocketMethod::kLoadTransfer;
  project.pile.head_load = 2500.0;
  plot("head_curve_plot.png");
  ok = write_dialog(gui::dlg::kLoadSettlement, folder + "/dialog144_head_curve.png") && ok;
  kit::dialog_hide(gui::dlg::kLoadSettlement);
  project.pile.load_direction = 2;
  plot("head_curve_plot_tension.png");
  project.pile.load_direction = model::LoadDirection::kCompression;
  loads.resize(500);
  settlements.resize(500);
  for (std::size_t k = 0; k < 500; ++k) {
    const double t = static_cast<double>(k) / 499.0;
    loads[k] = 6000.0 * (1.0 - (1.0 - t) * (1.0 - t));
    settlements[k] = 0.03 * t;
  }
  plot("head_curve_plot_500.png");
  loads.resize(1);
  settlements.resize(1);
  plot("head_curve_plot_one_point.png");
  loads = {0.0, 1000.0, 2000.0};
  settlements = {0.0, 0.01, 1000.0};
  plot("head_curve_plot_1e6mm.png");
  kit::destroy_bitmap(bitmaps.settlement_plot_bitmap);
  return ok;
}

// The Q-W, T-Z, load-settlement and pile-head response charts and their dialogs.
bool write_charts(model::Project project, const model::Results& results, const std::string& folder) {
  namespace dlg = gui::dlg;
  namespace fld = gui::fld;
  bool ok = true;
  model::PlotBitmaps bitmaps;
  bitmaps.toe_plot_bitmap = field_bitmap(dlg::kQwCurve, fld::kQwPicture);
  bitmaps.tz_plot_bitmap = field_bitmap(dlg::kTzCurves, fld::kTzPicture);

  results::show_toe_qw_curve(project, results, bitmaps);
  ok = write(kit::Target::bitmap(bitmaps.toe_plot_bitmap), folder + "/chart_qw.png") && ok;
  ok = write_dialog(dlg::kQwCurve, folder + "/dialog143.png") && ok;
  const int radios[] = {fld::kQwCurveRadio, fld::kQwRotationRadio, fld::kQwMomentRadio};
  for (int kind = 1; kind <= 3; ++kind) {
    kit::select_radio(dlg::kQwCurve, radios[kind - 1]);
    results::replot_pile_head_response(results, bitmaps);
    ok = write(kit::Target::bitmap(bitmaps.toe_plot_bitmap), folder + "/chart_pile_head_kind" +
                                                                 std::to_string(kind) + ".png") && ok;
  }
  kit::select_radio(dlg::kQwCurve, fld::kQwCurveRadio);
  kit::dialog_hide(dlg::kQwCurve);

  for (int count : {1, 16, 40}) {
    project.selected_tz_nodes = {};
    project.selected_tz_nodes.node_count = count;
    for (int i = 0; i < count; ++i) project.selected_tz_nodes.nodes[i] = count == 1 ? 2 : 1 + 2 * i;
    results::show_tz_curves_output(project, results, bitmaps);
    ok = write(kit::Target::bitmap(bitmaps.tz_plot_bitmap), folder + "/chart_tz_" + std::to_string(count) +
                                                                ".png") && ok;
    if (count == 16) ok = write_dialog(dlg::kTzCurves, folder + "/dialog103.png") && ok;
  }
  results::show_tz_results_table(project, results, bitmaps);
  ok = write_window(folder + "/grid_tz_table.png") && ok;
  kit::dialog_hide(dlg::kTzCurves);

  const kit::Target settlement = kit::Target::field(dlg::kLoadSettlement, fld::kSettlementPicture);
  results::show_load_settlement_curve(project, results);
  ok = write(settlement, folder + "/chart_load_settlement_si.png") && ok;
  ok = write_dialog(dlg::kLoadSettlement, folder + "/dialog144.png") && ok;
  kit::set_dialog_width_du(dlg::kLoadSettlement, results::kSettlementDialogWithTable);
  kit::put_string(dlg::kLoadSettlement, fld::kSettlementTableToggle, "&Hide Results <<");
  ok = write_dialog(dlg::kLoadSettlement, folder + "/dialog144_wide.png") && ok;
  auto zero = std::make_unique<model::Results>(results);
  zero->summary.design_load_settlement = 0.0;
  results::show_load_settlement_curve(project, *zero);
  ok = write(settlement, folder + "/chart_load_settlement_zero.png") && ok;
  project.options.units = 2;
  results::show_load_settlement_curve(project, results);
  ok = write(settlement, folder + "/chart_load_settlement_other_units.png") && ok;
  kit::dialog_hide(dlg::kLoadSettlement);
  project.options.units = 1;
  return write_head_curve_plots(project, results, folder) && ok;
}

// The tree, each page laid out from the project, and the four sketches; `tag` names the fixture.
bool write_input_pages(model::Project& project, const std::string& folder, const std::string& tag) {
  namespace dlg = gui::dlg;
  namespace fld = gui::fld;
  bool ok = true;
  const std::string base = folder + "/" + tag + "_";
  kit::dialog_load(dlg::kInputTree);
  ok = write_dialog(dlg::kInputTree, base + "dialog109_tree.png") && ok;
  kit::dialog_load(dlg::kTreeFrame);
  input::fill_pile_head_load_page(project);
  input::lay_out_cyclic_load_page(project.lateral);
  input::lay_out_distributed_load_page(project.lateral);
  input::lay_out_group_effect_page(project.lateral);
  for (int page : {dlg::kPileHeadLoad, dlg::kCyclicLoad, dlg::kDistributedLoadOption, dlg::kGroupEffectOption}) {
    kit::select_tab(dlg::kTreeFrame, fld::kLoadTabs, page);
    ok = write_dialog(dlg::kTreeFrame, base + "dialog110_tab" + std::to_string(page) + ".png") && ok;
  }
  kit::dialog_load(dlg::kDistributedLoadTable);
  input::fill_distributed_load_table(project);
  input::draw_distributed_load_diagram(project);
  ok = write_dialog(dlg::kDistributedLoadTable, base + "dialog131_distributed_table.png") && ok;
  kit::dialog_load(dlg::kPMultiplierTable);
  input::fill_p_multiplier_table(project);
  ok = write_dialog(dlg::kPMultiplierTable, base + "dialog127_p_multipliers.png") && ok;
  model::PlotBitmaps bitmaps;
  kit::dialog_load(dlg::kPileLength);
  input::fill_pile_length_page(project, bitmaps);
  ok = write_dialog(dlg::kPileLength, base + "dialog133_pile_length.png") && ok;
  kit::dialog_load(dlg::kPileTopConnection);
  input::lay_out_top_connection_page(project.lateral);
  ok = write_dialog(dlg::kPileTopConnection, base + "dialog135_top_connection.png") && ok;
  kit::dialog_load(dlg::kAdvancedBendingStiffness);
  ok = write_dialog(dlg::kAdvancedBendingStiffness, base + "dialog134_stiffness_option.png") && ok;
  kit::dialog_load(dlg::kBendingStiffnessInput);
  input::fill_stiffness_segment_list(project);
  ok = write_dialog(dlg::kBendingStiffnessInput, base + "dialog137_segments.png") && ok;

  ok = write(kit::Target::field(dlg::kPileHeadLoad, fld::kHeadLoadSketch), base + "sketch_head_load.png") && ok;
  ok = write(kit::Target::bitmap(bitmaps.pile_length_sketch_bitmap), base + "sketch_pile_length.png") && ok;
  ok = write(kit::Target::field(dlg::kBendingStiffnessInput, fld::kSegmentPicture), base + "sketch_segments.png") && ok;
  ok = write(kit::Target::field(dlg::kDistributedLoadTable, fld::kDistributedLoadDiagram),
             base + "sketch_distributed_loads.png") && ok;
  return ok;
}

// Three segments, a compression load, four distributed-load rows on a 12 m pile of 24 elements.
void lateral_fixture(model::Project& p) {
  p.pile.length = 12.0;
  p.pile.load_direction = 1;
  p.options.element_count = 24;
  p.lateral.segment_count = 3;
  p.lateral.segment_length = {3.0, 4.0, 5.0};
  p.lateral.segment_ei = {805155.8, 650000.0, 420000.0};
  p.lateral.stiffness_nonlinear = 0;
  p.lateral.head_connection = 2;
  p.lateral.rotational_spring = 250.0;
  p.lateral.static_load = 0;
  p.lateral.cycle_count = 20;
  p.lateral.no_group_effects = 0;
  model::store_distributed_rows(p.lateral,
                                {{1, 60.0, 25.0, 4.5}, {7, 35.0, 10.0, 2.0}, {13, -20.0, 0.0, 0.8}, {19, 10.0, 5.0, 0.1}});
}

// ---------------------------------------------------------------------------------------------------------
// Windows the user manual shows beside the ones above.

// The soil-layer dialog as Define > Rock Layer Input opens it: layer 1 of the new project (general rock)
// on the Basic and the Advanced page, layer 2 turned user-defined rock on the Advanced page, and layer 1
// turned a null layer (air) on the Basic page.
bool write_soil_layer_dialog(model::Project project, const std::string& folder) {
  namespace dlg = gui::dlg;
  namespace fld = gui::fld;
  bool ok = true;
  model::ProgramState state;
  const auto shot = [&](int layer, int page, const char* file) {
    state.current_layer = layer;
    kit::dialog_load(dlg::kSoilLayer);
    input::fill_layer_page(project, state);
    kit::select_tab(dlg::kSoilLayer, fld::kLayerTabs, page);
    ok = write_dialog(dlg::kSoilLayer, folder + file) && ok;
  };
  shot(1, fld::kBasicTab, "/dialog120_basic_rock.png");
  shot(1, fld::kAdvancedTab, "/dialog120_advanced_general_rock.png");
  auto& layers = project.layers;
  layers.model_code[1] = model::LayerModelCode::kUserRock;
  layers.default_py_para[1] = 0;
  const double user_slots[] = {800.0, 7500.0, 339944.8, 0.25};  // fs, fb (kPa), Er-m (kPa), Mu-m
  for (std::size_t k = 0; k < std::size(user_slots); ++k) layers.params[1][k + 2] = user_slots[k];
  shot(2, fld::kAdvancedTab, "/dialog120_advanced_user_rock.png");
  layers.layer_type[0] = model::LayerType::kNull;
  layers.model_code[0] = model::LayerModelCode::kNullAir;
  layers.water_state[0] = model::WaterState::kDry;
  layers.name[0] = "Air above the rock";
  shot(1, fld::kBasicTab, "/dialog120_basic_null.png");
  kit::dialog_hide(dlg::kSoilLayer);
  return ok;
}

// The Analyze dialog at load step 12 of a run, then with the message of a completed run, of a run that
// could not carry the design load and of a run stopped by the layer-profile check.
bool write_analyze_dialog(const std::string& folder) {
  namespace status = model::RunStatus;
  model::ProgramState state;
  bool ok = true;
  results::show_load_step_progress(state, 12);
  ok = write_dialog(results::kAnalyzeDialog, folder + "/dialog105_progress.png") && ok;
  // The bar as the run left it: full after the last load step, empty when the check stopped the run.
  const struct {
    int check_code;
    int run_status;
    int bar;
    const char* file;
  } ends[] = {{model::ProfileCheckCode::kOk, status::kFlemingDone, results::kProgressBarMax, "/dialog105_completed.png"},
              {model::ProfileCheckCode::kOk, status::kFlemingFailed, results::kProgressBarMax,
               "/dialog105_not_completed.png"},
              {model::ProfileCheckCode::kPileLongerThanProfile, status::kFlemingFailed, 0,
               "/dialog105_profile_check.png"}};
  for (const auto& end : ends) {
    kit::put_progress(results::kAnalyzeDialog, results::kAnalyzeProgress, end.bar);
    results::show_axial_result_message(state, end.check_code, end.run_status);
    ok = write_dialog(results::kAnalyzeDialog, folder + end.file) && ok;
  }
  kit::dialog_hide(results::kAnalyzeDialog);
  return ok;
}

// The Axial Load Transfer Plot dialog with its chart, and the Copying window a copy shows meanwhile.
bool write_transfer_and_copying(model::Project project, const model::Results& results, const std::string& folder) {
  results::plot_axial_load_transfer(project, results);
  bool ok = write_dialog(gui::dlg::kLoadTransfer, folder + "/dialog145.png");
  kit::dialog_hide(gui::dlg::kLoadTransfer);
  kit::dialog_load(gui::dlg::kCopying);
  ok = write_dialog(gui::dlg::kCopying, folder + "/dialog162_copying.png") && ok;
  kit::dialog_hide(gui::dlg::kCopying);
  return ok;
}

// The result windows of a project analysed by the load transfer method (the method whose results every
// result window shows), into the subfolder `sub`.
bool write_analysed_project(model::Project project, const model::DisplayFlags& flags, const std::string& folder,
                            const std::string& sub) {
  project.options.socket_method = model::SocketMethod::kLoadTransfer;
  auto results = std::make_unique<model::Results>();
  const engine::RunOutcome outcome = engine::compute_axial_analysis(project, *results, {});
  if (!model::RunStatus::is_success(outcome.run_status)) {
    std::fprintf(stderr, "the %s project's run ended with status %d\n", sub.c_str(), outcome.run_status);
    return false;
  }
  const std::string run = folder + "/" + sub;
  std::error_code ec;
  std::filesystem::create_directories(run, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make %s\n", run.c_str());
    return false;
  }
  const int handle = kit::create_bitmap(kWidth, kHeight);
  results::draw_profile_with_capacity(project, *results, flags, 0, kit::Target::bitmap(handle));
  bool ok = write(kit::Target::bitmap(handle), run + "/profile_curves.png");
  kit::destroy_bitmap(handle);
  ok = write_result_windows(project, *results, run) && ok;
  ok = write_length_charts(project, *results, run, ".png") && ok;
  ok = write_transfer_and_copying(project, *results, run) && ok;
  return write_charts(project, *results, run) && ok;
}

// The new project's example analysed, into the subfolder "run": the user manual shows the program's own
// numbers, not the fixture's.
bool write_example_run(const model::Project& project, const model::DisplayFlags& flags, const std::string& folder) {
  return write_analysed_project(project, flags, folder, "run");
}

// A strong rock under a large pile, into the subfolder "strong_rock": the example with a pile of 1.2 m and a
// lower layer of 50 MPa, whose capacities of tens of thousands of kN are the widest numbers the charts and
// tables show in practice.
bool write_strong_rock_run(model::Project project, const model::DisplayFlags& flags, const std::string& folder) {
  samples::make_strong_rock_socket(project);
  bool ok = write_analysed_project(project, flags, folder, "strong_rock");
  // The load-settlement chart under each settlement method: the curve's markers crowd the design point.
  for (std::int32_t method : {model::SocketMethod::kFleming, model::SocketMethod::kKulhawyCarter,
                              model::SocketMethod::kLoadTransfer}) {
    project.options.socket_method = method;
    auto results = std::make_unique<model::Results>();
    const engine::RunOutcome outcome = engine::compute_axial_analysis(project, *results, {});
    if (!model::RunStatus::is_success(outcome.run_status)) {
      std::fprintf(stderr, "the strong_rock project's run by method %d ended with status %d\n", method,
                   outcome.run_status);
      ok = false;
      continue;
    }
    results::show_load_settlement_curve(project, *results);
    ok = write(kit::Target::field(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture),
               folder + "/strong_rock/chart_load_settlement_method" + std::to_string(method) + ".png") && ok;
    kit::dialog_hide(gui::dlg::kLoadSettlement);
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: review_png OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!kit::init(kit::Mode::test, argc, argv)) {
    std::fprintf(stderr, "the kit cannot start\n");
    return 1;
  }
  kit::testing::set_screen_size(kLaptopScreen);
  model::Project project;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(project, results_state, model::SystemClock());
  model::DisplayFlags flags;
  flags.set_all(1);
  model::normalise_for_profile(project, flags);

  const int handle = kit::create_bitmap(kWidth, kHeight);
  const kit::Target target = kit::Target::bitmap(handle);
  bool ok = true;

  results::draw_profile(project, flags, 0, target);
  ok = write(target, folder + "/profile_plain.png") && ok;

  results::draw_profile(project, flags, 2, target);
  ok = write(target, folder + "/profile_layer2_marked.png") && ok;

  const auto results = results_fixture();
  results::draw_profile_with_capacity(project, *results, flags, 0, target);
  ok = write(target, folder + "/profile_curves.png") && ok;

  kit::destroy_bitmap(handle);
  ok = write_method_panels(project, folder) && ok;
  ok = write_result_windows(project, *results, folder) && ok;
  ok = write_lateral_windows(project, *results, folder) && ok;
  model::ProgramState state;
  state.display_flags = flags;
  ok = write_input_dialogs(project, state, folder) && ok;
  ok = write_length_charts(project, folder, 100) && ok;
  ok = write_length_charts(project, folder, 300) && ok;
  ok = write_charts(project, *results, folder) && ok;
  model::Project plain = project;
  ok = write_input_pages(plain, folder, "new") && ok;
  model::Project lateral = project;
  lateral_fixture(lateral);
  ok = write_input_pages(lateral, folder, "lateral") && ok;
  ok = write_soil_layer_dialog(project, folder) && ok;
  ok = write_analyze_dialog(folder) && ok;
  ok = write_transfer_and_copying(project, *results, folder) && ok;
  ok = write_example_run(project, flags, folder) && ok;
  ok = write_strong_rock_run(project, flags, folder) && ok;
  return ok ? 0 : 1;
}
