#pragma once

#include <array>
#include <cstdint>

#include "model/limits.h"

// Plane geometry of the pile's cross-section: what the section type's dimensions enclose.
namespace borvane::model {

struct SectionProperties {
  double perimeter = 0.0;   // m
  double gross_area = 0.0;  // m2
  double net_area = 0.0;    // m2 (steel area of H and pipe sections)
  double inertia = 0.0;     // m4, second moment of area (about the axis parallel to B)
};

// Perimeter, areas and second moment of the section type's dimensions (m), written into out.
// Returns false for a type outside 1..6 and leaves out as it was.
[[nodiscard]] bool compute_section_properties(std::int32_t section_type,
                                              const std::array<double, kSectionDims>& dims,
                                              SectionProperties& out);

}  // namespace borvane::model
