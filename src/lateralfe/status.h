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

}  // namespace borvane::lateralfe
