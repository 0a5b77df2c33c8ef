#pragma once

// Grid windows summarising the pile input ("Pile Input Parameter Summary") and the layer input ("Rock
// Layer Input Parameter Summary"), built in grid 1115 of the never-shown dialog 108. Each call opens a
// new window with the values of that moment (later edits do not refresh it). The cell texts are those of
// input_summary_cells.h.

#include "model/project.h"

namespace borvane::results {

// 13 rows: "No", "Pile Parameters", "Values" (the values in grid colour 1). Reads project.pile.
void show_pile_input_summary(const model::Project& project);
// 31 rows and min(layer_count, 50) + 2 columns (no layer columns for a count below 1), each layer column
// headed by layer_summary_header and coloured with the layer's colour. Reads project.layers.
void show_layer_input_summary(const model::Project& project);

}  // namespace borvane::results
