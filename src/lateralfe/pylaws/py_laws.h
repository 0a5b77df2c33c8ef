#pragma once

#include <cstdint>
#include <optional>

// The p-y laws of the lateral pile analysis: soil resistance per unit length p (kN/m) at a lateral
// deflection y (m) for a node whose curve parameters are prepared (p_u, p_r, reference deflection
// from compute_py_ultimate_resistance; moduli from the layer slots). Units: kN, m, kPa.
namespace borvane::lateralfe {

// One node's curve data, in the order the laws take them.
struct PyCurveParams {
  std::int32_t code = 0;       // PyCurveCode
  std::int32_t load_kind = 0;  // 1 static, any other value cyclic
  std::int32_t cycles = 0;     // number of load cycles (codes 23 and 24 cyclic)
  double width = 0.0;          // m, pile width b
  double depth = 0.0;          // m, the node's p-y depth x
  // Curve parameter a: subgrade modulus k (kN/m3) for 24, 25, 31, 32; initial rock-mass modulus
  // E_ir (41); rock-mass modulus E_m (43); elastic modulus E (44, 51); spring constant (kPa, 52).
  double modulus = 0.0;
  double poisson = 0.0;               // curve parameter b: Poisson's ratio (44, 51)
  double pile_ei = 0.0;               // kN.m2, bending stiffness of the pile (43)
  double ultimate = 0.0;              // p_u, kN/m (cyclic 21, 22: the level 0.72 of the ultimate)
  double residual = 0.0;              // p_r, kN/m (cyclic 21, 22)
  double reference_deflection = 0.0;  // y_c, m: y50 (21-25), y_rm (41), end of first line (42)
};

// p (kN/m, not negative) at |y| on the curve of node.code, static when load_kind is 1, cyclic
// otherwise; 0 for air and water. Empty for a code outside the set (callers then use 0). A law
// that the inputs leave undefined (a zero width, reference deflection or modulus, a Poisson's
// ratio of 1, a chart depth that is not a number) gives 0, never an infinity or NaN; y = 0 gives 0.
[[nodiscard]] std::optional<double> evaluate_py_curve(const PyCurveParams& node, double y);

}  // namespace borvane::lateralfe
