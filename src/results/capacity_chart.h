#pragma once

// The capacity-against-pile-length chart (dialog 140, picture field 1169) and its results grid 1158.

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// Draws quantity q (CapacityQuantity 1..13) into the current graphics target.
void plot_capacity_vs_length(const model::Project& project, const model::Results& results, int quantity);
// Fills grid 1158 of dialog 140 for quantity q.
void fill_results_table(const model::Project& project, const model::Results& results, int quantity);

}  // namespace borvane::results
