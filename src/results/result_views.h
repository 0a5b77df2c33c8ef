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
void plot_axial_load_transfer(const model::Project& project, const model::Results& results);
void show_capacity_summary_table(const model::Project& project, const model::Results& results);

}  // namespace borvane::results
