/*
 * Builds 25-point tables of deflection and resistance from the p-y data of pile nodes, for output.
 * make_py_deflection_points picks a fixed multiplier table and a base length for a curve code and
 * multiplies them. tabulate_py_curves does that for each listed node and evaluates the node's
 * curve at each deflection. tabulate_all_py_curves builds the node table from a project and a
 * finished run, lists every node in order, and copies the results into fixed-size output rows. A
 * node that cannot be tabulated is skipped, so its row stays as constructed.
 */
#include "lateralfe/pylaws/py_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/layer_lookup.h"
#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/pylaws/py_laws.h"
#include "lateralfe/pylaws/py_resistance.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {

using Multipliers = std::array<double, kPyCurvePoints>;
using namespace model::PyCurveCode;

// Deflection multipliers of each law's table, as decimal constants; each applies to a base
// (width, reference deflection, yield deflection, ...) named where it is used.
constexpr Multipliers kWidthPoints = {0,     0.005, 0.010, 0.015, 0.020, 0.025, 0.030, 0.035, 0.040,
                                     0.045, 0.050, 0.055, 0.060, 0.065, 0.070, 0.075, 0.080, 0.085,
                                     0.090, 0.095, 0.100, 0.105, 0.110, 0.115, 0.12};
// The static and cyclic soft clay tables share their first fourteen multipliers, up to 3.0. After
// that the static table jumps to 8.0 and rises in steps of 0.2, while the cyclic table rises in
// steps of 2.0 to 25.0.
constexpr Multipliers kSoftClayStaticPoints = {0,    0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75,
                                         2.0,  2.25,  2.5,  2.75, 3.0, 8.0, 8.2, 8.4, 8.6,
                                         8.8,  9.0,   9.2,  9.4, 9.6, 9.8, 10.0};
constexpr Multipliers kSoftClayCyclicPoints = {0,    0.008, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75,
                                         2.0,  2.25,  2.5,  2.75, 3.0, 5.0, 7.0, 9.0, 11.0,
                                         13.0, 15.0,  17.0, 19.0, 21.0, 23.0, 25.0};
// The stiff clay multipliers are dense near zero and then grow quickly to 16.0. The last steps are
// 0.4 each, up to 20.0 times the reference deflection.
constexpr Multipliers kStiffClayPoints = {0,    0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4,
                                    0.8,  1.2,     1.6,    4.0,    8.0,   16.0,  16.4, 16.8, 17.2,
                                    17.6, 18.0,    18.4,   18.8,   19.2,  19.6,  20.0};
constexpr Multipliers kStiffClayWaterStaticPoints = {0,    0.5,  1.0,  1.5,  2.0,  2.5,  3.0,  3.5,  4.0,
                                               4.5,  5.0,  5.5,  6.0,  10.0, 14.0, 18.0, 19.0, 20.0,
                                               21.0, 22.0, 23.0, 24.0, 25.0, 26.0, 27.0};
// This table is applied to the cyclic base 4.1·A_s·reference deflection, not to the reference
// deflection itself.
constexpr Multipliers kStiffClayWaterCyclicPoints = {0,    0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40,
                                               0.45, 0.48, 0.51, 0.54, 0.57, 0.60, 0.8,  1.0,  1.2,
                                               1.4,  1.6,  1.8,  2.0,  2.2,  2.4,  2.6};
constexpr Multipliers kSandPoints = {0,      0.0017, 0.0033, 0.005,  0.0067, 0.0083, 0.01,
                               0.0117, 0.0133, 0.015,  0.0167, 0.0188, 0.0208, 0.0229,
                               0.025,  0.0271, 0.0292, 0.0313, 0.0333, 0.0354, 0.0375,
                               0.0396, 0.0417, 0.0438, 0.0458};
constexpr Multipliers kLiquefiedSandPoints = {0,    0.07, 0.13, 0.2,  0.27, 0.33, 0.4,  0.47, 0.53,
                                        0.6,  0.67, 0.73, 0.8,  0.87, 0.93, 1.0,  1.07, 1.13,
                                        1.2,  1.27, 1.33, 1.4,  1.47, 1.53, 1.6};
constexpr Multipliers kWeakRockPoints = {0,    0.8,  1.6,  2.4,  3.2,  4.0,  4.8,  5.6,  6.4,
                                   7.2,  8.0,  8.8,  9.6,  10.4, 11.2, 12.0, 12.8, 13.6,
                                   14.4, 15.2, 16.0, 16.8, 17.6, 18.4, 19.2};
// These multipliers are applied to the width. For example, a 1.0 m width gives a largest tabulated
// deflection of 0.0027 m.
constexpr Multipliers kStrongRockPoints = {0,      0.0004, 0.0005, 0.0006, 0.0007, 0.0008, 0.0009,
                                     0.0010, 0.0011, 0.0012, 0.0013, 0.0014, 0.0015, 0.0016,
                                     0.0017, 0.0018, 0.0019, 0.0020, 0.0021, 0.0022, 0.0023,
                                     0.0024, 0.0025, 0.0026, 0.0027};
