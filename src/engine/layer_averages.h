#pragma once

#include <optional>

#include "model/project.h"

// Length-weighted averages of the rock layers along the pile, the default rock-shaft interface
// strengths that follow from them, and the bearing-capacity factor chart.
namespace borvane::engine {

struct LayerAverages {
  bool valid = false;              // false when no non-null layer lies above the depth
  double average_modulus = 0.0;    // Er-m, kPa
  double average_poisson = 0.0;    // Mu-m
  double modulus_at_depth = 0.0;   // Er-m of the layer at the depth, kPa
  double poisson_at_depth = 0.0;   // Mu-m of the layer at the depth
  double average_strength = 0.0;   // MPa for rock
};

// Averages down to depth z (m below the pile head), each non-null layer weighted by the length of
// pile within it; the last layer continues downward. The stiffness pair is slots 6 and 7 for the
// general rock model (241) and slots 5 and 6 for every other model. With no length to weight
// (z = 0, only null layers above z, LayerNo < 1) or a result that is not a number, every value is
// zero and valid is false.
LayerAverages average_layer_properties(double z, const model::LayerTable& layers);

struct InterfaceStrength {
  bool valid = false;
  double cohesion = 0.0;  // kPa
  double friction = 0.0;  // degrees
  double dilation = 0.0;  // degrees
};

// Default cohesion, friction and dilation angles of the rock-shaft interface from the average
// unconfined compressive strength along the pile down to z (Kulhawy and Carter 1992). Zeros with
// valid false when the averages are not valid.
InterfaceStrength compute_default_interface_strength(const model::LayerTable& layers, double z);

// Bearing-capacity factor Nq at friction angle phi (degrees), read off a 20-point chart by
// three-point Lagrange interpolation; 200 from 46 degrees upward. Empty for phi < 0 or NaN: the
// caller keeps its value.
std::optional<double> lookup_nq_chart(double phi);

}  // namespace borvane::engine
