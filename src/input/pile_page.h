#pragma once

// The pile-and-load panel (dialog 124, pane 1 of the workspace) and its section page.

#include "model/project.h"

namespace borvane::input {

void fill_pile_page(const model::Project& project);
void setup_section_page(const model::Project& project);
void read_pile_page(model::Project& project);
void read_pile_section_dimensions(model::Project& project);

}  // namespace borvane::input
