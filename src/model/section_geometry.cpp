#include "model/section_geometry.h"

#include "model/codes.h"

namespace borvane::model {

namespace {
constexpr double kPi = 3.141592653589793;
// Powers are formed first, as the section formulas write them (D^2, D^4, H^3).
constexpr double square(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }
constexpr double fourth(double x) { return square(x) * square(x); }
}  // namespace

bool compute_section_properties(std::int32_t section_type, const std::array<double, kSectionDims>& dims,
                                SectionProperties& out) {
  const double d1 = dims[0], d2 = dims[1], d3 = dims[2], d4 = dims[3];
  switch (section_type) {
    case SectionType::kCircular:
      out.perimeter = kPi * d1;
      out.gross_area = 0.7853981633974483 * square(d1);
      out.net_area = out.gross_area;
      out.inertia = kPi * fourth(d1) * 0.015625;
      return true;
    case SectionType::kRectangular:  // B = d1, H = d2
      out.perimeter = 2.0 * (d1 + d2);
      out.gross_area = d1 * d2;
      out.net_area = out.gross_area;
      out.inertia = d1 * cube(d2) / 12.0;
      return true;
    case SectionType::kOctagonal:  // width across flats D = d1
      out.perimeter = 8.0 * d1 / 2.414213562373095;
      out.gross_area = 2.0 * 0.41421356237309515 * square(d1);
      out.net_area = out.gross_area;
      out.inertia = 0.0547 * fourth(d1);
      return true;
    case SectionType::kH: {  // B = d1, H = d2, web t = d3, flange T = d4
      const double b = d1, h = d2, t = d3, tf = d4;
      out.perimeter = 2.0 * (b + h);  // the enclosing rectangle
      out.gross_area = b * h;
      out.net_area = 2.0 * b * tf + t * (h - 2.0 * tf);
      const double web = h - 2.0 * tf;
      out.inertia = (b * cube(h) - cube(web) * (b - t)) / 12.0;
      return true;
    }
    case SectionType::kPipe:  // outside D1 = d1, inside D2 = d2
      out.perimeter = kPi * d1;
      out.gross_area = 0.7853981633974483 * square(d1);
      out.net_area = (square(d1) - square(d2)) * kPi * 0.25;
      out.inertia = kPi * (fourth(d1) - fourth(d2)) * 0.015625;
      return true;
    case SectionType::kUserDefined:  // perimeter, toe area, second moment given
      out.perimeter = d2;
      out.gross_area = d3;
      out.net_area = d3;
      out.inertia = d4;
      return true;
    default:
      return false;
  }
}

}  // namespace borvane::model
