#pragma once

// The handlers of the result views: the Display commands that open them, their buttons (results
// table, copy, print, T-Z grid selection), the close boxes that need more than a hide, and the
// repaints of their pictures. The dispatcher (app/dispatch_tables.cpp) lists them in its rows; each
// reaches the program through gui::Services.

#include "gui/services.h"

namespace borvane::results {

// Widths in dialog units of the result dialogs whose table the "Results Table" button shows and hides:
// with the table wide enough for its captions and numbers, and without it.
inline constexpr int kCapacityDialogWithTable = 715;
inline constexpr int kCapacityDialogWithoutTable = 503;
inline constexpr int kSettlementDialogWithTable = 546;
inline constexpr int kSettlementDialogWithoutTable = 279;

// Commands (arg unused unless said).
void on_pile_summary(gui::Services& s, int arg);
void on_layer_summary(gui::Services& s, int arg);
void on_tz_curves(gui::Services& s, int arg);
void on_qw_curve(gui::Services& s, int arg);
// Dialog 140 with the chart of CapacityQuantity `quantity` (1..13) and its table.
void on_capacity(gui::Services& s, int quantity);
void on_result_summary(gui::Services& s, int arg);
void on_load_settlement(gui::Services& s, int arg);
void on_load_distribution(gui::Services& s, int arg);

// Push buttons.
void on_results_table(gui::Services& s, int dialog);  // the "Results Table" toggle of dialog 140 or 144
void on_tz_update(gui::Services& s, int arg);
void on_tz_table(gui::Services& s, int arg);
void on_qw_table(gui::Services& s, int arg);
void on_tz_select_all(gui::Services& s, int on);  // 1 select all, 0 unselect all
// Copy and print of a result picture; index into the picture list (0 capacity, 1 settlement, 2 T-Z,
// 3 load transfer, 4 Q-W).
void on_copy_picture(gui::Services& s, int index);
void on_print_picture(gui::Services& s, int index);

// Close box of the capacity dialog's second view.
void close_capacity_second(gui::Services& s);

// A quantity radio of dialog 140: a new chart bitmap of the picture's size (the previous one destroyed)
// with the chart of CapacityQuantity `quantity`, the results grid for it, and the bitmap into the picture.
void replot_capacity_quantity(gui::Services& s, int quantity);

// Repaints of the capacity chart and the T-Z plot.
void repaint_capacity_chart(gui::Services& s);
void repaint_tz_plot(gui::Services& s);

}  // namespace borvane::results
