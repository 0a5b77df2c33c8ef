#pragma once

#include <cstdint>
#include <optional>

// The three section properties that the lateral pile dialog shows for its section choice.
namespace borvane::lateralfe {

struct SectionDialogValues {
  double perimeter = 0.0;  // m
  double area = 0.0;       // m2
  double inertia = 0.0;    // m4, second moment of area
};

// Properties of the section chosen by the dialog's type button (1 circular, 2 rectangular,
// 3 octagonal, 4 H, 5 pipe) from the dimensions in the dialog's field order (m): d1 diameter or
// width (octagon: width across flats), d2 height or pipe inner diameter, t_f flange and t_w web
// thickness of the H section. The H section takes the perimeter and area of its enclosing rectangle,
// the pipe the annulus; the octagon's three values are those of the axial engine's octagonal section.
// Inconsistent dimensions give the formulas' values as they are. An index outside 1..5: nothing.
std::optional<SectionDialogValues> section_dialog_values(std::int32_t type_index, double d1,
                                                         double d2, double t_f, double t_w);

}  // namespace borvane::lateralfe