constexpr Multipliers kBrittleRockPoints = {0,   0.2, 0.4, 0.6,  0.8, 1.0,  1.4, 1.8,  2.2,
                                      2.6, 3.0, 3.2, 3.4,  3.6, 3.8,  4.0, 5.2,  6.4,
                                      7.6, 8.8, 10.0, 10.5, 11.0, 11.5, 12.0};
constexpr Multipliers kElasticPlasticPoints = {0,    0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40,
                                         0.45, 0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80, 0.85,
                                         0.90, 0.95, 1.00, 1.05, 1.10, 1.15, 1.20};

// Deflection at which the initial stiffness 0.65 E / (1 - nu^2) (Vesic 1961) reaches p_u.
double yield_deflection(double ultimate, double a, double b) {
  // Example: ultimate 100, a 1000 and b 0.5 give a stiffness of 0.65·1000/0.75 = 866.7, so the
  // result is 100/866.7 ≈ 0.115. If a = 0 or b = ±1, the result is not a finite positive number,
  // and the caller rejects it.
  return ultimate / (0.65 * a / (1.0 - b * b));
}

}  // namespace

// Each code resolves to one multiplier table and one base length. Deflection k is multiplier k
// times the base, so the first deflection is always 0. Codes with no rule return empty.
std::optional<std::array<double, kPyCurvePoints>> make_py_deflection_points(
    std::int32_t code, std::int32_t load_kind, double width, double py_depth,
    double reference_deflection) {
  // Any load_kind other than 1 is treated as cyclic.
  const bool static_load = load_kind == 1;
  const Multipliers* multipliers = nullptr;
  double base = 0.0;
  switch (code) {
    case kAir:
    case kWater:
    case kMassiveRock:
    case kElastic: multipliers = &kWidthPoints; base = width; break;
    case kApiSoftClay:
    case kSoftClayMatlock:
      multipliers = static_load ? &kSoftClayStaticPoints : &kSoftClayCyclicPoints;
      base = reference_deflection;
      break;
    case kStiffClayNoWater:
    case kModifiedStiffClay: multipliers = &kStiffClayPoints; base = reference_deflection; break;
    case kStiffClayWithWater: {
      // Both chart values must exist even for cyclic load, where only A_s is used. A depth or
      // width that the chart refuses therefore empties the result for either load kind.
      const std::optional<double> a = lookup_stiff_clay_chart(width, py_depth, load_kind);
      const std::optional<double> as = lookup_stiff_clay_chart(width, py_depth, 1);
      if (!a || !as) return std::nullopt;
      multipliers = static_load ? &kStiffClayWaterStaticPoints : &kStiffClayWaterCyclicPoints;
      // Example: A_s = 0.5 and a reference deflection of 0.01 give a static base of 0.005, so the
      // last point is 27·0.005 = 0.135. The cyclic base is 4.1·0.5·0.01 = 0.0205, so the last
      // point is 2.6·0.0205 ≈ 0.053.
      base = static_load ? *a * reference_deflection : 4.1 * *as * reference_deflection;
      break;
    }
    case kApiSand:
    case kSandReese: multipliers = &kSandPoints; base = width; break;
    case kLiquefiedSand: multipliers = &kLiquefiedSandPoints; base = reference_deflection; break;
    case kWeakRockReese: multipliers = &kWeakRockPoints; base = reference_deflection; break;
    case kStrongRock: multipliers = &kStrongRockPoints; base = width; break;
    case kWeakRockFragio: multipliers = &kBrittleRockPoints; base = reference_deflection; break;
    case kElasticPlastic: multipliers = &kElasticPlasticPoints; base = reference_deflection; break;
    default: return std::nullopt;
  }
  std::array<double, kPyCurvePoints> y{};
  for (int k = 0; k < kPyCurvePoints; ++k) y[k] = (*multipliers)[k] * base;
  return y;
}

