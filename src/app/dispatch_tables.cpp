#include "app/dispatch_tables.h"

#include <algorithm>
#include <array>

#include "app/command_ids.h"
#include "app/file_commands.h"
#include "app/result_invalidation.h"
#include "app/run_analysis_command.h"
#include "input/field_changed.h"
#include "input/input_sketches.h"
#include "input/layer_list_editing.h"
#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "model/codes.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/result_views.h"
#include "results/run_messages.h"
#include "sockettool/ui/socket_tool_dialog.h"

namespace borvane::app {
namespace {

namespace DS = model::DialogState;

void show_dialog(int dialog) {
  kit::dialog_load(dialog);
  kit::dialog_show(dialog, kit::ShowMode::semi_modeless);
}

// ---------------------------------------------------------------------------------------------------------
// Commands

void on_new(Shell& s, int) { new_command(s); }
void on_open(Shell& s, int) { open_command(s); }
void on_save(Shell& s, int) { save_command(s); }
void on_save_as(Shell& s, int) { save_as_command(s); }
void on_recent(Shell& s, int k) { recent_file_command(s, k); }
void on_print(Shell& s, int) { print_command(s); }
void on_copy_graph(Shell& s, int) { copy_graph_command(s); }
void on_exit(Shell& s, int) { exit_command(s); }
void on_user_manual(Shell& s, int) { user_manual_command(s); }
void on_online_resources(Shell& s, int) { online_resources_command(s); }
void on_run(Shell& s, int) { run_axial_analysis(s); }

void on_project_title(Shell& s, int) {
  show_dialog(dlg::kTitle);
  s.state.dialog_state = DS::kTitle;
  input::fill_title_page(s.project);
}

void on_analysis_setting(Shell& s, int) {
  s.state.dialog_state = DS::kAnalysisOptions;
  show_dialog(dlg::kAnalysisOptions);
  input::fill_analysis_options_page(s.project);
}

void show_layer_dialog(Shell& s) {
  s.state.dialog_state = DS::kSoilLayer;
  show_dialog(dlg::kSoilLayer);
  kit::select_tab(dlg::kSoilLayer, fld::kLayerTabs, fld::kBasicTab);
}

void on_rock_layer_input(Shell& s, int) {
  show_layer_dialog(s);
  input::fill_layer_page(s.project, s.state);
}

void on_pile_summary(Shell& s, int) { results::show_pile_input_summary(s.project); }
void on_layer_summary(Shell& s, int) { results::show_layer_input_summary(s.project); }

void on_tz_curves(Shell& s, int) {
  s.state.dialog_state = DS::kTzCurves;
  show_dialog(dlg::kTzCurves);
  results::show_tz_curves_output(s.project, *s.results);
}

void on_qw_curve(Shell& s, int) {
  s.state.dialog_state = DS::kQwCurve;
  show_dialog(dlg::kQwCurve);
  results::show_toe_qw_curve(s.project, *s.results);
}

// Radio buttons of group 1175 of dialog 140 by CapacityQuantity 1..13.
constexpr std::array<int, 13> kQuantityRadio = {1175, 1177, 1176, 1171, 1316, 1172, 1173,
                                                1174, 1317, 1178, 1318, 1319, 1320};

// The capacity sequence: dialog 140 with the chart of quantity q and its table.
void on_capacity(Shell& s, int q) {
  if (q < 1 || q > static_cast<int>(kQuantityRadio.size())) return;
  constexpr int kDialog = dlg::kCapacityResults;
  constexpr int kPicture = 1169;
  auto& hooks = s.services.profile;
  s.state.dialog_state = DS::kCapacityResults;
  kit::dialog_load(kDialog);
  kit::select_radio(kDialog, kQuantityRadio[static_cast<std::size_t>(q - 1)]);
  hooks.recreate_bitmap(kDialog, kPicture, s.state.plot_bitmaps.capacity_plot_bitmap);
  hooks.select_bitmap(s.state.plot_bitmaps.capacity_plot_bitmap);
  results::plot_capacity_vs_length(s.project, *s.results, q);
  kit::set_dialog_width_du(kDialog, 503);
  kit::put_string(kDialog, 1189, "&Display Results >>");
  s.results_table_toggle = 0;
  results::fill_results_table(s.project, *s.results, q);
  hooks.show_bitmap(s.state.plot_bitmaps.capacity_plot_bitmap, kDialog, kPicture);
  kit::dialog_show(kDialog, kit::ShowMode::semi_modeless);
}

void on_result_summary(Shell& s, int) { results::show_capacity_summary_table(s.project, *s.results); }

void on_load_settlement(Shell& s, int) {
  s.state.dialog_state = DS::kLoadSettlement;
  show_dialog(dlg::kLoadSettlement);
  results::show_load_settlement_curve(s.project, *s.results);
  s.results_table_toggle = 0;
}

void on_load_distribution(Shell& s, int) {
  s.state.dialog_state = DS::kLoadTransferPlot;
  show_dialog(dlg::kLoadTransfer);
  results::plot_axial_load_transfer(s.project, *s.results);
}

void on_skarvel(Shell& s, int) {
  s.state.dialog_state = DS::kSocketTool;
  show_dialog(dlg::kSocketTool);
  sockettool::ui::open_socket_tool();
}

void on_about(Shell& s, int) {
  s.state.dialog_state = DS::kAbout;
  show_dialog(dlg::kAbout);
}

void on_display_setting(Shell& s, int) {
  s.state.dialog_state = DS::kDisplayOptions;
  input::show_display_options(s.state.display_flags);
}

constexpr CommandRow kCommands[] = {
    {cmd::kNew, on_new, 0, 0, "New"},
    {cmd::kTbNew, on_new, 0, 0, "New"},
    {cmd::kOpen, on_open, 0, 0, "Open"},
    {cmd::kTbOpen, on_open, 0, 0, "Open"},
    {cmd::kSave, on_save, 0, 0, "Save"},
    {cmd::kTbSave, on_save, 0, 0, "Save"},
    {cmd::kSaveAs, on_save_as, 0, 0, "Save As"},
    {cmd::kTbSaveAs, on_save_as, 0, 0, "Save As"},
    {40010, on_recent, 1, 0, "Recent file 1"},
    {40011, on_recent, 2, 0, "Recent file 2"},
    {40012, on_recent, 3, 0, "Recent file 3"},
    {40013, on_recent, 4, 0, "Recent file 4"},
    {cmd::kPrint, on_print, 0, 0, "Print"},
    {cmd::kTbPrint, on_print, 0, 0, "Print"},
    {cmd::kCopyGraph, on_copy_graph, 0, 0, "Copy Graph"},
    {cmd::kTbCopyGraph, on_copy_graph, 0, 0, "Copy Graph"},
    {cmd::kExit, on_exit, 0, 0, "Exit"},
    {cmd::kProjectTitle, on_project_title, 0, DS::kTitle, "fill_title_page"},
    {cmd::kTbProjectTitle, on_project_title, 0, DS::kTitle, "fill_title_page"},
    {cmd::kAnalysisSetting, on_analysis_setting, 0, DS::kAnalysisOptions, "fill_analysis_options_page"},
    {cmd::kTbAnalysisSetting, on_analysis_setting, 0, DS::kAnalysisOptions, "fill_analysis_options_page"},
    {cmd::kRockLayerInput, on_rock_layer_input, 0, DS::kSoilLayer, "fill_layer_page"},
    {cmd::kTbRockLayerInput, on_rock_layer_input, 0, DS::kSoilLayer, "fill_layer_page"},
    {cmd::kPileInputSummary, on_pile_summary, 0, 0, "show_pile_input_summary"},
    {cmd::kTbPileSummary, on_pile_summary, 0, 0, "show_pile_input_summary"},
    {cmd::kRockLayerInputSummary, on_layer_summary, 0, 0, "show_layer_input_summary"},
    {cmd::kTbLayerSummary, on_layer_summary, 0, 0, "show_layer_input_summary"},
    {cmd::kRunAnalysis, on_run, 0, 0, "Run Analysis"},
    {cmd::kTbRun, on_run, 0, 0, "Run Analysis"},
    {cmd::kTzCurvePlot, on_tz_curves, 0, DS::kTzCurves, "show_tz_curves_output"},
    {cmd::kTbTzCurve, on_tz_curves, 0, DS::kTzCurves, "show_tz_curves_output"},
    {cmd::kQwCurvePlot, on_qw_curve, 0, DS::kQwCurve, "show_toe_qw_curve"},
    {cmd::kTbQwCurve, on_qw_curve, 0, DS::kQwCurve, "show_toe_qw_curve"},
    {40052, on_capacity, 1, DS::kCapacityResults, "plot_capacity_vs_length"},
    {cmd::kTbResultsPlot, on_capacity, 1, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40053, on_capacity, 2, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40014, on_capacity, 3, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40054, on_capacity, 4, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40015, on_capacity, 5, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40055, on_capacity, 6, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40048, on_capacity, 7, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40057, on_capacity, 8, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40049, on_capacity, 9, DS::kCapacityResults, "plot_capacity_vs_length"},
    {40047, on_capacity, 10, DS::kCapacityResults, "plot_capacity_vs_length"},
    {cmd::kAnalysisResultSummary, on_result_summary, 0, 0, "show_capacity_summary_table"},
    {cmd::kLoadSettlement, on_load_settlement, 0, DS::kLoadSettlement, "show_load_settlement_curve"},
    {cmd::kTbLoadSettlement, on_load_settlement, 0, DS::kLoadSettlement, "show_load_settlement_curve"},
    {cmd::kLoadDistribution, on_load_distribution, 0, DS::kLoadTransferPlot, "plot_axial_load_transfer"},
    {cmd::kTbLoadDistribution, on_load_distribution, 0, DS::kLoadTransferPlot, "plot_axial_load_transfer"},
    {cmd::kSkarvel, on_skarvel, 0, DS::kSocketTool, "open_socket_tool"},
    {cmd::kUserManual, on_user_manual, 0, 0, "User Manual"},
    {cmd::kTbUserManual, on_user_manual, 0, 0, "User Manual"},
    {cmd::kOnlineResources, on_online_resources, 0, 0, "Online Resources"},
    {cmd::kAbout, on_about, 0, DS::kAbout, "About"},
    {cmd::kTbDisplaySetting, on_display_setting, 0, DS::kDisplayOptions, "show_display_options"},
};

// ---------------------------------------------------------------------------------------------------------
// Push buttons

int selected_layer_of_dialog() { return input::selected_layer(); }

void on_start_new(Shell& s, int) { start_new_project(s); }
void on_start_open(Shell& s, int) { start_open_project(s); }

void on_title_ok(Shell& s, int) {
  input::read_title_page(s.project);
  kit::dialog_hide(dlg::kTitle);
}

void on_title_apply(Shell& s, int) {
  input::read_title_page(s.project);
  input::fill_title_page(s.project);
}

void on_options_ok(Shell& s, int) {
  input::read_analysis_options_page(s.project);
  kit::dialog_hide(dlg::kAnalysisOptions);
  draw_profile_plain(s);
  run_change_test(s);
  redraw_profile(s);
}

void on_options_apply(Shell& s, int) {
  input::read_analysis_options_page(s.project);
  draw_profile_plain(s);
  input::fill_analysis_options_page(s.project);
  run_change_test(s);
  redraw_profile(s);
}

void on_layer_apply(Shell& s, int) {
  input::read_layer_page(s.project, selected_layer_of_dialog());
  draw_profile_plain(s);
  input::fill_layer_page(s.project, s.state);
  run_change_test(s);
  redraw_profile(s);
}

void on_layer_ok(Shell& s, int) {
  input::read_layer_page(s.project, selected_layer_of_dialog());
  kit::dialog_hide(dlg::kSoilLayer);
  draw_profile_plain(s);
  const int code = run_change_test(s);
  kit::log_integer("CID", code);
  redraw_profile(s);
}

// Add (1099), Insert (1100) and Delete (1101) after the layer count changed by adding or inserting.
void set_add_insert_states(int layer_count) {
  if (layer_count >= 2 && layer_count <= 49) {
    kit::set_field_state(dlg::kSoilLayer, 1099, kit::kEnabled);
    kit::set_field_state(dlg::kSoilLayer, 1100, kit::kEnabled);
    kit::set_field_state(dlg::kSoilLayer, 1101, kit::kEnabled);
  } else if (layer_count == model::kMaxLayers) {
    kit::set_field_state(dlg::kSoilLayer, 1099, kit::kDisabled);
    kit::set_field_state(dlg::kSoilLayer, 1100, kit::kDisabled);
  } else {
    kit::set_field_state(dlg::kSoilLayer, 1099, kit::kEnabled);
    kit::set_field_state(dlg::kSoilLayer, 1100, kit::kEnabled);
    kit::set_field_state(dlg::kSoilLayer, 1101, kit::kDisabled);
  }
}

void on_layer_add(Shell& s, int) {
  auto& layers = s.project.layers;
  // The table holds 50 layers; a press beyond (the button is greyed there) does nothing.
  if (layers.layer_count >= model::kMaxLayers || layers.layer_count < 0) return;
  input::read_layer_page(s.project, selected_layer_of_dialog());
  layers.layer_count += 1;
  input::init_appended_layer(s.project, layers.layer_count);
  input::refresh_layer_list_after_add(s.project, layers.layer_count);
  input::show_layer_on_page(s.project, s.state, layers.layer_count);
  set_add_insert_states(layers.layer_count);
}

void on_layer_insert(Shell& s, int) {
  if (s.project.layers.layer_count >= model::kMaxLayers) return;
  const int selected = selected_layer_of_dialog();
  input::insert_layer(s.project, selected);
  input::refresh_layer_list_after_insert(s.project, selected);
  input::show_layer_on_page(s.project, s.state, selected);
  set_add_insert_states(s.project.layers.layer_count);
}

void on_layer_delete(Shell& s, int) {
  const int selected = selected_layer_of_dialog();
  input::delete_layer(s.project, selected);
  input::refresh_layer_list_after_delete(s.project, selected);
  const int count = s.project.layers.layer_count;
  input::show_layer_on_page(s.project, s.state, selected > count ? count : selected);
  const bool one_left = count <= 1;
  kit::set_field_state(dlg::kSoilLayer, 1099, kit::kEnabled);
  kit::set_field_state(dlg::kSoilLayer, 1100, kit::kEnabled);
  kit::set_field_state(dlg::kSoilLayer, 1101, one_left ? kit::kDisabled : kit::kEnabled);
}

void on_layer_colour(Shell& s, int) { input::choose_layer_colour(s.project, selected_layer_of_dialog()); }

void on_panel_apply(Shell& s, int) {
  input::read_pile_page(s.project);
  input::read_pile_section_dimensions(s.project);
  draw_profile_plain(s);
  input::fill_pile_page(s.project);
  input::setup_section_page(s.project);
  run_change_test(s);
  redraw_profile(s);
}

void on_run_button(Shell& s, int) { run_axial_analysis(s); }

void on_display_ok(Shell& s, int) {
  kit::dialog_hide(dlg::kDisplayOptions);
  input::read_display_options(s.state.display_flags);
  redraw_profile(s);
}

constexpr std::array<int, 13> kDisplayChecks = {1399, 1393, 1400, 1394, 1391, 1395, 1392,
                                                1401, 1405, 1406, 1396, 1397, 1398};

void on_display_all(Shell&, int on) {
  for (int id : kDisplayChecks) kit::put_check(dlg::kDisplayOptions, id, on != 0);
}

// The "Results Table" button of dialog 140 (arg 140) or 144 (arg 144).
void on_results_table(Shell& s, int dialog) {
  const bool capacity = dialog == dlg::kCapacityResults;
  const int button = capacity ? 1189 : 1186;
  s.results_table_toggle = s.results_table_toggle == 0 ? 1 : 0;
  if (s.results_table_toggle == 1) {
    kit::set_dialog_width_du(dialog, capacity ? 661 : 484);
    kit::put_string(dialog, button, "&Hide Results <<");
  } else {
    kit::set_dialog_width_du(dialog, capacity ? 503 : 279);
    kit::put_string(dialog, button, "&Display Results >>");
  }
}

void on_hide(Shell&, int dialog) { kit::dialog_hide(dialog); }

void on_tz_update(Shell& s, int) { results::update_tz_plot(s.project, *s.results); }
void on_tz_table(Shell& s, int) { results::show_tz_results_table(s.project, *s.results); }
void on_qw_table(Shell& s, int) { results::show_qw_results_table(s.project, *s.results); }

// Check-box column 1 of the T-Z node grid, rows 1..N+1.
void on_tz_select_all(Shell& s, int on) {
  const int nodes = std::clamp(s.project.options.element_count + 1, 0, model::kMaxNodes);
  const auto grid = kit::GridRef::field(dlg::kTzCurves, 1065);
  for (int row = 1; row <= nodes; ++row) kit::grid_put_check(grid, 1, row, on != 0);
}

// Copy and print buttons of the result dialogs: dialog, picture field, print job title.
struct PictureButton {
  int dialog;
  int field;
  const char* job_title;
  bool shows_copying;
};
constexpr PictureButton kPictures[] = {
    {dlg::kCapacityResults, 1169, "Borvane Analysis Results", true},
    {dlg::kLoadSettlement, 1181, "Pile Settlement Curve Plot", true},
    {dlg::kTzCurves, 1200, "P-Y Curve Plot", true},
    {dlg::kLoadTransfer, 1187, "Axial Load Transfer Plot", true},
    {dlg::kQwCurve, 1221, "Q-W Curve Plot", false},
};

void on_copy_picture(Shell& s, int index) {
  const PictureButton& p = kPictures[index];
  if (p.shows_copying) {
    kit::dialog_load(dlg::kCopying);
    kit::dialog_show(dlg::kCopying, kit::ShowMode::semi_modeless);
    kit::wait_hundredths(30);
    kit::dialog_hide(dlg::kCopying);
  }
  s.services.profile.copy_picture(p.dialog, p.field);
}

void on_print_picture(Shell& s, int index) {
  const PictureButton& p = kPictures[index];
  if (!kit::ask_print_options()) return;
  s.services.profile.print_picture(p.dialog, p.field, p.job_title);
}

void on_socket_analyze(Shell&, int) { sockettool::ui::run_socket_tool_analysis(); }
void on_socket_apply(Shell&, int) { sockettool::ui::apply_socket_tool_inputs(); }

// Field 1093 of dialog 126 into the design load, when it reads.
void read_head_load(Shell& s) {
  const auto load = kit::get_double(126, 1093);
  if (load.ok()) s.project.pile.head_load = load.value;
}

void on_head_load_ok(Shell& s, int) {
  read_head_load(s);
  kit::dialog_hide(126);
  draw_profile_plain(s);
  run_change_test(s);
}

void on_head_load_apply(Shell& s, int) {
  read_head_load(s);
  draw_profile_plain(s);
  kit::put_double(126, 1093, s.project.pile.head_load);
  run_change_test(s);
}

void on_pile_length_ok(Shell& s, int) {
  kit::dialog_hide(dlg::kPileLength);
  input::read_pile_length_page(s.project);
  draw_profile_plain(s);
  run_change_test(s);
}

void on_pile_length_apply(Shell& s, int) {
  input::read_pile_length_page(s.project);
  draw_profile_plain(s);
  kit::put_double(dlg::kPileLength, 1048, s.project.pile.length);
  kit::put_double(dlg::kPileLength, 1049, s.project.pile.top_level);
  run_change_test(s);
}

constexpr ButtonRow kButtons[] = {
    {fld::kStartNew, on_start_new, 0, "start_new_project"},
    {fld::kStartOpen, on_start_open, 0, "start_open_project"},
    {1095, on_title_ok, 0, "read_title_page"},
    {1192, on_title_apply, 0, "read_title_page"},
    {1248, on_options_ok, 0, "read_analysis_options_page"},
    {1337, on_options_apply, 0, "read_analysis_options_page"},
    {1094, on_layer_apply, 0, "read_layer_page"},
    {1097, on_layer_ok, 0, "read_layer_page"},
    {1099, on_layer_add, 0, "init_appended_layer"},
    {1100, on_layer_insert, 0, "insert_layer"},
    {1101, on_layer_delete, 0, "delete_layer"},
    {1007, on_layer_colour, 0, "choose_layer_colour"},
    {1246, on_panel_apply, 0, "read_pile_page"},
    {fld::kPanelRun, on_run_button, 0, "Run Analysis"},
    {1390, on_display_ok, 0, "read_display_options"},
    {1402, on_display_all, 1, "Select All"},
    {1403, on_display_all, 0, "Clear All"},
    {1189, on_results_table, dlg::kCapacityResults, "Results Table"},
    {1186, on_results_table, dlg::kLoadSettlement, "Results Table"},
    {1185, on_hide, dlg::kCapacityResults, "Close"},
    {1194, on_tz_update, 0, "update_tz_plot"},
    {1195, on_tz_table, 0, "show_tz_results_table"},
    {1373, on_tz_select_all, 1, "Slelect All"},
    {1374, on_tz_select_all, 0, "Unselect All"},
    {1199, on_hide, dlg::kTzCurves, "Close"},
    {1230, on_qw_table, 0, "show_qw_results_table"},
    {1190, on_copy_picture, 0, "copy"},
    {1182, on_copy_picture, 1, "copy"},
    {1196, on_copy_picture, 2, "copy"},
    {1222, on_copy_picture, 3, "copy"},
    {1231, on_copy_picture, 4, "copy"},
    {1184, on_print_picture, 0, "print"},
    {1183, on_print_picture, 1, "print"},
    {1197, on_print_picture, 2, "print"},
    {1301, on_print_picture, 3, "print"},
    {1229, on_print_picture, 4, "print"},
    {results::kAnalyzeOk, on_hide, dlg::kAnalyze, "OK"},
    {1242, on_hide, dlg::kAbout, "OK"},
    {1351, on_socket_analyze, 0, "run_socket_tool_analysis"},
    {1352, on_socket_apply, 0, "apply_socket_tool_inputs"},
    {1244, on_head_load_ok, 0, "OK"},
    {1078, on_head_load_apply, 0, "Apply"},
    {1247, on_pile_length_ok, 0, "read_pile_length_page"},
    {1075, on_pile_length_apply, 0, "read_pile_length_page"},
    {1126, on_run_button, 0, "Run Analysis"},
};

// ---------------------------------------------------------------------------------------------------------
// Close box, by DialogState

void close_start(Shell&) { kit::dialog_hide(dlg::kStart); }
void close_title(Shell& s) {
  input::read_title_page(s.project);
  kit::dialog_hide(dlg::kTitle);
}
void close_options(Shell& s) {
  input::read_analysis_options_page(s.project);
  kit::dialog_hide(dlg::kAnalysisOptions);
  draw_profile_plain(s);
}
void close_tree_pile(Shell& s) {
  kit::dialog_hide(dlg::kPilePanel);
  input::read_pile_page(s.project);
  draw_profile_plain(s);
}
void close_pile_length(Shell& s) {
  kit::dialog_hide(dlg::kPileLength);
  input::read_pile_length_page(s.project);
  draw_profile_plain(s);
}
void close_advanced_stiffness(Shell& s) {
  kit::dialog_hide(134);
  s.project.lateral.stiffness_nonlinear = kit::get_radio(134, 1077) == 1 ? 0 : 1;
  draw_profile_plain(s);
}
void close_top_connection(Shell& s) {
  kit::dialog_hide(135);
  input::read_top_connection_page(s.project);
  draw_profile_plain(s);
}
void close_section_input(Shell& s) {
  s.state.dialog_state = DS::kTreePileLoad;
  kit::dialog_hide(136);
  draw_profile_plain(s);
  input::read_pile_section_dimensions(s.project);
}
void close_stiffness_input(Shell& s) {
  s.state.dialog_state = DS::kAdvancedBendingStiffness;
  kit::dialog_hide(137);
  input::read_stiffness_segments_page(s.project);
  draw_profile_plain(s);
}
void close_soil_layer(Shell& s) {
  input::read_layer_page(s.project, selected_layer_of_dialog());
  kit::dialog_hide(dlg::kSoilLayer);
  draw_profile_plain(s);
}
void close_tz_unused(Shell&) { kit::dialog_hide(dlg::kTzCurves); }
void close_soil_summary(Shell&) { kit::dialog_hide(108); }
void close_head_load(Shell& s) {
  read_head_load(s);
  const int direction = kit::get_radio(126, 1321);
  if (direction > 0) s.project.pile.load_direction = direction;
  kit::dialog_hide(126);
  draw_profile_plain(s);
}
void close_cyclic(Shell& s) {
  input::read_cyclic_load_page(s.project);
  kit::dialog_hide(125);
  draw_profile_plain(s);
}
void close_distributed_option(Shell& s) {
  input::read_distributed_load_page(s.project);
  kit::dialog_hide(112);
}
void close_group_option(Shell& s) {
  kit::dialog_hide(123);
  input::read_group_effect_page(s.project);
}
void close_distributed_table(Shell& s) {
  s.state.dialog_state = DS::kDistributedLoadOption;
  kit::dialog_hide(131);
  input::read_distributed_load_page(s.project);
}
void close_p_multipliers(Shell& s) {
  s.state.dialog_state = DS::kGroupEffectOption;
  kit::dialog_hide(127);
  input::read_group_effect_page(s.project);
}
void close_analyze(Shell&) { kit::dialog_hide(dlg::kAnalyze); }
void close_capacity(Shell&) { kit::dialog_hide(dlg::kCapacityResults); }
void close_capacity_second(Shell& s) {
  s.state.dialog_state = DS::kCapacityResults;
  kit::dialog_hide(141);
  s.services.profile.destroy_bitmap(s.state.plot_bitmaps.capacity_plot_bitmap);
}
void close_tz(Shell&) { kit::dialog_hide(dlg::kTzCurves); }
void close_qw(Shell&) { kit::dialog_hide(dlg::kQwCurve); }
void close_settlement(Shell&) { kit::dialog_hide(dlg::kLoadSettlement); }
void close_transfer(Shell&) { kit::dialog_hide(dlg::kLoadTransfer); }
void close_about(Shell&) { kit::dialog_hide(dlg::kAbout); }
void close_socket_tool(Shell&) { kit::dialog_hide(dlg::kSocketTool); }
void close_display(Shell&) { kit::dialog_hide(dlg::kDisplayOptions); }

constexpr CloseBoxRow kCloseBoxes[] = {
    {DS::kStart, close_start, dlg::kStart},
    {DS::kTitle, close_title, dlg::kTitle},
    {DS::kAnalysisOptions, close_options, dlg::kAnalysisOptions},
    {DS::kTreePileLoad, close_tree_pile, dlg::kPilePanel},
    {DS::kPileLength, close_pile_length, dlg::kPileLength},
    {DS::kAdvancedBendingStiffness, close_advanced_stiffness, 134},
    {DS::kPileTopConnection, close_top_connection, 135},
    {DS::kSectionInput, close_section_input, 136},
    {DS::kBendingStiffnessInput, close_stiffness_input, 137},
    {DS::kSoilLayer, close_soil_layer, dlg::kSoilLayer},
    {DS::kTzOutputUnused, close_tz_unused, dlg::kTzCurves},
    {DS::kSoilSummary, close_soil_summary, 108},
    {DS::kPileHeadLoad, close_head_load, 126},
    {DS::kCyclicLoad, close_cyclic, 125},
    {DS::kDistributedLoadOption, close_distributed_option, 112},
    {DS::kGroupEffectOption, close_group_option, 123},
    {DS::kDistributedLoadTable, close_distributed_table, 131},
    {DS::kPMultiplierTable, close_p_multipliers, 127},
    {DS::kAnalyze, close_analyze, dlg::kAnalyze},
    {DS::kCapacityResults, close_capacity, dlg::kCapacityResults},
    {DS::kCapacityResultsSecond, close_capacity_second, 141},
    {DS::kTzCurves, close_tz, dlg::kTzCurves},
    {DS::kQwCurve, close_qw, dlg::kQwCurve},
    {DS::kLoadSettlement, close_settlement, dlg::kLoadSettlement},
    {DS::kLoadTransferPlot, close_transfer, dlg::kLoadTransfer},
    {DS::kAbout, close_about, dlg::kAbout},
    {DS::kSocketTool, close_socket_tool, dlg::kSocketTool},
    {DS::kDisplayOptions, close_display, dlg::kDisplayOptions},
};

// ---------------------------------------------------------------------------------------------------------
// Other events

void on_close_box(Shell& s) {
  if (const CloseBoxRow* row = find_close_box(s.state.dialog_state)) row->handler(s);
  if (close_box_runs_change_test(s.state.dialog_state)) run_change_test(s);
}

void on_push_button(Shell& s, const model::EventMessage& m) {
  if (m.window_id == dlg::kInputTree) input::handle_tree_selection(s.project, s.state, m);
  if (m.value1 == fld::kCloseBox) {
    on_close_box(s);
    return;
  }
  if (const ButtonRow* row = find_button(m.value1)) row->handler(s, row->arg);
}

int layer_under_pointer(Shell& s, const model::EventMessage& m) {
  const int layer = s.services.profile.find_layer_at_point(s.project, m.graphics_x, m.graphics_y);
  return layer >= 1 && layer <= s.project.layers.layer_count ? layer : 0;
}

void on_mouse_press(Shell& s, const model::EventMessage& m) {
  if (m.window_id != kProfilePane || !project_is_current(s)) return;
  // The click marks its layer and follows the redraw rule: curves only while results are valid.
  redraw_profile_marking(s, layer_under_pointer(s, m));
}

void on_double_click(Shell& s, const model::EventMessage& m) {
  if (m.window_id != kProfilePane || !project_is_current(s)) return;
  const int layer = layer_under_pointer(s, m);
  if (layer == 0) return;
  show_layer_dialog(s);
  s.state.current_layer = layer;
  input::fill_layer_page(s.project, s.state);
}

void draw_section_sketch(const Shell& s) {
  switch (kit::get_radio(dlg::kPilePanel, 1076)) {
    case 1: input::draw_circular_section(s.project); break;
    case 2: input::draw_rectangular_section(s.project); break;
    case 3: input::draw_octagonal_section(s.project); break;
    case 4: input::draw_h_section(s.project); break;
    case 5: input::draw_pipe_section(s.project); break;
    case 6: input::draw_general_section(s.project); break;
    default: break;
  }
}

void on_repaint(Shell& s, const model::EventMessage& m, bool resize) {
  switch (m.value4) {
    case fld::kProfilePicture:
      s.services.profile.recreate_bitmap(dlg::kProfileSizeModel, fld::kProfilePicture,
                                         s.state.plot_bitmaps.profile_bitmap);
      draw_profile_plain(s);
      return;
    case 1141:
      if (!resize) input::draw_pile_length_sketch(s.project);
      return;
    case 1087:
      if (!resize) input::draw_pile_head_load_sketch(s.project);
      return;
    case 1163:
      if (!resize) input::draw_distributed_load_diagram(s.project);
      return;
    case 1169: {
      const int position = kit::get_radio(dlg::kCapacityResults, 1175);
      if (position >= 1) results::plot_capacity_vs_length(s.project, *s.results, position);
      return;
    }
    case 1200:
      if (!resize) results::update_tz_plot(s.project, *s.results);
      return;
    default:
      break;
  }
  if (m.window_id == kProfilePane && project_is_current(s)) {
    // The pane keeps its picture; a surface shown undrawn or resized is drawn again by the redraw rule,
    // so valid curves survive.
    redraw_profile(s);
    draw_section_sketch(s);
  }
}

void on_close_request(Shell& s, const model::EventMessage& m) {
  if (m.window_id == kMainWindow) {
    exit_command(s);
  } else if (m.window_id != kPilePane && m.window_id != kProfilePane && m.window_id > 0) {
    // Grid and editor windows close; the two panes of the workspace cannot be closed.
    kit::close_window(m.window_id);
  }
}

void on_tab_changed(Shell& s, const model::EventMessage& m) {
  const int page = m.value2;
  if (page == fld::kAdvancedTab || page == fld::kBasicTab) {
    if (page == fld::kAdvancedTab) input::fill_method_panel(s.project, s.state);
    const int layer = selected_layer_of_dialog();
    if (layer == 0) {
      kit::message_box("Soil layer number shall be supplied", "Soil Layer Number Missing", kit::Buttons::ok,
                       kit::Icon::information);
    } else {
      input::read_layer_page(s.project, layer);
    }
  } else if (page == fld::kHeadLoadTab) {
    input::draw_pile_head_load_sketch(s.project);
  }
}

}  // namespace

std::span<const CommandRow> command_table() { return kCommands; }
std::span<const ButtonRow> button_table() { return kButtons; }
std::span<const CloseBoxRow> close_box_table() { return kCloseBoxes; }

const CommandRow* find_command(int id) {
  for (const auto& row : kCommands) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const ButtonRow* find_button(int id) {
  for (const auto& row : kButtons) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

const CloseBoxRow* find_close_box(int dialog_state) {
  for (const auto& row : kCloseBoxes) {
    if (row.dialog_state == dialog_state) return &row;
  }
  return nullptr;
}

bool close_box_runs_change_test(int code) {
  return code == DS::kTitle || code == DS::kAnalysisOptions || (code >= 21 && code <= 26) ||
         code == DS::kSoilLayer || (code >= 41 && code <= 46);
}

void dispatch_event(Shell& shell, const kit::Event& event) {
  shell.state.event_message = event.message;
  const model::EventMessage& m = event.message;
  switch (event.type) {
    case kit::kCommand:
      if (m.value1 < cmd::kFirstCommand || m.value1 > cmd::kLastCommand) return;
      if (const CommandRow* row = find_command(m.value1)) row->handler(shell, row->arg);
      return;
    case kit::kPushButton:
      on_push_button(shell, m);
      return;
    case kit::kMouseButton:
      on_mouse_press(shell, m);
      return;
    case kit::kExpose:
      on_repaint(shell, m, false);
      return;
    case kit::kResize:
      on_repaint(shell, m, true);
      return;
    case kit::kCloseRequest:
      on_close_request(shell, m);
      return;
    case kit::kFieldChanged:
      input::handle_field_change(m, shell.project, shell.state, *shell.results);
      return;
    case kit::kTabChanged:
      on_tab_changed(shell, m);
      return;
    case kit::kDoubleClick:
      on_double_click(shell, m);
      return;
    default:
      return;  // other event types are read and ignored
  }
}

}  // namespace borvane::app
