#pragma once

// The result dialogs and tables: T-Z curves (103), Q-W curve (143), load-settlement (144), axial load
// transfer (145) and the result grid windows.

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

void show_tz_curves_output(const model::Project& project, const model::Results& results);
void update_tz_plot(const model::Project& project, const model::Results& results);
void show_tz_results_table(const model::Project& project, const model::Results& results);
void show_toe_qw_curve(const model::Project& project, const model::Results& results);
void show_qw_results_table(const model::Project& project, const model::Results& results);
void show_load_settlement_curve(const model::Project& project, const model::Results& results);
// Loads dialog 145, runs the model step (null layers drawn store white) and draws the load transfer plot
// straight into picture field 1187 (results/load_transfer_plot.h).
void plot_axial_load_transfer(model::Project& project, const model::Results& results);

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
