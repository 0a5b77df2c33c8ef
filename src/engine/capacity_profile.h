#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/layer_lookup.h"
#include "engine/settlement.h"
#include "engine/status.h"
#include "model/limits.h"
#include "model/project.h"
#include "model/section_geometry.h"

namespace borvane::engine {

class CriticalDepthStress;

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

// Node resistances of the pile at its full length (the input of the settlement methods). Returns
// Status::kOk, or the status that says N is outside 1..300, the section type unknown or there are
// no layers (outputs then zero).
[[nodiscard]] Status compute_node_resistances(std::int32_t element_count, const Section& section, double length,
                             const model::LayerTable& layers, NodeResistances& out);

// The same on the nodes of a run's table (built with the floored length), for a known section type
// with its properties and at least one layer. Entries beyond N + 1 are zero.
void node_resistances_of_nodes(const RunNodeTable& table, const Section& section,
                               const model::SectionProperties& props, const model::LayerTable& layers,
                               CriticalDepthStress& critical, NodeResistances& out);

// Capacity of the pile taken to end at each node i = 1..N+1 (index i-1, N + 1 entries each).
struct CapacityProfileResult {
  std::vector<double> unit_shaft_resistance;      // kPa, F_i / (V_i P)
  std::vector<double> effective_vertical_stress;  // kPa
  std::vector<double> total_shaft_resistance;     // kN, shaft resistance above a toe at node i
  std::vector<double> end_bearing_resistance;     // kN, end bearing of a toe at node i
};

// Takes every node of a pile of length L in turn as the toe. toe_plugged is the
// ToePlugCondition; inner_wall_factor (lambda) is the share of the outer-wall unit resistance
// that the inner wall of an unplugged pipe carries (the run passes 1.0). Returns Status::kOk with
// N + 1 entries in each array, or the status of compute_node_resistances with the arrays empty.
[[nodiscard]] Status compute_capacity_profile(std::int32_t element_count, const Section& section, double length,
                             const model::LayerTable& layers, std::int32_t toe_plugged,
                             double inner_wall_factor, CapacityProfileResult& out);

// The same profile on the nodes of a run's table (built with the floored length) from the node
// records of the section's shaft pass on those nodes (shaft_resistance_of_nodes), for a known
// section type with its properties and at least one layer.
void capacity_profile_of_nodes(const RunNodeTable& table, const Section& section,
                               const model::SectionProperties& props,
                               std::span<const NodeRecord> nodes, const model::LayerTable& layers,
                               CriticalDepthStress& critical, std::int32_t toe_plugged,
                               double inner_wall_factor, CapacityProfileResult& out);

}  // namespace borvane::engine
