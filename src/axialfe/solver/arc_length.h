#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/settlement.h"
#include "model/project.h"

// Nonlinear load-settlement response of one axially loaded pile by the finite-element method: n bar
// elements on T-Z shaft springs at every node and a Q-W base spring at the toe, the head load applied
// in arc-length steps (a spherical constraint on each step's displacement increment, Crisfield 1981)
// with Newton-Raphson correctors on the tangent stiffness. Units m, kN, kPa.
namespace borvane::axialfe {

// What the caller describes: the pile, its section and its layers.
struct AxialPileInput {
  std::int32_t element_count = 0;  // n, 1..300
  double length = 0.0;             // L, m
  double diameter = 0.0;           // D, m: the width of the T-Z and Q-W curves and the spring rule
  double youngs_modulus = 0.0;     // E, kPa
  engine::Section section;         // perimeter for the shaft springs, net area for EA
  double head_load = 0.0;          // P, kN at node 1; its sign sets the direction
  const model::LayerTable* layers = nullptr;
};

// Bounds on the work of one call; larger controls are refused.
inline constexpr std::int32_t kMaxIterationLimit = 1000;
inline constexpr std::int32_t kMaxStepBudget = 10000;

struct ArcLengthControls {
  std::int32_t iteration_limit = 30;    // equilibrium iterations per step (below 1: none)
  std::int32_t step_budget = 200;       // steps, accepted and rejected alike (below 1: none)
  double final_tolerance = 1e-6;        // bound on |F - Rint| / |F| for the finished state, 0 <= t < 1
  double displacement_limit = 1.0;      // m, bound on the largest |u|
  double initial_step_fraction = 0.1;   // first arc length as a share of the linear response, > 0
};

// The status of a run. 200..203 describe a step; a run ends with 0, 204, 205, 206 or -1.
enum class ArcLengthStatus : std::int32_t {
  refused = -1,             // the input or the controls cannot be analysed; nothing computed
  nothing_done = 0,         // the step budget is below 1
  no_root = 200,            // the step was rejected: the arc-length equation had no real root
  accepted = 201,           // the step converged with LF <= 1 and was accepted
  overshoot = 202,          // the step converged with LF > 1 and was rejected
  not_converged = 203,      // the step did not converge (or met a failed solve) and was rejected
  converged = 204,          // the internal forces balance the full head load within the tolerance
  budget_used = 205,        // the step budget is used up (or the set-up solve failed: no step)
  displacement_limit = 206, // the largest nodal displacement reached the limit
};

// Node j = 1..n + 1 at index j - 1. Steps s = 1..steps_taken at index s - 1; steps not taken are
// not stored. Every value is finite.
struct ArcLengthResult {
  ArcLengthStatus status = ArcLengthStatus::refused;
  std::int32_t steps_taken = 0;
  std::vector<double> effective_vertical_stress;  // kPa, per node
  std::vector<double> unit_shaft_resistance;      // fs, kPa, per node
  double toe_unit_end_bearing = 0.0;              // qb, kPa
  std::vector<double> axial_rigidity;             // EA, kN, per node
  std::vector<double> displacement;               // final u, m, per node
  std::vector<double> shaft_spring_force;         // final secant spring force, kN, per node
  double toe_force = 0.0;                         // kN
  std::vector<double> secant_stiffness;           // of the last spring update, kN/m, per node
  double toe_secant_stiffness = 0.0;              // kN/m
  std::vector<double> load_factor;                // LF after each step
  std::vector<double> head_displacement;          // u at node 1 after each step, m
  std::vector<std::vector<double>> axial_force;   // per step, n + 1 values: just below node j, kN
};

// The corrector's choice between the two real roots r1 (x1) and r2 (x2) of the arc-length equation:
// with d_k = (Du . v) + r_k (Du . duF), r1 when d1 > d2, else r2 (equal products take r2). It keeps
// the new increment v + dLF duF closest in direction to the step's increment Du so far.
double choose_corrector_root(double r1, double r2, double du_dot_v, double du_dot_duf);

// Runs the pile of `in` under its head load with the given controls. Reads only its arguments;
// progress (may be null) receives a header line and one line per equilibrium iteration. Refused
// (status -1, every output zero): n outside 1..300, L, D or E not positive and finite, P zero or not
// finite, no layers, a section or layer table the axial run would refuse, a node resistance or qb
// not finite; an initial step fraction not positive and finite, a final tolerance NaN, negative or
// 1 and above, a NaN displacement limit, an iteration limit above 1000 or a step budget above 10000.
// A support-free pile (singular set-up stiffness) ends with 205 and no step taken.
ArcLengthResult solve_axial_pile_arc_length(const AxialPileInput& in,
                                            const ArcLengthControls& controls,
                                            std::ostream* progress);

}  // namespace borvane::axialfe
