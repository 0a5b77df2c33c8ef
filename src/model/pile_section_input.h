#pragma once

// What the section page of the pile-and-load panel shows and reads for each cross-section type: the
// captions of its four dimension fields and of the other pile fields by unit system, the dimensions a
// change of type puts in, and which field each stored dimension d1..d4 is read back from.
//
// Numbers are never converted between unit systems: only the captions and the default dimensions
// differ (the English defaults are the metric lengths in inches).

#include <array>
#include <cstdint>
#include <string>

#include "model/limits.h"

namespace borvane::model {

using SectionDims = std::array<double, kSectionDims>;

// The four dimension fields of the section page, in page order (fields 1061, 1063, 1064, 1067).
inline constexpr int kSectionFields = 4;

// One dimension field on the page of a section type: shown or hidden, and its caption.
struct SectionFieldLayout {
  bool shown = false;
  std::string caption;  // empty for a hidden field
};

// Captions and states of the four dimension fields for a section type (1..6) in a unit system (1 SI,
// otherwise English). A type outside 1..6 gets the circular layout.
std::array<SectionFieldLayout, kSectionFields> section_field_layout(std::int32_t section_type,
                                                                    std::int32_t units);

// The captions of the fields every section type shows.
struct PileFieldCaptions {
  std::string length;
  std::string top_level;
  std::string youngs_modulus;
  std::string head_load;
};
PileFieldCaptions pile_field_captions(std::int32_t units);

// The dimensions a change of the section type puts in (m in SI; otherwise the same lengths in inches).
// A user-defined section (6) starts as the circle of diameter d1: d2 its perimeter, d3 its area. A type
// outside 1..6 gets the circular defaults.
SectionDims default_section_dims(std::int32_t section_type, std::int32_t units);

// Which page field (0..3 for 1061, 1063, 1064, 1067) each dimension d1..d4 is read from; -1 stores 0.
std::array<int, kSectionDims> section_read_fields(std::int32_t section_type);

// d1..d4 from the four field values as the type reads them back (unlisted components 0), with the pipe
// wall rule: for a pipe (5) an inside diameter not below the outside diameter becomes 0.95 d1.
SectionDims read_back_section_dims(std::int32_t section_type, const SectionDims& field_values);

}  // namespace borvane::model
