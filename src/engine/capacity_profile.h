#pragma once

#include <array>
#include <cstdint>

#include "engine/settlement.h"
#include "model/limits.h"
#include "model/project.h"

namespace borvane::engine {

// What the shaft-resistance routine gives for one node of the pile at its full length.
struct NodeRecord {
  double force = 0.0;             // F_j, kN: ultimate shaft force of the node's tributary length
  double effective_stress = 0.0;  // sigma'v, kPa
  double tributary_length = 0.0;  // V_j, m
  std::int32_t model_code = 0;    // LayerModelCode of the node's layer
  // The eight parameter columns of the node's layer as the shaft routine uses them (column 7, index 6,
  // holds the sand friction angle for the sand models).
  std::array<double, model::kLayerParams> params{};
};

struct NodeResistances {
  int node_count = 0;  // N + 1
  model::NodeArray<NodeRecord> nodes{};
  model::NodeArray<double> unit_shaft_resistance{};  // F_j / (V_j P), kPa
  double toe_unit_end_bearing = 0.0;  // F_g / A_g at the toe, kPa
  double gross_area = 0.0;            // m2
  double perimeter = 0.0;             // m
};

// Node resistances of the pile at its full length (the input of the settlement methods). Returns 0,
// or a non-zero status when N is outside 1..300, the section type unknown or there are no layers
// (outputs then zero).
int compute_node_resistances(std::int32_t element_count, const Section& section, double length,
                             const model::LayerTable& layers, NodeResistances& out);

}  // namespace borvane::engine
