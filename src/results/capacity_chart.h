#pragma once

// The capacity-against-pile-length chart (dialog 140, picture field 1169) and its results grid 1158.

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// Draws quantity q (CapacityQuantity 1..13) into the current graphics target.
void plot_capacity_vs_length(const model::Project& project, const model::Results& results, int quantity);
// Fills grid 1158 of dialog 140 (loaded if needed) for quantity q, visible or not: N + 1 rows of the pile
// length ("(F13.3)") and the quantity ("(F13.2)", capacity_values' main array) and both captions (the
// value caption kept for a quantity outside 1..13); no rows for N outside 1..300. Writes no model value.
void fill_results_table(const model::Project& project, const model::Results& results, int quantity);

}  // namespace borvane::results