std::vector<PyCurvePoints> tabulate_py_curves(const PyNodeTable& nodes, std::int32_t load_kind,
                                              std::int32_t cycles, double width,
                                              std::span<const double> node_ei,
                                              std::span<const std::int32_t> listed) {
  // There is one entry per list position, so index l always matches listed[l]. A node that is
  // skipped leaves its entry as value-initialised.
  std::vector<PyCurvePoints> tables(listed.size());
  // A negative node_count counts as zero, so every listed node then fails the range check.
  const auto count = static_cast<std::size_t>(std::max(nodes.node_count, 0));
  for (std::size_t l = 0; l < listed.size(); ++l) {
    const std::int32_t node = listed[l];
    if (node < 1 || static_cast<std::size_t>(node) > count) continue;
    const auto j = static_cast<std::size_t>(node - 1);
    // Each per-node vector is checked separately, so a table with vectors shorter than node_count
    // skips those nodes instead of reading past their end.
    if (j >= nodes.params.size() || j >= nodes.py_depth.size() ||
        j >= nodes.ultimate_resistance.size() || j >= nodes.residual_resistance.size() ||
        j >= nodes.reference_deflection.size()) {
      continue;
    }
    const auto& slots = nodes.params[j];
    // Slot 5 of the node's layer parameters holds the curve code. The two model parameters a and b
    // are taken from the slots according to that code.
    const std::int32_t code = model::py_curve_code(slots[5]);
    const double a = model::py_curve_parameter_a(code, slots);
    const double b = model::py_curve_parameter_b(code, slots);
    const double pu = nodes.ultimate_resistance[j];
    double reference = nodes.reference_deflection[j];
    // For these two codes, the stored reference deflection is replaced by the yield deflection
    // computed from p_u, a and b.
    if (code == kWeakRockFragio || code == kElasticPlastic) {
      reference = yield_deflection(pu, a, b);
      // No stiffness, or no resistance: no curve to space the points along.
      if (!(std::isfinite(reference) && reference > 0.0)) continue;
    }
    const std::optional<std::array<double, kPyCurvePoints>> y =
        make_py_deflection_points(code, load_kind, width, nodes.py_depth[j], reference);
    // Any non-finite deflection skips the node. For example, a NaN width or reference deflection
    // makes every point after the first non-finite.
    if (!y || !std::all_of(y->begin(), y->end(), [](double v) { return std::isfinite(v); })) {
      continue;
    }
    // If node_ei is shorter than the node index, the bending stiffness falls back to 0.0.
    const PyCurveParams curve{code, load_kind, cycles, width, nodes.py_depth[j], a, b,
                              j < node_ei.size() ? node_ei[j] : 0.0, pu,
                              nodes.residual_resistance[j], reference};
    PyCurvePoints& points = tables[l];
    points.deflection = *y;
    for (int k = 0; k < kPyCurvePoints; ++k) {
      // A failed evaluation gives 0 resistance at that point. The deflection is still kept.
      points.resistance[k] = evaluate_py_curve(curve, (*y)[k]).value_or(0.0);
    }
  }
  return tables;
}

PyCurveStatus tabulate_all_py_curves(const model::Project& project,
                                     const LateralPyNodes& py_nodes, PyCurvePointTables& out) {
  // The output is reset first, so a refused call leaves both tables in their default state.
  out = PyCurvePointTables{};
  const PyCurveSetup setup = py_curve_setup(project);
  if (!py_curve_inputs_valid(setup, project.layers)) return PyCurveStatus::refused;

  const int n = setup.element_count;
  const int node_total = model::node_count(n);
  const auto count = static_cast<std::size_t>(node_total);
  PyNodeTable nodes;
  nodes.node_count = node_total;
  // Copies the first count entries of a fixed run array. This requires count to be no greater than
  // kMaxNodes.
  auto first_nodes = [count](const std::array<double, model::kMaxNodes>& a) {
    return std::vector<double>(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count));
  };
  nodes.py_depth = first_nodes(py_nodes.py_depth);
  nodes.ultimate_resistance = first_nodes(py_nodes.ultimate_resistance);
  nodes.residual_resistance = first_nodes(py_nodes.residual_resistance);
  nodes.reference_deflection = first_nodes(py_nodes.reference_deflection);
  nodes.effective_stress.assign(count, 0.0);
  nodes.params.resize(count);
  std::vector<std::int32_t> listed(count);
  // Each node takes the parameters of the layer found at its depth. listed holds 1..node_total in
  // order, so points[j] belongs to node j+1 and goes into row j.
  for (int i = 1; i <= node_total; ++i) {
    const double z = engine::node_depth(i, setup.length, n);
    const engine::LayerAt at = engine::layer_at_depth(project.layers, z);
    nodes.params[static_cast<std::size_t>(i - 1)] =
        project.layers.params[static_cast<std::size_t>(at.index)];
    listed[static_cast<std::size_t>(i - 1)] = i;
  }
  // Every node gets the same bending stiffness: the pile's Young's modulus times its inertia.
  const std::vector<double> ei(count, project.pile.youngs_modulus * project.pile.inertia);
  // The project's static_load flag is passed as load_kind, so 1 means static and any other value
  // means cyclic.
  const std::vector<PyCurvePoints> points =
      tabulate_py_curves(nodes, project.lateral.static_load, project.lateral.cycle_count,
                         setup.diameter, ei, listed);
  for (std::size_t j = 0; j < count; ++j) {
    // Only rows 0..count-1 are written. Rows beyond the last node keep the values from the reset
    // above.
    std::copy(points[j].deflection.begin(), points[j].deflection.end(), out.deflection[j].begin());
    std::copy(points[j].resistance.begin(), points[j].resistance.end(), out.resistance[j].begin());
  }
  return PyCurveStatus::ok;
}

}  // namespace borvane::lateralfe
