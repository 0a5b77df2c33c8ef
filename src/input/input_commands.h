#pragma once

// The handlers of the input dialogs: the Define commands that open them, their OK, Apply and editing
// buttons, their close boxes, the layer dialog's tabs, and the repaints of their sketches. The
// dispatcher (app/dispatch_tables.cpp) lists them in its rows; each reaches the program through
// gui::Services.

#include "gui/services.h"

namespace borvane::input {

// Commands (arg unused).
void on_project_title(gui::Services& s, int arg);
void on_analysis_setting(gui::Services& s, int arg);
void on_rock_layer_input(gui::Services& s, int arg);
void on_display_setting(gui::Services& s, int arg);

// Push buttons (arg unused unless said).
void on_title_ok(gui::Services& s, int arg);
void on_title_apply(gui::Services& s, int arg);
void on_options_ok(gui::Services& s, int arg);
void on_options_apply(gui::Services& s, int arg);
void on_layer_apply(gui::Services& s, int arg);
void on_layer_ok(gui::Services& s, int arg);
void on_layer_add(gui::Services& s, int arg);
void on_layer_insert(gui::Services& s, int arg);
void on_layer_delete(gui::Services& s, int arg);
void on_layer_colour(gui::Services& s, int arg);
void on_panel_apply(gui::Services& s, int arg);
void on_display_ok(gui::Services& s, int arg);
void on_display_all(gui::Services& s, int on);  // arg 1 Select All, 0 Clear All
void on_head_load_ok(gui::Services& s, int arg);
void on_head_load_apply(gui::Services& s, int arg);
void on_pile_length_ok(gui::Services& s, int arg);
void on_pile_length_apply(gui::Services& s, int arg);
// The distributed-load table (dialog 131): Apply stores the table as typed and shows it again, sorted by
// node; Add and Delete store it too, then add a row after the last or remove the cursor's row. A refused
// cell stops each of them with its message.
void on_distributed_apply(gui::Services& s, int arg);
void on_distributed_add(gui::Services& s, int arg);
void on_distributed_delete(gui::Services& s, int arg);
// The bending-stiffness segments (dialog 137): Add stores the segment shown, then adds one after the last
// (at most ten); Delete removes the segment selected in the list.
void on_segment_add(gui::Services& s, int arg);
void on_segment_delete(gui::Services& s, int arg);

// Apply of the pile-and-load panel: reads the panel into the model by the reading rule, draws the
// profile plain, fills the panel again, runs the change test and redraws the profile. False when a field
// was refused: its message has been shown, the focus is on it and nothing was stored.
[[nodiscard]] bool apply_pile_panel(gui::Services& s);
// Applies the panel as Apply does when it shows an input the model does not hold yet (see
// pile_page_has_unapplied_edits); with nothing to apply it does nothing. False when a field was refused.
[[nodiscard]] bool apply_pending_pile_panel(gui::Services& s);

// Close boxes, by the DialogState they serve.
void close_title(gui::Services& s);
void close_options(gui::Services& s);
void close_tree_pile(gui::Services& s);
void close_pile_length(gui::Services& s);
void close_advanced_stiffness(gui::Services& s);
void close_top_connection(gui::Services& s);
void close_section_input(gui::Services& s);
void close_stiffness_input(gui::Services& s);
void close_soil_layer(gui::Services& s);
void close_head_load(gui::Services& s);
void close_cyclic(gui::Services& s);
void close_distributed_option(gui::Services& s);
void close_group_option(gui::Services& s);
void close_distributed_table(gui::Services& s);
void close_p_multipliers(gui::Services& s);

// The soil-layer dialog opened on `layer` (a double click on its band in the profile).
void open_layer_page_at(gui::Services& s, int layer);
// A tab page of the layer dialog or the pile-and-load panel was selected.
void on_tab_changed(gui::Services& s, int page);

// Repaints of the input sketches, and the panel's cross-section by its shape radio group.
void repaint_pile_length_sketch(gui::Services& s);
void repaint_head_load_sketch(gui::Services& s);
void repaint_distributed_load_diagram(gui::Services& s);
void draw_section_sketch(const gui::Services& s);

}  // namespace borvane::input
