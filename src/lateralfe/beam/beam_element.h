#pragma once

#include <array>

// The Euler-Bernoulli beam element of the lateral pile model (cubic Hermitian shape functions, e.g.
// Przemieniecki, "Theory of Matrix Structural Analysis" (1968)) with the soil springs lumped at its
// two nodes, half an element of spring at each end. Unknowns of an element, in this order:
// deflection and rotation of its top node, deflection and rotation of its bottom node.
// One element matrix serves the stiffness assembly and the end forces, so the end forces are
// exactly those that the assembled system balances.
namespace borvane::lateralfe {

// Stiffness terms of one element of bending stiffness ei (kN.m2) and length l (m).
struct BeamElementTerms {
  double a = 0.0;  // 12 EI / l^3
  double b = 0.0;  // 6 EI / l^2
  double c = 0.0;  // 4 EI / l
  double d = 0.0;  // 2 EI / l

  static BeamElementTerms make(double ei, double l) {
    return {12.0 * ei / (l * l * l), 6.0 * ei / (l * l), 4.0 * ei / l, 2.0 * ei / l};
  }
};

// Upper triangle of the 4 x 4 element matrix with the lumped springs k_top and k_bottom (kN/m per m
// of pile, each over half the element length l), row by row:
// (0,0) (0,1) (0,2) (0,3) (1,1) (1,2) (1,3) (2,2) (2,3) (3,3).
inline std::array<double, 10> beam_element_upper(const BeamElementTerms& t, double l, double k_top,
                                                 double k_bottom) {
  return {t.a + 0.5 * l * k_top, t.b, -t.a, t.b, t.c, -t.b, t.d, t.a + 0.5 * l * k_bottom, -t.b, t.c};
}

// Row and column (0..3) of each entry of beam_element_upper.
inline constexpr std::array<std::array<int, 2>, 10> kBeamElementUpperIndex = {
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 3}}};

// The element matrix, springs included, times the element's four unknowns: the shear and moment
// that the element exerts at its top (v_top, m_top) and bottom (v_bottom, m_bottom), in the sign of
// the unknowns.
struct BeamEndForces {
  double v_top = 0.0;
  double m_top = 0.0;
  double v_bottom = 0.0;
  double m_bottom = 0.0;
};

inline BeamEndForces beam_element_end_forces(const BeamElementTerms& t, double l, double k_top,
                                             double k_bottom, double y1, double t1, double y2,
                                             double t2) {
  const double dy = y1 - y2;
  const double ts = t1 + t2;
  return {t.a * dy + t.b * ts + 0.5 * l * k_top * y1, t.b * dy + t.c * t1 + t.d * t2,
          -t.a * dy - t.b * ts + 0.5 * l * k_bottom * y2, t.b * dy + t.d * t1 + t.c * t2};
}

}  // namespace borvane::lateralfe
