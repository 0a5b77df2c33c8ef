#pragma once

#include <cstdint>

#include "model/limits.h"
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

// The nodes of one run, each mapped to its layer once: what every routine of the run reads of a
// node's position, so that none of them scans the layer table again.
struct RunNodeTable {
  int element_count = 0;  // N
  int node_count = 0;     // N + 1; 0 when N is outside 1..300
  double length = 0.0;    // the pile length the depths were taken from, m
  model::NodeArray<double> depth{};             // node_depth(j, length, N) at index j-1, m
  model::NodeArray<double> tributary_length{};  // V_j: L/N, half of it at the head and the toe, m
  model::NodeArray<LayerAt> at{};               // layer_at_depth of the node's depth
};

// Fills the table of nodes 1..N+1 of a pile of the given length (used as given; callers floor it)
// in one top-down sweep of the layers: every entry equals what node_depth and layer_at_depth give
// node by node, to the bit. N outside 1..300: node_count 0 and nothing else written.
void build_run_node_table(std::int32_t element_count, double length, const model::LayerTable& layers,
                          RunNodeTable& table);

}  // namespace borvane::engine
