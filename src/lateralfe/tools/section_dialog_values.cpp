#include "lateralfe/tools/section_dialog_values.h"

#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::lateralfe {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double cube(double x) { return x * x * x; }
constexpr double fourth(double x) { return x * x * x * x; }
}  // namespace

std::optional<SectionDialogValues> section_dialog_values(std::int32_t type_index, double d1,
                                                         double d2, double t_f, double t_w) {
  switch (type_index) {
    case 1:  // circular, diameter d1
      return SectionDialogValues{kPi * d1, kPi * d1 * d1 / 4.0, kPi * fourth(d1) / 64.0};
    case 2:  // rectangular, width d1 and height d2
      return SectionDialogValues{2.0 * (d1 + d2), d1 * d2, d1 * cube(d2) / 12.0};
    case 3: {  // octagonal, width across flats d1
      model::SectionProperties p;
      if (!model::compute_section_properties(model::SectionType::kOctagonal, {d1, 0.0, 0.0, 0.0},
                                             p)) {
        return std::nullopt;
      }
      return SectionDialogValues{p.perimeter, p.gross_area, p.inertia};
    }
    case 4:  // H: width d1, height d2; the two voids beside the web, d1 - t_w wide and d2 - 2 t_f
             // high, come off the enclosing rectangle's second moment
      return SectionDialogValues{2.0 * (d1 + d2), d1 * d2,
                                 (d1 * cube(d2) - (d1 - t_w) * cube(d2 - 2.0 * t_f)) / 12.0};
    case 5:  // pipe, outer d1 and inner d2
      return SectionDialogValues{kPi * d1, kPi * (d1 * d1 - d2 * d2) / 4.0,
                                 kPi * (fourth(d1) - fourth(d2)) / 64.0};
    default:
      return std::nullopt;
  }
}

}  // namespace borvane::lateralfe
