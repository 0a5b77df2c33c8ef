#pragma once

// The result dialogs and tables: T-Z curves (103), Q-W curve (143), load-settlement (144), axial load
// transfer (145) and the result grid windows.

#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// "T-Z Curves Output" (dialog 103, loaded): grid 1065 filled from the model and the stored selection
// (SelectedTzNodes), the chart of the stored selection drawn into tz_plot_bitmap and put into field 1200.
void show_tz_curves_output(const model::Project& project, const model::Results& results,
                           const model::PlotBitmaps& bitmaps);
// Plot/Update and the repaint of field 1200: the ticked rows become the stored selection (none ticked:
// row 1 is ticked and {1} stored), then their chart.
void update_tz_plot(model::Project& project, const model::Results& results, const model::PlotBitmaps& bitmaps);
// Results Table: the selection as update_tz_plot, the "T-Z Curve Results Table" window, then the chart.
void show_tz_results_table(model::Project& project, const model::Results& results,
                           const model::PlotBitmaps& bitmaps);
// "Load Deflection Curve for Pile Base" (dialog 143): radios 1228 and 1232 hidden, the Q-W curve of the
// toe drawn into toe_plot_bitmap and put into field 1221.
void show_toe_qw_curve(const model::Project& project, const model::Results& results,
                       const model::PlotBitmaps& bitmaps);
// "Load Settlement Curve at Pile Head" (dialog 144): narrow with "&Display Results >>", the chart drawn
// straight into field 1181, the title by the settlement method, grid 1369 filled.
void show_load_settlement_curve(const model::Project& project, const model::Results& results);
// Loads dialog 145, runs the model step (null layers drawn store white) and draws the load transfer plot
// straight into picture field 1187 (results/load_transfer_plot.h).
void plot_axial_load_transfer(model::Project& project, const model::Results& results);
// A change of the radios 1227, 1228 or 1232 of dialog 143: the pile-head response chart of the selected
// kind (position 1, 2, anything else 3) from Results::lateral_head, into toe_plot_bitmap and field 1221.
void replot_pile_head_response(const model::Results& results, const model::PlotBitmaps& bitmaps);

// Result grid windows (result_grid_window.h); each call opens a new window with the values of that
// moment. Templates: dialog 142 grid 1201 (row template "Y (mm)" "(F9.2)", "Pu (kN/m)" "(F10.2)") and
// dialog 141 grid 1191 (six controls, 2 "Depth (m)" "(F10.2)").

// "Q-W Curve Results Table": 51 rows of qw_table_columns, "(F6.1)" and "(F8.1)", beside dialog 143.
void show_qw_results_table(const model::Project& project, const model::Results& results);
// "Summary of Analysis Results - Borvane": capacity_summary_row for each node, "(F10.2)", every column
// in grid colour 2 and each row in its node's layer colour with black text; centred on dialog 140.
void show_capacity_summary_table(const model::Project& project, const model::Results& results);
// "Axial Load Settlement Results": head_curve_table_columns, beside dialog 143 (loaded only if it is not,
// so that an open Q-W view keeps its contents). No command reaches it.
void show_head_curve_table(const model::Results& results);
// "Pile Top Load Deflection Curve Results Table": pile_top_response_rows, beside dialog 143. No command
// reaches it.
void show_pile_top_response_table(const model::Results& results);

}  // namespace borvane::results
