#pragma once

// The profile picture of the main window's right-hand pane: the ground profile as coloured layer bands
// with labels, an elevation scale, the pile, dimension lines, the load arrow, the pile description, the
// ground-surface mark and the water table; after a run, the ultimate resistances against depth.

#include "kit/graphics.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

// Draws the whole picture anew into the target (the profile pane, window 2, unless a test passes a
// bitmap). selected_layer is the layer drawn marked; 0 or any number that is not a layer marks none.
// Leaves window 2 selected as the graphics target and line type 0 set.
void draw_profile(const model::Project& project, const model::DisplayFlags& flags, int selected_layer,
                  kit::Target target = kit::Target::window(2));

// The same picture with the ultimate shaft, end-bearing and total resistances of the capacity profile
// drawn against depth beside the pile, with a resistance axis below the toe and a legend above the head.
void draw_profile_with_capacity(const model::Project& project, const model::Results& results,
                                const model::DisplayFlags& flags, int selected_layer,
                                kit::Target target = kit::Target::window(2));

// Tick spacing of the resistance axis: the multiple of 50 from 50 to 50 000 nearest to fmax / 10 (the
// smaller of two equally near); 50 when fmax is not finite.
float resistance_tick_spacing(float fmax);

// The redraw rule: with the resistance curves when ResultCommandsEnabled is not 0, otherwise without;
// no layer marked. The caller runs model::normalise_for_profile first.
void redraw_profile(const model::Project& project, const model::Results& results, const model::ProgramState& state,
                    kit::Target target = kit::Target::window(2));

// A click in the pane: the redraw rule with `layer` (from find_layer_at_point) marked.
void profile_click(const model::Project& project, const model::Results& results, const model::ProgramState& state,
                   int layer, kit::Target target = kit::Target::window(2));

}  // namespace borvane::results
