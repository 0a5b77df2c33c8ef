#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/limits.h"
#include "model/project.h"

namespace borvane::engine {

struct SectionProperties {
  double perimeter = 0.0;   // m
  double gross_area = 0.0;  // m2
  double net_area = 0.0;    // m2 (steel area of H and pipe sections)
  double inertia = 0.0;     // m4, second moment of area (about the axis parallel to B)
};

// Status of the section and weight routines.
inline constexpr int kSectionOk = 0;
inline constexpr int kUnknownSectionType = 1;
inline constexpr int kBadElementCount = 2;
inline constexpr int kNoLayers = 3;

// Perimeter, areas and second moment of the section type's dimensions (m). For a type outside 1..6
// the outputs are left as they were and kUnknownSectionType is returned.
int compute_section_properties(std::int32_t section_type,
                               const std::array<double, model::kSectionDims>& dims,
                               SectionProperties& out);

// Self-weight of the pile from the head down to each node j = 1..N+1 (weight[j-1], kN), with the
// unit weight of concrete (24 kN/m3, 14 below water) or steel (78.5, 68.5 below water) chosen layer
// by layer; the last layer continues below the profile. The length is floored to 0.001 m.
// N outside 1..300, a section type outside 1..6 or no layers: nothing is written and a status is
// returned. weight must hold at least N + 1 values.
int compute_pile_weight(std::int32_t element_count,
                        const std::array<double, model::kSectionDims>& dims, double pile_length,
                        std::int32_t section_type, const model::LayerTable& layers,
                        std::span<double> weight);

}  // namespace borvane::engine
