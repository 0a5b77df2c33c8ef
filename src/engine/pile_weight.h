#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/layer_lookup.h"
#include "engine/status.h"
#include "model/limits.h"
#include "model/project.h"

namespace borvane::engine {

// Self-weight of the pile from the head down to each node j = 1..N+1 (weight[j-1], kN), with the
// unit weight of concrete (24 kN/m3, 14 below water) or steel (78.5, 68.5 below water) chosen layer
// by layer; the last layer continues below the profile. The length is floored to 0.001 m.
// N outside 1..300, a section type outside 1..6 or no layers: nothing is written and a status is
// returned. weight must hold at least N + 1 values.
[[nodiscard]] Status compute_pile_weight(std::int32_t element_count,
                                         const std::array<double, model::kSectionDims>& dims,
                                         double pile_length, std::int32_t section_type,
                                         const model::LayerTable& layers, std::span<double> weight);

// The same self-weight at the nodes of a run's table (built with the floored length) for a
// section of net area net_area (m2) of steel or concrete; weight must hold the table's nodes.
void pile_weight_of_nodes(const RunNodeTable& table, double net_area, bool steel,
                          const model::LayerTable& layers, std::span<double> weight);

}  // namespace borvane::engine
