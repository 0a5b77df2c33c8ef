/*
 * Turns each node's p-y law into a tangent and a secant spring at the node's current deflection.
 * py_spring_range first picks, from the curve code, the reference deflection, the limit and the
 * step that py_spring_from_curve works with. compute_py_spring_stiffness then builds each node's
 * curve parameters from the node table and evaluates the law through a lambda.
 */
#include "lateralfe/solver/py_springs.h"

#include <cmath>

#include "lateralfe/pylaws/py_laws.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {
using namespace model::PyCurveCode;
}

PySpringRange py_spring_range(std::int32_t code, double reference_deflection, double ultimate,
                              double a, double b, double width, double depth) {
  PySpringRange r;
  r.reference = reference_deflection;
  if (code == kMassiveRock || code == kWeakRockFragio || code == kElasticPlastic || code == kElastic) {
    // The reference becomes the ultimate divided by 0.65 a / (1 - b²). For example a = 1000 and b
    // = 0.3 give about 714.3, so an ultimate of 100 gives about 0.14.
    r.reference = ultimate / (0.65 * a / (1.0 - b * b));
  }
  const double y = r.reference;
  // The smaller of 10% of y and 0.1% of the width: y = 0.02 with width 1 gives 0.001.
  r.step = 0.1 * y < 0.001 * width ? 0.1 * y : 0.001 * width;
  switch (code) {
    case kApiSoftClay:
    case kSoftClayMatlock:
    case kStiffClayNoWater:
    case kModifiedStiffClay:
      r.limit = 0.5 * y;
      r.step = 0.1 * y;
      break;
    case kLiquefiedSand:
      // The reference is raised to 1% of the width when it is smaller, and the step is finer for
      // large references.
      if (y <= 0.01 * width) {
        r.limit = 0.01 * width;
        r.reference = 0.01 * width;
        r.step = 0.001 * width;
      } else if (y <= 0.1 * width) {
        r.limit = 0.5 * y;
        r.step = 0.1 * y;
      } else {
        r.limit = 0.5 * y;
        r.step = 0.05 * y;
      }
      break;
    case kWeakRockReese: {
      // Reese (1997): initial modulus k_ir E_ir, k_ir rising from 100 at the surface to 500 at 3 D.
      const double k_ir = (depth >= 0.0 && depth <= 3.0 * width) ? 100.0 + 400.0 * depth / (3.0 * width)
                                                                 : 500.0;
      r.limit = std::pow(ultimate / (2.0 * std::pow(y, 0.25) * k_ir * a), 1.333);
      break;
    }
    case kElasticPlastic:
    case kElastic:
      r.limit = y;
      break;
    default:
      r.limit = y / 100.0;
      break;
  }
  return r;
}

void compute_py_spring_stiffness(const PyNodeTable& table, std::int32_t load_kind,
                                 std::int32_t cycles, double width,
                                 std::span<const double> node_ei,
                                 std::span<const double> displacements, std::span<double> tangent,
                                 std::span<double> secant) {
  // A negative node count or any short span writes nothing.
  if (table.node_count < 0) return;
  const auto nodes = static_cast<std::size_t>(table.node_count);
  if (table.params.size() < nodes || table.py_depth.size() < nodes ||
      table.ultimate_resistance.size() < nodes || table.residual_resistance.size() < nodes ||
      table.reference_deflection.size() < nodes || node_ei.size() < nodes ||
      displacements.size() < 2 * nodes || tangent.size() < nodes || secant.size() < nodes) {
    return;
  }
  for (std::size_t i = 0; i < nodes; ++i) {
    const auto& slots = table.params[i];
    const std::int32_t code = model::py_curve_code(slots[5]);
    // A node without a curve gets no soil support.
    if (is_null(code)) {
      tangent[i] = secant[i] = 0.0;
      continue;
    }
    PyCurveParams curve;
    curve.code = code;
    curve.load_kind = load_kind;
    curve.cycles = cycles;
    curve.width = width;
    curve.depth = table.py_depth[i];
    curve.modulus = model::py_curve_parameter_a(code, slots);
    curve.poisson = model::py_curve_parameter_b(code, slots);
    curve.pile_ei = node_ei[i];
    curve.ultimate = table.ultimate_resistance[i];
    curve.residual = table.residual_resistance[i];
    const PySpringRange range = py_spring_range(code, table.reference_deflection[i], curve.ultimate,
                                                curve.modulus, curve.poisson, width, curve.depth);
    curve.reference_deflection = range.reference;
    // Every evaluation starts from p = 0: a code outside the set leaves it there.
    const auto p = [&curve](double y) { return evaluate_py_curve(curve, y).value_or(0.0); };
    // The absolute deflection is used, so the springs are the same for either direction of
    // movement.
    const PySpring s = py_spring_from_curve(p, std::abs(displacements[2 * i]), range);
    tangent[i] = s.tangent;
    secant[i] = s.secant;
  }
}

}  // namespace borvane::lateralfe
