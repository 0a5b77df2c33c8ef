#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "lateralfe/lateral_model.h"

// Spring stiffnesses of the p-y curves at the nodes' current deflections: the tangent dp/dy for the
// matrix that is solved and the secant p/y for the internal forces. Units kN/m per m of pile (kPa).
namespace borvane::lateralfe {

// Where a node's curve is treated as linear and the step of its difference quotient.
struct PySpringRange {
  double reference = 0.0;  // m, the reference deflection Y the curve is evaluated with
  double limit = 0.0;      // m, y_c: below it the spring is the secant p(y_c) / y_c
  double step = 0.0;       // m, h of the one-sided difference above y_c
};

// The range of a node of p-y code `code` (PyCurveCode) with reference deflection
// reference_deflection (m), ultimate resistance p_u (kN/m), curve parameters a and b, pile width
// (m) and p-y depth (m). Codes 43, 44, 51 and 52 take Y = p_u / (0.65 a / (1 - b^2)), the deflection
// at which their initial stiffness reaches p_u; h is 0.1 Y capped by 0.001 D unless the code says
// otherwise; y_c follows the code (the clays 0.5 Y, liquefied sand by Y / D, weak rock by Reese's
// (2004) k_ir, the elastic laws Y, the rest Y / 100). Values may come out zero or not finite when the
// data leave them undefined; py_spring_from_curve then gives no spring.
PySpringRange py_spring_range(std::int32_t code, double reference_deflection, double ultimate,
                              double a, double b, double width, double depth);

struct PySpring {
  double tangent = 0.0;
  double secant = 0.0;
};

// The springs of a curve p(|y|) at |y| = y_abs: inside the linear range (y_abs <= y_c, also y = 0)
// both are p(y_c) / y_c; beyond it the tangent is the five-point forward difference
// (-25 p0 + 48 p1 - 36 p2 + 16 p3 - 3 p4) / 12h over y_abs .. y_abs + 4h (exact for a quartic) and
// the secant p(y_abs) / y_abs. A limit or step that is not positive and finite, or a result that is
// not finite, gives no spring (0, 0).
template <typename Curve>
PySpring py_spring_from_curve(const Curve& p, double y_abs, const PySpringRange& range) {
  const double yc = range.limit, h = range.step;
  if (!(yc > 0.0) || !std::isfinite(yc) || !(h > 0.0) || !std::isfinite(h)) return {};
  PySpring s;
  if (yc >= y_abs) {
    s.tangent = s.secant = p(yc) / yc;
  } else {
    const double p0 = p(y_abs), p1 = p(y_abs + h), p2 = p(y_abs + 2.0 * h), p3 = p(y_abs + 3.0 * h),
                 p4 = p(y_abs + 4.0 * h);
    s.tangent = (-25.0 * p0 + 48.0 * p1 - 36.0 * p2 + 16.0 * p3 - 3.0 * p4) / (12.0 * h);
    s.secant = p0 / y_abs;
  }
  if (!std::isfinite(s.tangent) || !std::isfinite(s.secant)) return {};
  return s;
}

// Tangent and secant spring of every node of the table (node_count entries) at the magnitude of its
// deflection, entry 2(i - 1) of displacements (2 node_count values; rotations are not read).
// load_kind 1 static, other values cyclic; cycles for the cyclic curves; width the pile diameter (m);
// node_ei the pile's bending stiffness per node (kN.m2). Air and water, a code outside the set, and
// a node whose linear range is undefined get no spring. Spans too short: nothing is written.
void compute_py_spring_stiffness(const PyNodeTable& table, std::int32_t load_kind,
                                 std::int32_t cycles, double width,
                                 std::span<const double> node_ei,
                                 std::span<const double> displacements, std::span<double> tangent,
                                 std::span<double> secant);

}  // namespace borvane::lateralfe
