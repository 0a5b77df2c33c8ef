#pragma once

// The soil-layer dialog (120): its filler and reader for one layer (1-based).

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Fills the dialog for the layer state.current_layer.
void fill_layer_page(const model::Project& project, const model::ProgramState& state);
// Reads the dialog into the given layer.
void read_layer_page(model::Project& project, int layer);
// Shows the given layer on the page (list selection and fields).
void show_layer_on_page(const model::Project& project, model::ProgramState& state, int layer);
// The layer selected in list 1005 of dialog 120 (1-based), 0 when none.
int selected_layer();

}  // namespace borvane::input
