#pragma once

// Adding, inserting and deleting layers in the soil-layer dialog, the refills of its layer list and the
// layer colour. None of them redraws the profile or compares the project with its file: the next Apply,
// OK or close box of the dialog does.

#include <cstdint>

#include "kit/kit.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Inserts a new layer in front of layer `at` (1..layer_count, fewer than 50 layers). False, with nothing
// changed, otherwise.
bool insert_layer(model::Project& project, int at);
// Gives layer `layer`, just appended (layer == layer_count), the values of a new general rock layer and
// shows them in the method panel. False, with nothing changed, otherwise.
bool init_appended_layer(model::Project& project, model::ProgramState& state, int layer);
// Deletes layer `at` (1..layer_count, at least two layers). False, with nothing changed, otherwise.
bool delete_layer(model::Project& project, int at);

// Refill list 1005 (items 256 characters) and select a layer, which becomes the current layer: after Add
// and Insert and on a change of selection the layer given; after Delete the layer given, or the last one
// when it is beyond the table.
void refresh_layer_list_after_add(const model::Project& project, model::ProgramState& state, int layer);
void refresh_layer_list_after_insert(const model::Project& project, model::ProgramState& state, int at);
void refresh_layer_list_after_delete(const model::Project& project, model::ProgramState& state, int at);
void refresh_layer_list(const model::Project& project, model::ProgramState& state, int layer);

// Add, Insert and Delete enabled by the layer count.
void set_layer_button_states(int layer_count);

// A layer's packed colour (r + 256 g + 65536 b) as the kit shows it; bits beyond 24 are masked.
kit::Rgb layer_colour_rgb(std::int32_t packed);

// Button 1007 "Color": the colour chooser "Soil Layer Color" on the layer's colour; the choice goes into
// the layer and the swatch, a cancel changes nothing.
void choose_layer_colour(model::Project& project, int layer);

}  // namespace borvane::input
