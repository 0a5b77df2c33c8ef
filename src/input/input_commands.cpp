/*
 * Handles the input dialogs. The Define commands set state.dialog_state, show their dialog and
 * fill its page from the project. OK and Apply read the page with StoreMode::refuse and return
 * early on a refusal, leaving the dialog open with the focus on the bad field. Only after a
 * successful read do they draw the profile plain and run the change test. Close boxes read with
 * StoreMode::keep and ignore the result, since closing cannot be refused. The layer-list buttons
 * first store the current page with keep, so edits typed there are not lost when the list changes.
 */
#include "input/input_commands.h"

#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "input/lateral_tables.h"
#include "input/layer_list_editing.h"
#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/pile_page.h"
#include "input/title_options_pages.h"
#include "input/tree_pages.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/limits.h"

namespace borvane::input {
namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
namespace DS = model::DialogState;

void show_layer_dialog(gui::Services& s) {
  s.state.dialog_state = DS::kSoilLayer;
  gui::show_dialog(dlg::kSoilLayer);
  // The layer dialog always opens on the Basic tab, whatever tab was shown last.
  kit::select_tab(dlg::kSoilLayer, fld::kLayerTabs, fld::kBasicTab);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Commands

void on_project_title(gui::Services& s, int) {
  gui::show_dialog(dlg::kTitle);
  s.state.dialog_state = DS::kTitle;
  fill_title_page(s.project, s.state);
}

void on_analysis_setting(gui::Services& s, int) {
  s.state.dialog_state = DS::kAnalysisOptions;
  gui::show_dialog(dlg::kAnalysisOptions);
  fill_analysis_options_page(s.project);
}

void on_rock_layer_input(gui::Services& s, int) {
  show_layer_dialog(s);
  fill_layer_page(s.project, s.state);
}

void on_display_setting(gui::Services& s, int) {
  s.state.dialog_state = DS::kDisplayOptions;
  show_display_options(s.state.display_flags);
}

// ---------------------------------------------------------------------------------------------------------
// Push buttons

void on_title_ok(gui::Services& s, int) {
  read_title_page(s.project);
  // The title page read returns no verdict, so OK always hides the dialog.
  kit::dialog_hide(dlg::kTitle);
}

void on_title_apply(gui::Services& s, int) {
  read_title_page(s.project);
  fill_title_page(s.project, s.state);
}

void on_options_ok(gui::Services& s, int) {
  if (!read_analysis_options_page(s.project, StoreMode::refuse)) return;
  kit::dialog_hide(dlg::kAnalysisOptions);
  // The profile is drawn plain before run_change_test and redrawn after it, the same order the
  // layer and panel buttons use.
  s.draw_profile_plain();
  s.run_change_test();
  s.redraw_profile();
}

void on_options_apply(gui::Services& s, int) {
  if (!read_analysis_options_page(s.project, StoreMode::refuse)) return;
  s.draw_profile_plain();
  // Apply fills the page again, so it shows the model's values as they were stored.
  fill_analysis_options_page(s.project);
  s.run_change_test();
  s.redraw_profile();
}

void on_layer_apply(gui::Services& s, int) {
  if (!read_layer_page(s.project, s.state, layer_to_store(s.state), StoreMode::refuse)) return;
  s.draw_profile_plain();
  fill_layer_page(s.project, s.state);
  s.run_change_test();
  s.redraw_profile();
}

void on_layer_ok(gui::Services& s, int) {
  if (!read_layer_page(s.project, s.state, layer_to_store(s.state), StoreMode::refuse)) return;
  kit::dialog_hide(dlg::kSoilLayer);
  s.draw_profile_plain();
  const int code = s.run_change_test();
  // The change test's return code is logged under "CID".
  kit::log_integer("CID", code);
  s.redraw_profile();
}

void on_layer_add(gui::Services& s, int) {
  auto& layers = s.project.layers;
  // The table holds 50 layers; a press beyond (the button is greyed there) does nothing.
  if (layers.layer_count >= model::kMaxLayers || layers.layer_count < 0) return;
  (void)read_layer_page(s.project, s.state, layer_to_store(s.state), StoreMode::keep);
  // The count is raised before init_appended_layer so that the new layer gets the next number. If
  // initialisation fails, the count is taken back, so it never includes a layer that was not set
  // up. For example, count 3 becomes 4, layer 4 is initialised, and on failure the count returns
  // to 3. The keep read above has already stored the page into the layer being left.
  layers.layer_count += 1;
  if (!init_appended_layer(s.project, s.state, layers.layer_count)) {
    layers.layer_count -= 1;
    return;
  }
  // The list refresh, the page and the button states all use the new count, so the new layer is
  // the one shown.
  refresh_layer_list_after_add(s.project, s.state, layers.layer_count);
  show_layer_on_page(s.project, s.state, layers.layer_count);
  set_layer_button_states(layers.layer_count);
}

void on_layer_insert(gui::Services& s, int) {
  // A full table does nothing. Unlike Add, this check does not test for a negative count.
  if (s.project.layers.layer_count >= model::kMaxLayers) return;
  const int at = layer_to_store(s.state);
  // The edits on the page belong to the layer that moves down, not to the new one.
  (void)read_layer_page(s.project, s.state, at, StoreMode::keep);
  // If the insert fails, the page's edits have already been stored into the current layer by the
  // keep read.
  if (!insert_layer(s.project, at)) return;
  refresh_layer_list_after_insert(s.project, s.state, at);
  show_layer_on_page(s.project, s.state, at);
  set_layer_button_states(s.project.layers.layer_count);
}

void on_layer_delete(gui::Services& s, int) {
  const int at = layer_to_store(s.state);
  if (!delete_layer(s.project, at)) return;  // the last layer stays
  refresh_layer_list_after_delete(s.project, s.state, at);
  const int count = s.project.layers.layer_count;
  // The shown index is clamped to the new count. With 5 layers, deleting layer 5 shows layer 4;
  // deleting layer 2 shows index 2, which now holds the layer that moved up.
  show_layer_on_page(s.project, s.state, at > count ? count : at);
  set_layer_button_states(count);
}

void on_layer_colour(gui::Services& s, int) { choose_layer_colour(s.project, layer_to_store(s.state)); }

bool apply_pile_panel(gui::Services& s) {
  // Two reads run in sequence. If the section dimensions are refused, the pile page fields have
  // already been stored by the first read.
  if (!read_pile_page(s.project, StoreMode::refuse)) return false;
  if (!read_pile_section_dimensions(s.project, StoreMode::refuse)) return false;
  s.draw_profile_plain();
  fill_pile_page(s.project);
  setup_section_page(s.project);
  s.run_change_test();
  s.redraw_profile();
  return true;
}

bool apply_pending_pile_panel(gui::Services& s) {
  // The check short-circuits: with no unapplied edits this returns true without reading anything.
  return !pile_page_has_unapplied_edits(s.project) || apply_pile_panel(s);
}

// The result is dropped because a refusal has already shown its message and moved the focus.
void on_panel_apply(gui::Services& s, int) { (void)apply_pile_panel(s); }

void on_display_ok(gui::Services& s, int) {
  kit::dialog_hide(dlg::kDisplayOptions);
  read_display_options(s.state.display_flags);
  s.redraw_profile();
}

void on_display_all(gui::Services&, int on) {
  // Every id in fld::kDisplayChecks is set alike; any nonzero argument checks them all.
  for (int id : fld::kDisplayChecks) kit::put_check(dlg::kDisplayOptions, id, on != 0);
}

void on_head_load_ok(gui::Services& s, int) {
  if (!read_pile_head_load_page(s.project, StoreMode::refuse, false)) return;
  kit::dialog_hide(dlg::kTreeFrame);
  s.draw_profile_plain();
  s.run_change_test();
}

void on_head_load_apply(gui::Services& s, int) {
  if (!read_pile_head_load_page(s.project, StoreMode::refuse, false)) return;
  s.draw_profile_plain();
  // Only the head-load field is written back, showing the value as stored.
  kit::put_double(dlg::kPileHeadLoad, fld::kHeadLoad, s.project.pile.head_load);
  s.run_change_test();
}

void on_pile_length_ok(gui::Services& s, int) {
  if (!read_pile_length_page(s.project, StoreMode::refuse)) return;
  kit::dialog_hide(dlg::kPileLength);
  s.draw_profile_plain();
  s.run_change_test();
}

void on_pile_length_apply(gui::Services& s, int) {
  if (!read_pile_length_page(s.project, StoreMode::refuse)) return;
  s.draw_profile_plain();
  // Apply writes back both the length and the top level as the model now holds them.
  kit::put_double(dlg::kPileLength, fld::kPileLengthValue, s.project.pile.length);
  kit::put_double(dlg::kPileLength, fld::kPileTopLevel, s.project.pile.top_level);
  s.run_change_test();
}

namespace {

// The distributed-load table as typed into the model by the reading rule (a refused cell stops the
// button there). A table without rows (no usable element count) has nothing to store.
bool store_typed_distributed_table(gui::Services& s) {
  // A table with no rows returns false, so Apply, Add and Delete do nothing and skip the change
  // test.
  if (kit::grid_rows(kit::GridRef::field(dlg::kDistributedLoadTable, fld::kDistributedLoadGrid)) == 0) return false;
  return read_distributed_load_table(s.project, StoreMode::refuse);
}

}  // namespace

void on_distributed_apply(gui::Services& s, int) {
  if (!store_typed_distributed_table(s)) return;
  fill_distributed_load_table(s.project);  // sorted by node, each value as stored
  s.run_change_test();
}

void on_distributed_add(gui::Services& s, int) {
  if (!store_typed_distributed_table(s)) return;
  fill_distributed_load_table(s.project);
  // The table is filled again before the row is added, so the new row follows the rows already
  // sorted by node.
  add_distributed_load_row(s.project);
  s.run_change_test();
}

void on_distributed_delete(gui::Services& s, int) {
  // Stored first, so that what was typed in the other rows stays; the cursor moved with its row.
  if (!store_typed_distributed_table(s)) return;
  // The cursor's row is removed from what has just been stored, so the values typed in the other
  // rows remain.
  delete_distributed_load_row(s.project);
  s.run_change_test();
}

void on_segment_add(gui::Services& s, int) {
  // The segment shown is stored first: the new one takes what was typed for it.
  if (!read_stiffness_segments_page(s.project, StoreMode::refuse)) return;
  add_stiffness_segment(s.project);
  s.run_change_test();
}

void on_segment_delete(gui::Services& s, int) {
  // The list's selection is passed on as the segment to delete.
  delete_stiffness_segment(s.project, kit::get_list(dlg::kBendingStiffnessInput, fld::kSegmentList));
  s.run_change_test();
}

// ---------------------------------------------------------------------------------------------------------
// Close boxes

void close_title(gui::Services& s) {
  // The title read has no refusal, so closing always keeps what was typed.
  read_title_page(s.project);
  kit::dialog_hide(dlg::kTitle);
}

void close_options(gui::Services& s) {
  (void)read_analysis_options_page(s.project, StoreMode::keep);
  kit::dialog_hide(dlg::kAnalysisOptions);
  s.draw_profile_plain();
}

void close_tree_pile(gui::Services& s) {
  kit::dialog_hide(dlg::kPilePanel);
  (void)read_pile_page(s.project, StoreMode::keep);
  s.draw_profile_plain();
}

void close_pile_length(gui::Services& s) {
  kit::dialog_hide(dlg::kPileLength);
  (void)read_pile_length_page(s.project, StoreMode::keep);
  s.draw_profile_plain();
}

void close_advanced_stiffness(gui::Services& s) {
  kit::dialog_hide(dlg::kAdvancedBendingStiffness);
  // This value is read straight from the radio group, without a FieldReader. A linear radio value
  // of 1 stores 0 (linear), and any other value stores 1 (nonlinear).
  s.project.lateral.stiffness_nonlinear =
      kit::get_radio(dlg::kAdvancedBendingStiffness, fld::kStiffnessLinear) == 1 ? 0 : 1;
  s.draw_profile_plain();
}

void close_top_connection(gui::Services& s) {
  kit::dialog_hide(dlg::kPileTopConnection);
  (void)read_top_connection_page(s.project, StoreMode::keep);
  s.draw_profile_plain();
}

void close_section_input(gui::Services& s) {
  // This sub-dialog returns the state to its parent, the tree pile-load state. The stiffness,
  // distributed-table and p-multiplier close boxes below do the same with their own parents.
  s.state.dialog_state = DS::kTreePileLoad;
  kit::dialog_hide(dlg::kSectionInput);
  s.draw_profile_plain();
  (void)read_pile_section_dimensions(s.project, StoreMode::keep);
}

void close_stiffness_input(gui::Services& s) {
  s.state.dialog_state = DS::kAdvancedBendingStiffness;
  kit::dialog_hide(dlg::kBendingStiffnessInput);
  (void)read_stiffness_segments_page(s.project, StoreMode::keep);
  s.draw_profile_plain();
}

void close_soil_layer(gui::Services& s) {
  (void)read_layer_page(s.project, s.state, layer_to_store(s.state), StoreMode::keep);
  kit::dialog_hide(dlg::kSoilLayer);
  s.draw_profile_plain();
}

void close_head_load(gui::Services& s) {
  (void)read_pile_head_load_page(s.project, StoreMode::keep, true);
  kit::dialog_hide(dlg::kTreeFrame);
  s.draw_profile_plain();
}

void close_cyclic(gui::Services& s) {
  (void)read_cyclic_load_page(s.project, StoreMode::keep);
  kit::dialog_hide(dlg::kTreeFrame);
  s.draw_profile_plain();
}

void close_distributed_option(gui::Services& s) {
  (void)read_distributed_load_page(s.project, StoreMode::keep);
  // This close box, and close_group_option after it, leaves the profile as it is; it does not draw
  // it plain.
  kit::dialog_hide(dlg::kTreeFrame);
}

void close_group_option(gui::Services& s) {
  kit::dialog_hide(dlg::kTreeFrame);
  (void)read_group_effect_page(s.project, StoreMode::keep);
}

void close_distributed_table(gui::Services& s) {
  s.state.dialog_state = DS::kDistributedLoadOption;
  kit::dialog_hide(dlg::kDistributedLoadTable);
  (void)read_distributed_load_page(s.project, StoreMode::keep);
}

void close_p_multipliers(gui::Services& s) {
  s.state.dialog_state = DS::kGroupEffectOption;
  kit::dialog_hide(dlg::kPMultiplierTable);
  (void)read_group_effect_page(s.project, StoreMode::keep);
}

// ---------------------------------------------------------------------------------------------------------
// Other events

void open_layer_page_at(gui::Services& s, int layer) {
  show_layer_dialog(s);
  // current_layer is set after show_layer_dialog but before the fill, so the page shows the layer
  // that was double-clicked.
  s.state.current_layer = layer;
  fill_layer_page(s.project, s.state);
}

void on_tab_changed(gui::Services& s, int page) {
  if (page == fld::kAdvancedTab || page == fld::kBasicTab) {
    // The Advanced tab lays out its method panel before the layer's fields are stored.
    if (page == fld::kAdvancedTab) fill_method_panel(s.project, s.state);
    const int layer = selected_layer();
    // A selected layer of 0 means none is chosen. The user is told, and nothing is stored.
    if (layer == 0) {
      kit::message_box("Soil layer number shall be supplied", "Soil Layer Number Missing", kit::Buttons::ok,
                       kit::Icon::information);
      return;
    }
    // The model code is taken only for a layer within the count; otherwise it defaults to 0.
    const std::int32_t code_before =
        layer <= s.project.layers.layer_count ? s.project.layers.model_code[static_cast<std::size_t>(layer - 1)] : 0;
    // When the keep store changes the layer's model code, the method panel is laid out again. On
    // the Advanced tab it may therefore be filled twice in one call.
    if (read_layer_page(s.project, s.state, layer, StoreMode::keep) &&
        s.project.layers.model_code[static_cast<std::size_t>(layer - 1)] != code_before) {
      // The store gave the layer another model: its panel is laid out afresh.
      fill_method_panel(s.project, s.state);
    }
  } else if (page == fld::kHeadLoadTab) {
    draw_pile_head_load_sketch(s.project);
  }
}

void repaint_pile_length_sketch(gui::Services& s) { draw_pile_length_sketch(s.project, s.state.plot_bitmaps); }
void repaint_head_load_sketch(gui::Services& s) { draw_pile_head_load_sketch(s.project); }
void repaint_distributed_load_diagram(gui::Services& s) { draw_distributed_load_diagram(s.project); }

void draw_section_sketch(const gui::Services& s) {
  // Radio values 1 to 6 pick the shape; any other value draws nothing.
  switch (kit::get_radio(dlg::kPilePanel, fld::kSectionShape)) {
    case 1: draw_circular_section(s.project); break;
    case 2: draw_rectangular_section(s.project); break;
    case 3: draw_octagonal_section(s.project); break;
    case 4: draw_h_section(s.project); break;
    case 5: draw_pipe_section(s.project); break;
    case 6: draw_general_section(s.project); break;
    default: break;
  }
}

}  // namespace borvane::input
