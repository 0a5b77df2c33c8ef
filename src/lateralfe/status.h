#pragma once

// Statuses of the lateral analysis routines. Each is returned [[nodiscard]]; nothing is thrown.
namespace borvane::lateralfe {

// build_py_curves and tabulate_all_py_curves.
enum class PyCurveStatus {
  ok,
  // The setup or the layer table cannot describe a pile in the ground: element count outside
  // 1..300, diameter or length not positive and finite, layer count outside 1..50, a thickness
  // negative or not finite, a layer slot or p-multiplier not finite. Every output is zero.
  refused,
  // A node's output came out infinite or not a number. Every output is zero.
  not_finite,
};

// run_lateral_load_steps: how the load-step driver ended, or what the last step did while it runs.
enum class LateralRunStatus : int {
  refused = -1,             // input refused before any step; every output zero
  started = 0,              // set at the start of every outer iteration
  no_root = 100,            // the arc-length equation had no real root; step undone, arc length halved
  accepted = 101,           // the step converged with a load factor <= 1 and was accepted
  overshoot = 102,          // the step converged beyond the full load; undone, arc length halved
  not_converged = 103,      // no convergence within the iterations allowed (or a singular or
                            // non-finite state); undone, arc length halved
  full_load = 104,          // the full load is carried (also the end when the outer iterations
                            // allowed are used up before the soil-movement forces settle)
  steps_used_up = 105,      // the load steps allowed were taken without carrying the full load
  displacement_limit = 106, // a displacement or rotation reached the displacement limit
  settled = 107,            // the soil-movement forces settled: the nodal results are final
};

}  // namespace borvane::lateralfe
