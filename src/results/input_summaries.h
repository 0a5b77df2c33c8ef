#pragma once

// Grid windows summarising the pile input and the layer input.

#include "model/project.h"

namespace borvane::results {

void show_pile_input_summary(const model::Project& project);
void show_layer_input_summary(const model::Project& project);

}  // namespace borvane::results
