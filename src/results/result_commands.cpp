/*
 * Handles the result dialogs, each handler reaching the program through gui::Services. The Display
 * commands set state.dialog_state, show their dialog and draw its content. The capacity command
 * also selects the quantity radio and recreates, selects and shows its chart bitmap through the
 * profile hooks around the plot and the table fill. The copy and print buttons look up kPictures
 * by index. results_table_toggle is shared by the capacity and settlement dialogs and is reset to
 * 0 when either opens, so the next press of the table button widens the dialog.
 */
#include "results/result_commands.h"

#include <algorithm>

#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/limits.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
namespace DS = model::DialogState;

// Copy and print buttons of the result dialogs: dialog, picture field, print job title.
struct PictureButton {
  int dialog;
  int field;
  const char* job_title;
  // Whether the short copying notice appears before the copy; the Q-W picture is the only entry
  // without it.
  bool shows_copying;
};
constexpr PictureButton kPictures[] = {
    {dlg::kCapacityResults, fld::kCapacityPicture, "Borvane Analysis Results", true},
    {dlg::kLoadSettlement, fld::kSettlementPicture, "Pile Settlement Curve Plot", true},
    {dlg::kTzCurves, fld::kTzPicture, "P-Y Curve Plot", true},
    {dlg::kLoadTransfer, fld::kTransferPicture, "Axial Load Transfer Plot", true},
    {dlg::kQwCurve, fld::kQwPicture, "Q-W Curve Plot", false},
};

