#pragma once

#include <array>

#include "model/limits.h"

namespace borvane::model {

// Per-node results of the lateral end-force pass, index j - 1 for node j (node 1 the pile head);
// meanings and signs those of the beam end forces. Separate from every axial result block.
struct LateralNodeResults {
  std::array<double, kMaxNodes> deflection{};  // m
  std::array<double, kMaxNodes> rotation{};    // rad
  std::array<double, kMaxNodes> bending_moment{};  // kN.m
  std::array<double, kMaxNodes> shear_force{};     // kN
  std::array<double, kMaxNodes> depth{};           // m below the pile head
  std::array<double, kMaxNodes> soil_reaction{};   // kN/m

  friend bool operator==(const LateralNodeResults&, const LateralNodeResults&) = default;
};

}  // namespace borvane::model
