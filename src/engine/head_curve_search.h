#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/capacity_profile.h"
#include "engine/settlement.h"
#include "model/project.h"

// What the settlement methods share: the bracket of a load on a head curve, the Newton iteration of
// the Kulhawy and Carter phases, and the capacity set-up of every method.
namespace borvane::engine {

// The first pair of neighbouring points (k, k+1), 0-based, with loads[k] <= h <= loads[k+1].
struct CurveBracket {
  int k = -1;             // -1 when no pair brackets h
  double fraction = 0.0;  // (loads[k+1] - h) / (loads[k+1] - loads[k]); 1 when the two loads are equal
  bool found() const { return k >= 0; }
};

CurveBracket find_curve_bracket(std::span<const double> loads, double h);

// values[k+1] - (values[k+1] - values[k]) * fraction: the linear interpolation of a value carried
// by the curve points (settlement, toe displacement) at the bracketed load; values[k] when the two
// loads are equal. 0 when the bracket was not found.
double interpolate_in_bracket(const CurveBracket& bracket, std::span<const double> values);

struct NewtonResult {
  double root = 0.0;        // last iterate
  double residual = 0.0;    // g(root)
  int updates = 0;          // Newton updates made (at most kNewtonMaxUpdates)
  bool converged = false;   // |residual| <= kNewtonTolerance
  bool zero_slope = false;  // stopped on a slope of 0 (or not a number)
};

inline constexpr double kNewtonStep = 1e-4;       // m, the difference step h
inline constexpr double kNewtonTolerance = 1e-5;  // kN, on the residual
inline constexpr int kNewtonMaxUpdates = 24;

// Newton iteration from w = 0 for a residual g(w) (kN against m): while |r| > 1e-5 and fewer than
// 24 updates were made, the slope is the five-point forward difference
// (-25 g(w) + 48 g(w+h) - 36 g(w+2h) + 16 g(w+3h) - 3 g(w+4h)) / (12 h) with h = 1e-4 m, and
// w := w - r / slope. A slope of 0 ends the search with zero_slope set. A non-converged search keeps
// its last w.
template <typename Residual>
NewtonResult newton_from_zero(Residual&& g) {
  NewtonResult out;
  double w = 0.0;
  double r = g(w);
  while (std::abs(r) > kNewtonTolerance && out.updates < kNewtonMaxUpdates) {
    const double g1 = r;  // g(w), the point the iteration stands on
    const double g2 = g(w + kNewtonStep);
    const double g3 = g(w + 2.0 * kNewtonStep);
    const double g4 = g(w + 3.0 * kNewtonStep);
    const double g5 = g(w + 4.0 * kNewtonStep);
    const double slope = (-25.0 * g1 + 48.0 * g2 - 36.0 * g3 + 16.0 * g4 - 3.0 * g5) / 0.0012;
    if (slope == 0.0 || !std::isfinite(slope)) {
      out.zero_slope = true;
      break;
    }
    w = w - r / slope;
    r = g(w);
    ++out.updates;
  }
  out.root = w;
  out.residual = r;
  out.converged = std::abs(r) <= kNewtonTolerance;
  return out;
}

// ---------------------------------------------------------------------------------------------
// Set-up shared by the three settlement methods.

// Capacities of a settlement method's pile, computed once per method call.
struct SettlementCapacities {
  double perimeter = 0.0;   // P of the analysed section, m
  double gross_area = 0.0;  // A_g, m2
  double net_area = 0.0;    // A_n, m2
  const NodeResistances* nodes = nullptr;  // the node resistances: the run's, or own
  std::unique_ptr<NodeResistances> own;    // computed here when the run has none for the section
};

// Node resistances and weight of the pile of the input for the given section (the run's shared
// values where they belong to that section), and the capacity outputs of every method written into
// out: f_j, q_b (0 in tension), Us = sum f_j P V_j, Ub = q_b A_g, W = the weight at node N+1.
// Returns false (outputs as far as computed) when the input cannot be analysed: no layer table, N
// outside 1..300, an unknown section type or no layers.
bool prepare_settlement_capacities(const SettlementInput& in, const Section& section,
                                   SettlementCapacities& caps, SettlementResult& out);

// Summed thickness (m) of the null layers (LayerType 1) of the profile: the free length above a
// rock socket.
double null_layer_thickness(const model::LayerTable& layers);

// True when every head-curve value, every distribution value and s_H of the result is finite.
bool settlement_outputs_finite(const SettlementResult& r);

// Zeroes the head curve, the load distribution and s_H, keeping the capacities.
void clear_settlement_outputs(SettlementResult& r);

// Ends a method whose head curve interpolates the settlement directly: s_H from the first bracket
// of the design load on the curve (status done_status), and the backstop that zeroes every output
// that is not finite (status failed_status). Without a bracket the status stays as it was.
void settle_design_load(SettlementResult& r, double design_load, std::int32_t done_status,
                        std::int32_t failed_status);

}  // namespace borvane::engine
