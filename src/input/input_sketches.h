#pragma once

// Sketches of the input pages and the cross-section drawings of the pile-and-load panel.

#include "model/project.h"

namespace borvane::input {

void draw_pile_length_sketch(const model::Project& project);
void draw_pile_head_load_sketch(const model::Project& project);
void draw_distributed_load_diagram(const model::Project& project);

void draw_circular_section(const model::Project& project);
void draw_rectangular_section(const model::Project& project);
void draw_octagonal_section(const model::Project& project);
void draw_h_section(const model::Project& project);
void draw_pipe_section(const model::Project& project);
void draw_general_section(const model::Project& project);

}  // namespace borvane::input
