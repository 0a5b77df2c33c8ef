/*
 * Routes every window event to its handler through four constant tables: commands (a menu item
 * plus its toolbar twin), push buttons, close boxes keyed by DialogState, and repaints keyed by
 * picture field. dispatch_event stores the event message in the shell state, then switches on the
 * event type. Each table is searched linearly, and the first matching row wins. Rows carry an
 * integer argument, so one handler serves several rows: recent items 1 to 4, and capacity views 1
 * to 10. Command rows also carry the enable rule that command_states.cpp applies to menu items and
 * toolbar buttons.
 */
#include "app/dispatch_tables.h"

#include "app/file_commands.h"
#include "app/result_invalidation.h"
#include "app/run_analysis_command.h"
#include "input/field_changed.h"
#include "input/input_commands.h"
#include "input/tree_pages.h"
#include "model/codes.h"
#include "projectfile/recent_files.h"
#include "results/result_commands.h"
#include "results/run_messages.h"
#include "sockettool/ui/socket_tool_commands.h"

namespace borvane::app {
namespace {

namespace DS = model::DialogState;
namespace in = input;
namespace rs = results;
namespace st = sockettool::ui;

// ---------------------------------------------------------------------------------------------------------
// The application's own handlers: file commands, the run, help.

void on_new(gui::Services& s, int) { new_command(shell_of(s)); }
void on_open(gui::Services& s, int) { open_command(shell_of(s)); }
void on_save(gui::Services& s, int) { save_command(shell_of(s)); }
void on_save_as(gui::Services& s, int) { save_as_command(shell_of(s)); }
// k is the row's argument, 1 to 4, so kRecentFirst + 2 opens the third recent file.
void on_recent(gui::Services& s, int k) { recent_file_command(shell_of(s), k); }
// The row exists so that the submenu identifier is found and carries its enable rule,
// recent_files_listed.
void on_recent_submenu(gui::Services&, int) {}  // the submenu only opens its items
void on_print(gui::Services& s, int) { print_command(shell_of(s)); }
void on_copy_graph(gui::Services& s, int) { copy_graph_command(shell_of(s)); }
void on_exit(gui::Services& s, int) { exit_command(shell_of(s)); }
void on_user_manual(gui::Services& s, int) { user_manual_command(shell_of(s)); }
void on_online_resources(gui::Services& s, int) { online_resources_command(shell_of(s)); }
void on_run(gui::Services& s, int) { run_axial_analysis(shell_of(s)); }
void on_start_new(gui::Services& s, int) { start_new_project(shell_of(s)); }
void on_start_open(gui::Services& s, int) { start_open_project(shell_of(s)); }

void on_about(gui::Services& s, int) {
  // DialogState is set before the dialog shows, so its close box later finds the kAbout close row,
  // which hides dlg::kAbout.
  s.state.dialog_state = DS::kAbout;
  gui::show_dialog(dlg::kAbout);
}

// Enable rules.
bool needs_project(const Shell& s, int) { return project_is_current(s); }
// The rule is called once with the row's menu id and once with its twin. A menu item and its
// button can therefore differ, as ResultCommandSwitches keeps them apart.
bool result_switch(const Shell& s, int id) { return s.result_commands.enabled(id); }
// Recent Files: grey once the list has been read and holds no file.
bool recent_files_listed(const Shell& s, int) {
  // Before the recent list has been read, the submenu stays enabled whatever the list holds.
  return !s.recent_files_read || projectfile::recent_menu_state(s.state.recent_files).submenu_enabled;
}

// ---------------------------------------------------------------------------------------------------------
// Commands: menu item, toolbar twin, handler, argument, DialogState recorded, enable rule.

constexpr CommandRow kCommands[] = {
    {cmd::kNew, cmd::kTbNew, on_new, 0, 0, nullptr},
    {cmd::kOpen, cmd::kTbOpen, on_open, 0, 0, nullptr},
    {cmd::kSave, cmd::kTbSave, on_save, 0, 0, needs_project},
    {cmd::kSaveAs, cmd::kTbSaveAs, on_save_as, 0, 0, needs_project},
    {cmd::kRecentSubmenu, 0, on_recent_submenu, 0, 0, recent_files_listed},
    {cmd::kRecentFirst, 0, on_recent, 1, 0, nullptr},
    {cmd::kRecentFirst + 1, 0, on_recent, 2, 0, nullptr},
    {cmd::kRecentFirst + 2, 0, on_recent, 3, 0, nullptr},
    {cmd::kRecentFirst + 3, 0, on_recent, 4, 0, nullptr},
    {cmd::kPrint, cmd::kTbPrint, on_print, 0, 0, needs_project},
    {cmd::kCopyGraph, cmd::kTbCopyGraph, on_copy_graph, 0, 0, needs_project},
    {cmd::kExit, 0, on_exit, 0, 0, nullptr},
    {cmd::kProjectTitle, cmd::kTbProjectTitle, in::on_project_title, 0, DS::kTitle, needs_project},
    {cmd::kAnalysisSetting, cmd::kTbAnalysisSetting, in::on_analysis_setting, 0, DS::kAnalysisOptions, needs_project},
    {cmd::kRockLayerInput, cmd::kTbRockLayerInput, in::on_rock_layer_input, 0, DS::kSoilLayer, needs_project},
    {cmd::kPileInputSummary, cmd::kTbPileSummary, rs::on_pile_summary, 0, 0, needs_project},
    {cmd::kRockLayerInputSummary, cmd::kTbLayerSummary, rs::on_layer_summary, 0, 0, needs_project},
    {cmd::kRunAnalysis, cmd::kTbRun, on_run, 0, 0, needs_project},
    {cmd::kTzCurvePlot, cmd::kTbTzCurve, rs::on_tz_curves, 0, DS::kTzCurves, result_switch},
    {cmd::kQwCurvePlot, cmd::kTbQwCurve, rs::on_qw_curve, 0, DS::kQwCurve, result_switch},
    {40052, cmd::kTbResultsPlot, rs::on_capacity, 1, DS::kCapacityResults, result_switch},
    {40053, 0, rs::on_capacity, 2, DS::kCapacityResults, result_switch},
    {40014, 0, rs::on_capacity, 3, DS::kCapacityResults, result_switch},
    {40054, 0, rs::on_capacity, 4, DS::kCapacityResults, result_switch},
    {40015, 0, rs::on_capacity, 5, DS::kCapacityResults, result_switch},
    {40055, 0, rs::on_capacity, 6, DS::kCapacityResults, result_switch},
    {40048, 0, rs::on_capacity, 7, DS::kCapacityResults, result_switch},
    {40057, 0, rs::on_capacity, 8, DS::kCapacityResults, result_switch},
    {40049, 0, rs::on_capacity, 9, DS::kCapacityResults, result_switch},
    {40047, 0, rs::on_capacity, 10, DS::kCapacityResults, result_switch},
    {cmd::kAnalysisResultSummary, 0, rs::on_result_summary, 0, 0, result_switch},
    {cmd::kLoadSettlement, cmd::kTbLoadSettlement, rs::on_load_settlement, 0, DS::kLoadSettlement, result_switch},
    {cmd::kLoadDistribution, cmd::kTbLoadDistribution, rs::on_load_distribution, 0, DS::kLoadTransferPlot,
     result_switch},
    {cmd::kSkarvel, 0, st::on_socket_tool, 0, DS::kSocketTool, nullptr},
    {cmd::kUserManual, cmd::kTbUserManual, on_user_manual, 0, 0, nullptr},
    {cmd::kOnlineResources, 0, on_online_resources, 0, 0, nullptr},
    {cmd::kAbout, 0, on_about, 0, DS::kAbout, nullptr},
    {cmd::kTbDisplaySetting, 0, in::on_display_setting, 0, DS::kDisplayOptions, nullptr},
};

// ---------------------------------------------------------------------------------------------------------
// Push buttons: identifier, handler, argument.

constexpr ButtonRow kButtons[] = {
    {fld::kStartNew, on_start_new, 0},
    {fld::kStartOpen, on_start_open, 0},
    {fld::kTitleOk, in::on_title_ok, 0},
    {fld::kTitleApply, in::on_title_apply, 0},
    {fld::kOptionsOk, in::on_options_ok, 0},
    {fld::kOptionsApply, in::on_options_apply, 0},
    {fld::kLayerApply, in::on_layer_apply, 0},
    {fld::kLayerOk, in::on_layer_ok, 0},
    {fld::kLayerAdd, in::on_layer_add, 0},
    {fld::kLayerInsert, in::on_layer_insert, 0},
    {fld::kLayerDelete, in::on_layer_delete, 0},
    {fld::kLayerColour, in::on_layer_colour, 0},
    {fld::kPanelApply, in::on_panel_apply, 0},
    {fld::kPanelRun, on_run, 0},
    {fld::kDisplayOk, in::on_display_ok, 0},
    {fld::kDisplaySelectAll, in::on_display_all, 1},
    {fld::kDisplayClearAll, in::on_display_all, 0},
    {fld::kCapacityTableToggle, rs::on_results_table, dlg::kCapacityResults},
    {fld::kSettlementTableToggle, rs::on_results_table, dlg::kLoadSettlement},
    {fld::kCapacityClose, gui::hide_dialog_handler, dlg::kCapacityResults},
    {fld::kTzUpdate, rs::on_tz_update, 0},
    {fld::kTzTable, rs::on_tz_table, 0},
    {fld::kTzSelectAll, rs::on_tz_select_all, 1},
    {fld::kTzUnselectAll, rs::on_tz_select_all, 0},
    {fld::kTzClose, gui::hide_dialog_handler, dlg::kTzCurves},
    {fld::kQwTable, rs::on_qw_table, 0},
    {fld::kCapacityCopy, rs::on_copy_picture, 0},
    {fld::kSettlementCopy, rs::on_copy_picture, 1},
    {fld::kTzCopy, rs::on_copy_picture, 2},
    {fld::kTransferCopy, rs::on_copy_picture, 3},
    {fld::kQwCopy, rs::on_copy_picture, 4},
    {fld::kCapacityPrint, rs::on_print_picture, 0},
    {fld::kSettlementPrint, rs::on_print_picture, 1},
    {fld::kTzPrint, rs::on_print_picture, 2},
    {fld::kTransferPrint, rs::on_print_picture, 3},
    {fld::kQwPrint, rs::on_print_picture, 4},
    {results::kAnalyzeOk, gui::hide_dialog_handler, dlg::kAnalyze},
    {fld::kAboutOk, gui::hide_dialog_handler, dlg::kAbout},
    {fld::kSocketAnalyze, st::on_socket_analyze, 0},
    {fld::kSocketApply, st::on_socket_apply, 0},
    {fld::kHeadLoadOk, in::on_head_load_ok, 0},
    {fld::kHeadLoadApply, in::on_head_load_apply, 0},
    {fld::kPileLengthOk, in::on_pile_length_ok, 0},
    {fld::kPileLengthApply, in::on_pile_length_apply, 0},
    {fld::kDistributedLoadApply, in::on_distributed_apply, 0},
    {fld::kDistributedLoadAdd, in::on_distributed_add, 0},
    {fld::kDistributedLoadDelete, in::on_distributed_delete, 0},
    {fld::kSegmentAdd, in::on_segment_add, 0},
    {fld::kSegmentDelete, in::on_segment_delete, 0},
    {fld::kRunPageRun, on_run, 0},
};

// ---------------------------------------------------------------------------------------------------------
// Close box, by DialogState: handler (nullptr: hide the dialog), dialog, change test afterwards.

constexpr CloseBoxRow kCloseBoxes[] = {
    {DS::kStart, nullptr, dlg::kStart, false},
    {DS::kTitle, in::close_title, dlg::kTitle, true},
    {DS::kAnalysisOptions, in::close_options, dlg::kAnalysisOptions, true},
    {DS::kTreePileLoad, in::close_tree_pile, dlg::kPilePanel, true},
    {DS::kPileLength, in::close_pile_length, dlg::kPileLength, true},
    {DS::kAdvancedBendingStiffness, in::close_advanced_stiffness, dlg::kAdvancedBendingStiffness, true},
    {DS::kPileTopConnection, in::close_top_connection, dlg::kPileTopConnection, true},
    {DS::kSectionInput, in::close_section_input, dlg::kSectionInput, true},
    {DS::kBendingStiffnessInput, in::close_stiffness_input, dlg::kBendingStiffnessInput, true},
    {DS::kSoilLayer, in::close_soil_layer, dlg::kSoilLayer, true},
    {DS::kTzOutputUnused, nullptr, dlg::kTzCurves, false},
    {DS::kSoilSummary, nullptr, dlg::kSoilSummary, false},
    {DS::kPileHeadLoad, in::close_head_load, dlg::kTreeFrame, true},
    {DS::kCyclicLoad, in::close_cyclic, dlg::kTreeFrame, true},
    {DS::kDistributedLoadOption, in::close_distributed_option, dlg::kTreeFrame, true},
    {DS::kGroupEffectOption, in::close_group_option, dlg::kTreeFrame, true},
    {DS::kDistributedLoadTable, in::close_distributed_table, dlg::kDistributedLoadTable, true},
    {DS::kPMultiplierTable, in::close_p_multipliers, dlg::kPMultiplierTable, true},
    {DS::kAnalyze, nullptr, dlg::kAnalyze, false},
    {DS::kCapacityResults, nullptr, dlg::kCapacityResults, false},
    {DS::kCapacityResultsSecond, rs::close_capacity_second, dlg::kCapacityResultsSecond, false},
    {DS::kTzCurves, nullptr, dlg::kTzCurves, false},
    {DS::kQwCurve, nullptr, dlg::kQwCurve, false},
    {DS::kLoadSettlement, nullptr, dlg::kLoadSettlement, false},
    {DS::kLoadTransferPlot, nullptr, dlg::kLoadTransfer, false},
    {DS::kAbout, nullptr, dlg::kAbout, false},
    {DS::kSocketTool, nullptr, dlg::kSocketTool, false},
    {DS::kDisplayOptions, nullptr, dlg::kDisplayOptions, false},
};

// ---------------------------------------------------------------------------------------------------------
// Repaints by picture field: handler, and whether a resize repaints too.

void repaint_profile_size_model(gui::Services& services) {
  Shell& s = shell_of(services);
  // The profile bitmap is rebuilt on the size-model dialog's picture field before the plain
  // profile is drawn into it. Its repaint row also runs this on resize.
  s.services.profile.recreate_bitmap(dlg::kProfileSizeModel, fld::kProfilePicture,
                                     s.state.plot_bitmaps.profile_bitmap);
  draw_profile_plain(s);
}

// Rows with on_resize true, the profile picture and the capacity chart, repaint on both expose and
// resize. The others repaint on expose only.
constexpr RepaintRow kRepaints[] = {
    {fld::kProfilePicture, repaint_profile_size_model, true},
    {fld::kPileLengthSketch, in::repaint_pile_length_sketch, false},
    {fld::kHeadLoadSketch, in::repaint_head_load_sketch, false},
    {fld::kDistributedLoadDiagram, in::repaint_distributed_load_diagram, false},
    {fld::kCapacityPicture, rs::repaint_capacity_chart, true},
    {fld::kTzPicture, rs::repaint_tz_plot, false},
};

// ---------------------------------------------------------------------------------------------------------
// Other events

void on_close_box(Shell& s) {
  // The close box is matched by the recorded DialogState, not by the window. A state with no row
  // does nothing.
  const CloseBoxRow* row = find_close_box(s.state.dialog_state);
  if (row == nullptr) return;
  // A row with a handler leaves hiding to that handler; a row without one only hides its dialog.
  if (row->handler != nullptr) {
    row->handler(s);
  } else {
    kit::dialog_hide(row->dialog);
  }
  // Only the input dialogs' rows set runs_change_test, so the change test runs after they close
  // and not after viewers close.
  if (row->runs_change_test) run_change_test(s);
}

void on_push_button(Shell& s, const model::EventMessage& m) {
  // The input tree is checked first, so its close box (value 2) never reaches the DialogState
  // close rows. All its other button events go to the tree selection handler.
  if (m.window_id == dlg::kInputTree) {
    // The tree's close box hides the tree only; its other events are the tree's own.
    if (m.value1 == fld::kCloseBox) kit::dialog_hide(dlg::kInputTree);
    else input::handle_tree_selection(s, m);
    return;
  }
  if (m.value1 == fld::kCloseBox) {
    on_close_box(s);
    return;
  }
  // Buttons with no row are ignored. The row's argument lets one handler serve several buttons:
  // select all passes 1 and clear all passes 0.
  if (const ButtonRow* row = find_button(m.value1)) row->handler(s, row->arg);
}

int layer_under_pointer(Shell& s, const model::EventMessage& m) {
  const int layer = s.services.profile.find_layer_at_point(s.project, m.graphics_x, m.graphics_y);
  // Any hit outside 1..layer_count becomes 0. For example, with 5 layers a reported 7 gives 0,
  // meaning no layer.
  return layer >= 1 && layer <= s.project.layers.layer_count ? layer : 0;
}

void on_mouse_press(Shell& s, const model::EventMessage& m) {
  // Presses anywhere but the profile pane, or with no current project, are ignored.
  if (m.window_id != kProfilePane || !project_is_current(s)) return;
  // The click marks its layer and follows the redraw rule: curves only while results are valid.
  redraw_profile_marking(s, layer_under_pointer(s, m));
}

void on_double_click(Shell& s, const model::EventMessage& m) {
  if (m.window_id != kProfilePane || !project_is_current(s)) return;
  const int layer = layer_under_pointer(s, m);
  // Double-clicking empty space (layer 0) opens no page.
  if (layer != 0) input::open_layer_page_at(s, layer);
}

void on_repaint(Shell& s, const model::EventMessage& m, bool resize) {
  // The picture field in value4 is looked up before the window. A matching row returns even when a
  // resize skips it, so the profile-pane path below is not reached for it.
  if (const RepaintRow* row = find_repaint(m.value4)) {
    if (!resize || row->on_resize) row->handler(s);
    return;
  }
  if (m.window_id == kProfilePane && project_is_current(s)) {
    // The pane keeps its picture; a surface shown undrawn or resized is drawn again by the redraw rule,
    // so valid curves survive.
    redraw_profile(s);
    input::draw_section_sketch(s);
  }
}

void on_close_request(Shell& s, const model::EventMessage& m) {
  if (m.window_id == kMainWindow) {
    // Closing the main window goes through the same exit command as File > Exit.
    exit_command(s);
  } else if (m.window_id != kPilePane && m.window_id != kProfilePane && m.window_id > 0) {
    // Grid and editor windows close; the two panes of the workspace cannot be closed.
    kit::close_window(m.window_id);
  }
}

// Searches a fixed array by the member chosen through a pointer-to-member. N is deduced from the
// array, so every table uses the same search.
template <typename Row, std::size_t N>
const Row* find_row(const Row (&rows)[N], int key, int Row::*member) {
  for (const Row& row : rows) {
    if (row.*member == key) return &row;
  }
  return nullptr;
}

}  // namespace

// These spans view the constant tables, which have static storage, so they never dangle.
std::span<const CommandRow> command_table() { return kCommands; }
std::span<const ButtonRow> button_table() { return kButtons; }
std::span<const CloseBoxRow> close_box_table() { return kCloseBoxes; }
std::span<const RepaintRow> repaint_table() { return kRepaints; }

const CommandRow* find_command(int id) {
  // Zero is excluded because rows without a twin store 0 in twin. Looking up 0 would otherwise
  // return the first such row, the Recent Files submenu.
  if (id == 0) return nullptr;
  // The menu id is searched first, then the twin, so a toolbar id such as kTbSave reaches the same
  // row as kSave.
  if (const CommandRow* row = find_row(kCommands, id, &CommandRow::id)) return row;
  return find_row(kCommands, id, &CommandRow::twin);
}

const ButtonRow* find_button(int id) { return find_row(kButtons, id, &ButtonRow::id); }
const CloseBoxRow* find_close_box(int dialog_state) {
  return find_row(kCloseBoxes, dialog_state, &CloseBoxRow::dialog_state);
}
const RepaintRow* find_repaint(int field) { return find_row(kRepaints, field, &RepaintRow::field); }

void dispatch_event(Shell& shell, const kit::Event& event) {
  // The message is stored before dispatch so handlers can read the current event from the shell
  // state.
  shell.state.event_message = event.message;
  const model::EventMessage& m = event.message;
  switch (event.type) {
    case kit::kCommand:
      // Identifiers outside 40001..40126 are dropped before any table lookup.
      if (m.value1 < cmd::kFirstCommand || m.value1 > cmd::kLastCommand) return;
      // The row's argument goes to the handler: for example, 40053 calls on_capacity with 2.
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
      // This handler takes the message before the shell, unlike the others.
      input::handle_field_change(m, shell);
      return;
    case kit::kTabChanged:
      // value2 carries the tab that was selected.
      input::on_tab_changed(shell, m.value2);
      return;
    case kit::kDoubleClick:
      on_double_click(shell, m);
      return;
    default:
      return;  // other event types are read and ignored
  }
}

}  // namespace borvane::app
