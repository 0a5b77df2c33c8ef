#pragma once

// The per-model method panel of the soil-layer dialog's "Advanced" tab.

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

void fill_method_panel(model::Project& project, const model::ProgramState& state);

}  // namespace borvane::input
