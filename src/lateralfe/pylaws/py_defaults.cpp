/*
 * Turns a layer's strength into default p-y law parameters: step tables for the clay J, eps50 and
 * stiff-clay k, a power law in the clamped friction angle for sand k, and a square-root law for
 * the rock-mass modulus.
 */
#include "lateralfe/pylaws/py_defaults.h"

#include <algorithm>
#include <cmath>

namespace borvane::lateralfe {

double default_clay_j(double su) { return su <= 25.0 ? 0.5 : 0.25; }

double default_clay_eps50(double su) {
  if (su <= 24.0) return 0.02;
  if (su <= 48.0) return 0.01;
  if (su <= 96.0) return 0.007;
  if (su <= 192.0) return 0.005;
  return 0.004;
}

double default_stiff_clay_k(double su, std::int32_t load_kind) {
  // Any load_kind other than 1 takes the cyclic value.
  const bool static_load = load_kind == 1;
  if (su <= 100.0) return static_load ? 135700.0 : 54300.0;
  if (su <= 200.0) return static_load ? 271400.0 : 108500.0;
  return static_load ? 543000.0 : 217000.0;
}

std::optional<double> default_sand_k(double phi, std::int32_t water_state) {
  // A phi of 45 is evaluated as 40.
  const double angle = std::clamp(phi, 20.0, 40.0);
  if (water_state == 1) return 3.2837e-5 * std::pow(angle, 5.6945);
  if (water_state == 0) return 4.14201e-6 * std::pow(angle, 6.4161);
  return std::nullopt;
}

// The factor 1000 turns MPa into kPa; q_u = 4 gives 430000.
double rock_mass_modulus_from_ucs(double qu) { return 215.0 * 1000.0 * std::sqrt(qu); }

}  // namespace borvane::lateralfe
