#pragma once

// The per-model method panel of the soil-layer dialog's "Advanced" tab.

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

void fill_method_panel(model::Project& project, const model::ProgramState& state);
// Resets the analysis model of every layer for the pile's installation type (after a change of it).
void reset_layer_methods_for_pile_type(model::Project& project, model::ProgramState& state);

}  // namespace borvane::input