const PictureButton* picture(int index) {
  // An index outside the table yields nullptr, and the copy and print handlers then do nothing.
  if (index < 0 || index >= static_cast<int>(std::size(kPictures))) return nullptr;
  return &kPictures[index];
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Commands

void on_pile_summary(gui::Services& s, int) { show_pile_input_summary(s.project); }
void on_layer_summary(gui::Services& s, int) { show_layer_input_summary(s.project); }

void on_tz_curves(gui::Services& s, int) {
  s.state.dialog_state = DS::kTzCurves;
  gui::show_dialog(dlg::kTzCurves);
  show_tz_curves_output(s.project, *s.results, s.state.plot_bitmaps);
}

void on_qw_curve(gui::Services& s, int) {
  s.state.dialog_state = DS::kQwCurve;
  gui::show_dialog(dlg::kQwCurve);
  show_toe_qw_curve(s.project, *s.results, s.state.plot_bitmaps);
}

void on_capacity(gui::Services& s, int q) {
  // q must be 1 up to the number of quantity radios; otherwise nothing changes, not even
  // dialog_state.
  if (q < 1 || q > static_cast<int>(fld::kCapacityQuantityRadio.size())) return;
  constexpr int kDialog = dlg::kCapacityResults;
  constexpr int kPicture = fld::kCapacityPicture;
  const auto& hooks = s.profile_hooks();
  auto& bitmap = s.state.plot_bitmaps.capacity_plot_bitmap;
  s.state.dialog_state = DS::kCapacityResults;
  kit::dialog_load(kDialog);
  kit::select_radio(kDialog, fld::kCapacityQuantityRadio[static_cast<std::size_t>(q - 1)]);
  // The bitmap is recreated and selected before plot_capacity_vs_length, so the chart is drawn
  // into it. It is shown only after the table is filled.
  hooks.recreate_bitmap(kDialog, kPicture, bitmap);
  hooks.select_bitmap(bitmap);
  plot_capacity_vs_length(s.project, *s.results, q);
  // The dialog opens narrow, with the "Display" caption and toggle 0, so these three agree and the
  // first press of the table button widens it.
  kit::set_dialog_width_du(kDialog, kCapacityDialogWithoutTable);
  kit::put_string(kDialog, fld::kCapacityTableToggle, "&Display Results >>");
  s.results_table_toggle = 0;
  fill_results_table(s.project, *s.results, q);
  hooks.show_bitmap(bitmap, kDialog, kPicture);
  kit::dialog_show(kDialog, kit::ShowMode::semi_modeless);
}

void replot_capacity_quantity(gui::Services& s, int quantity) {
  constexpr int kDialog = dlg::kCapacityResults;
  constexpr int kPicture = fld::kCapacityPicture;
  auto& bitmap = s.state.plot_bitmaps.capacity_plot_bitmap;
  kit::destroy_bitmap(bitmap);  // the kit ignores a handle it does not know (-1: none yet)
  // Set to -1 right after the destroy, so that a failed creation below leaves no stale handle.
  bitmap = -1;
  const kit::Target picture = kit::Target::field(kDialog, kPicture);
  kit::select_target(picture);
  const kit::Size size = kit::target_size(picture);
  const int made = kit::create_bitmap(size.width, size.height);
  // A handle of 0 or less means creation failed: nothing is plotted, and bitmap stays -1.
  if (made <= 0) return;
  bitmap = made;
  kit::select_target(kit::Target::bitmap(bitmap));
  plot_capacity_vs_length(s.project, *s.results, quantity);
  fill_results_table(s.project, *s.results, quantity);
  // The picture field is reselected as the target before the finished bitmap is put into it.
  kit::select_target(picture);
  kit::put_bitmap(kDialog, kPicture, bitmap);
}

void on_result_summary(gui::Services& s, int) { show_capacity_summary_table(s.project, *s.results); }

void on_load_settlement(gui::Services& s, int) {
  s.state.dialog_state = DS::kLoadSettlement;
  gui::show_dialog(dlg::kLoadSettlement);
  show_load_settlement_curve(s.project, *s.results);
  // Reset without touching the width, so the next press of the table button switches to the table.
  s.results_table_toggle = 0;
}

void on_load_distribution(gui::Services& s, int) {
  s.state.dialog_state = DS::kLoadTransferPlot;
  gui::show_dialog(dlg::kLoadTransfer);
  plot_axial_load_transfer(s.project, *s.results);
}

// ---------------------------------------------------------------------------------------------------------
// Push buttons

void on_results_table(gui::Services& s, int dialog) {
  const bool capacity = dialog == dlg::kCapacityResults;
  const int button = capacity ? fld::kCapacityTableToggle : fld::kSettlementTableToggle;
  // The toggle flips between 0 and 1; any non-zero value counts as shown and becomes 0.
  s.results_table_toggle = s.results_table_toggle == 0 ? 1 : 0;
  if (s.results_table_toggle == 1) {
    kit::set_dialog_width_du(dialog, capacity ? kCapacityDialogWithTable : kSettlementDialogWithTable);
    kit::put_string(dialog, button, "&Hide Results <<");
  } else {
    kit::set_dialog_width_du(dialog, capacity ? kCapacityDialogWithoutTable : kSettlementDialogWithoutTable);
    kit::put_string(dialog, button, "&Display Results >>");
  }
}

void on_tz_update(gui::Services& s, int) { update_tz_plot(s.project, *s.results, s.state.plot_bitmaps); }
void on_tz_table(gui::Services& s, int) { show_tz_results_table(s.project, *s.results, s.state.plot_bitmaps); }
void on_qw_table(gui::Services& s, int) { show_qw_results_table(s.project, *s.results); }

// Check-box column 1 of the T-Z node grid, rows 1..N+1.
void on_tz_select_all(gui::Services& s, int on) {
  // The node count from the element count is clamped to 0..kMaxNodes, so the loop never addresses
  // more grid rows than that.
  const int nodes =
      std::clamp(model::node_count(s.project.options.element_count), 0, model::kMaxNodes);
  const auto grid = kit::GridRef::field(dlg::kTzCurves, fld::kTzGrid);
  // Any non-zero `on` checks the box, and 0 clears it.
  for (int row = 1; row <= nodes; ++row) kit::grid_put_check(grid, 1, row, on != 0);
}

void on_copy_picture(gui::Services& s, int index) {
  const PictureButton* p = picture(index);
  if (p == nullptr) return;
  if (p->shows_copying) {
    kit::dialog_load(dlg::kCopying);
    kit::dialog_show(dlg::kCopying, kit::ShowMode::semi_modeless);
    // The notice stays up for 30 hundredths of a second and is hidden before the copy starts.
    kit::wait_hundredths(30);
    kit::dialog_hide(dlg::kCopying);
  }
  s.profile_hooks().copy_picture(p->dialog, p->field);
}

void on_print_picture(gui::Services& s, int index) {
  const PictureButton* p = picture(index);
  if (p == nullptr) return;
  // The picture is printed only when the print options dialog returns true.
  if (!kit::ask_print_options()) return;
  s.profile_hooks().print_picture(p->dialog, p->field, p->job_title);
}

// ---------------------------------------------------------------------------------------------------------
// Close box and repaints

void close_capacity_second(gui::Services& s) {
  s.state.dialog_state = DS::kCapacityResults;
  kit::dialog_hide(dlg::kCapacityResultsSecond);
  // The capacity chart bitmap is destroyed through the profile hooks after the second view is
  // hidden.
  s.profile_hooks().destroy_bitmap(s.state.plot_bitmaps.capacity_plot_bitmap);
}

void repaint_capacity_chart(gui::Services& s) {
  const int position = kit::get_radio(dlg::kCapacityResults, fld::kCapacityQuantity);
  // A position below 1 means no quantity radio is selected, and nothing is drawn.
  if (position < 1) return;
  // Into the field's own image: whatever target was drawn last (the profile pane, say) stays untouched.
  kit::select_target(kit::Target::field(dlg::kCapacityResults, fld::kCapacityPicture));
  plot_capacity_vs_length(s.project, *s.results, position);
}

void repaint_tz_plot(gui::Services& s) { update_tz_plot(s.project, *s.results, s.state.plot_bitmaps); }

}  // namespace borvane::results
