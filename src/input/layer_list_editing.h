#pragma once

// Adding, inserting and deleting layers, the layer colour, and the hit test of the profile picture.

#include "model/project.h"

namespace borvane::input {

// Gives the layer `layer` (1-based, just appended) its initial values.
void init_appended_layer(model::Project& project, int layer);
void insert_layer(model::Project& project, int at);
void delete_layer(model::Project& project, int at);
void refresh_layer_list_after_add(const model::Project& project, int layer_count);
void refresh_layer_list_after_insert(const model::Project& project, int at);
void refresh_layer_list_after_delete(const model::Project& project, int at);
// Button 1007 "Color": the colour chooser "Soil Layer Color" on the layer's colour.
void choose_layer_colour(model::Project& project, int layer);

}  // namespace borvane::input
