/*
 * Converts a layer page's strength value into the default method parameters of its model. Each
 * strength kind is first turned into a friction angle, su or UCS, through piecewise-linear or
 * stepped bands. method_panel_defaults then picks the factors its model code uses, in slot order.
 * The band functions test for NaN first, and the other conversions carry NaN through arithmetic.
 */
#include "engine/default_correlations.h"

#include <cmath>
#include <limits>

#include "engine/layer_averages.h"
#include "engine/shaft_resistance.h"
#include "model/codes.h"

namespace borvane::engine {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double friction_angle_from_spt(double n) {
  if (std::isnan(n)) return kNaN;
  if (n <= 4.0) return 28.0;
  // Each band starts where the previous one ends: N = 7 gives 28 + 3/3 = 29 degrees.
  if (n <= 10.0) return 28.0 + (n - 4.0) / 3.0;
  if (n <= 30.0) return 30.0 + 3.0 * (n - 10.0) / 10.0;
  if (n <= 50.0) return 36.0 + 0.25 * (n - 30.0);
  if (n <= 60.0) return 41.0 + (n - 50.0) / 5.0;
  return 43.0;
}

double friction_angle_from_cone(double qc) {
  if (std::isnan(qc)) return kNaN;
  // Example: r = 80 falls in the third band, giving 35 + 0.0625 x 40 = 37.5 degrees.
  const double r = 1000.0 * qc / kAtmosphericPressure;
  if (r <= 20.0) return 30.0;
  if (r <= 40.0) return 30.0 + 0.25 * (r - 20.0);
  if (r <= 120.0) return 35.0 + 0.0625 * (r - 40.0);
  if (r <= 200.0) return 40.0 + 0.0625 * (r - 120.0);
  return 45.0;
}

double friction_angle(double v, std::int32_t kind) {
  // Any kind other than direct or SPT is read as a cone resistance.
  if (kind == model::StrengthInputType::kDirect) return v;
  if (kind == model::StrengthInputType::kSpt) return friction_angle_from_spt(v);
  return friction_angle_from_cone(v);
}

double sand_beta(double phi) {
  if (std::isnan(phi)) return kNaN;
  // Example: phi = 30 gives tan 25 degrees.
  return phi >= 5.1 ? tan_degrees(phi - 5.0) : 0.1;
}

double api_nq(double phi) {
  if (std::isnan(phi)) return kNaN;
  if (phi < 20.0) return 8.0;
  if (phi < 25.0) return 8.0 + 4.0 * (phi - 20.0) / 5.0;
  if (phi < 30.0) return 12.0 + 8.0 * (phi - 25.0) / 5.0;
  if (phi < 35.0) return 20.0 + 20.0 * (phi - 30.0) / 5.0;
  if (phi < 40.0) return 40.0 + 10.0 * (phi - 35.0) / 5.0;
  return 50.0;
}

double pile_type_reset_nq(double phi) {
  if (std::isnan(phi)) return kNaN;
  if (phi < 28.0) return 8.0;
  if (phi < 30.0) return 12.0;
  if (phi < 40.0) return 20.0;
  if (phi < 45.0) return 40.0;
  return 50.0;
}

double clay_su(double v, std::int32_t kind) {
  if (kind == model::StrengthInputType::kDirect) return v;
  if (kind == model::StrengthInputType::kSpt) return 5.0 * v;
  return 1000.0 * v / 20.0;
}

double fhwa_clay_alpha(double su) {
  if (std::isnan(su)) return kNaN;
  const double r = su / kAtmosphericPressure;
  if (r < 1.5) return 0.55;
  // r = 2 gives 0.5; at r = 2.5 the line reaches 0.45, and only above 2.5 does 0.4 apply.
  if (r <= 2.5) return 0.55 - 0.1 * (r - 1.5);
  return 0.4;
}

double rock_ucs(double v, std::int32_t kind) {
  if (kind == model::StrengthInputType::kDirect) return v;
  // Example: N = 20 gives 5 x 20 x 2 x 0.001 = 0.2 MPa.
  if (kind == model::StrengthInputType::kSpt) return 5.0 * v * 2.0 * 0.001;
  return (v / 20.0) * 2.0;
}

// Example: UCS = 4 MPa gives 215 x 2 x 1000 = 430000 kPa.
double general_rock_modulus(double ucs) { return 215.0 * std::sqrt(ucs) * 1000.0; }

MethodDefaults method_panel_defaults(std::int32_t code, double v, std::int32_t kind) {
  namespace c = model::LayerModelCode;
  MethodDefaults d;
  // Resets count, then fills slots from 0 with no bounds check; the longest list passed here has
  // five entries, the array's size.
  const auto set = [&d](std::initializer_list<std::optional<double>> values) {
    d.count = 0;
    for (const auto& x : values) d.values[static_cast<std::size_t>(d.count++)] = x;
  };
  switch (code) {
    case c::kApiClay:
    case c::kUsaceClay: set({0.5}); break;
    case c::kIcpClay: set({2.0, 5.0, 25.0}); break;
    case c::kApiSand: {
      const double phi = friction_angle(v, kind);
      set({sand_beta(phi), api_nq(phi)});
      break;
    }
    case c::kUsaceSand: {
      const double phi = friction_angle(v, kind);
      set({sand_beta(phi), lookup_nq_chart(phi)});
      break;
    }
    case c::kIcpSand: set({29.0}); break;
    case c::kFhwaClay: set({fhwa_clay_alpha(clay_su(v, kind))}); break;
    case c::kFhwaSand: set({1.5}); break;
    case c::kRollinsGravellySand: set({2.0}); break;
    case c::kRollinsGravel: set({3.4}); break;
    case c::kGeneralRock: set({0.25, 0.5, 2.5, general_rock_modulus(rock_ucs(v, kind)), 0.25}); break;
    // Codes without a default box keep count 0 and every value empty.
    default: break;
  }
  return d;
}

}  // namespace borvane::engine
