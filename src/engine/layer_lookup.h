#pragma once

#include <cstdint>

#include "model/project.h"

// The one node-depth and layer-lookup rule of the engine, so that a node on a layer boundary falls
// in the same layer in every routine.
namespace borvane::engine {

// Depth of node j (1-based) of a pile of length L with N elements: (j-1) L / N, multiplied before
// dividing.
double node_depth(int j, double length, int element_count);

struct LayerAt {
  int index = -1;                    // 0-based layer index; -1 when there are no layers
  double top = 0.0;                  // depth of the layer top, m
  double depth_in_layer = 0.0;       // z - top, m
  double effective_vertical_stress = 0.0;  // kPa, with gamma - 10 kN/m3 below the water table
};

// The layer holding depth z: top <= z < bottom, the last layer continuing downward.
LayerAt layer_at_depth(const model::LayerTable& layers, double z);

}  // namespace borvane::engine
