#pragma once

// Sketches of the input pages and the cross-section drawings of the pile-and-load panel.

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// The pile head with its axial load arrow (down for load direction 1, up otherwise), into field 1087 of
// dialog 126.
void draw_pile_head_load_sketch(const model::Project& project);
// A fixed illustration of the free and total pile length, into the pile-length bitmap (made at the size
// of field 1141 of dialog 133 when its handle is -1), then put into that field.
void draw_pile_length_sketch(const model::Project& project, model::PlotBitmaps& bitmaps);
// The pile over the layer profile with its nodes and the distributed loads, into field 1163 of dialog
// 131. Runs model::whiten_null_layers first (null layers are drawn and stored white).
void draw_distributed_load_diagram(model::Project& project);
// Dialog 137 for segment n: Add and Delete by the segment count, the segment's length and stiffness
// fields by the stiffness option, then the segments drawn.
void show_stiffness_segment_fields(const model::Project& project, int segment);
// The pile as its bending-stiffness segments, segment n in the mixed fill, into field 1164 of dialog 137.
void draw_stiffness_segments(const model::Project& project, int segment);

void draw_circular_section(const model::Project& project);
void draw_rectangular_section(const model::Project& project);
void draw_octagonal_section(const model::Project& project);
void draw_h_section(const model::Project& project);
void draw_pipe_section(const model::Project& project);
void draw_general_section(const model::Project& project);

}  // namespace borvane::input
