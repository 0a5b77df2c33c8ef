#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Default method parameters of a layer offered by the layer dialog's method panel: the friction
// angle, shaft friction and bearing capacity factors of sand, the adhesion factor of bored clay and
// the rock mass modulus of general rock, each from the strength the layer's page holds.
//
// Strength kinds (StrengthInputType): 1 direct value (granular: friction angle, degrees; clay:
// undrained shear strength su, kPa; rock: unconfined compressive strength UCS, MPa), 2 SPT blow
// count, 3 (and any other value) cone tip resistance qc, MPa.
//
// Every function is pure. A NaN input gives NaN, never a band's value; the caller shows a value that
// is not finite as a placeholder and never stores it.
namespace borvane::engine {

// Friction angle (degrees) from an SPT blow count N: 28 up to N = 4, then linear through 30 at 10,
// 36 at 30, 41 at 50 and 43 at 60, 43 beyond.
double friction_angle_from_spt(double n);

// Friction angle (degrees) from a cone tip resistance qc (MPa), with r = 1000 qc / pa: 30 up to
// r = 20, then linear through 35 at 40, 40 at 120 and 45 at 200, 45 beyond.
double friction_angle_from_cone(double qc);

// Friction angle (degrees) from the page's value v of strength kind `kind`.
double friction_angle(double v, std::int32_t kind);

// Shaft friction factor Beta of driven piles in sand: tan(phi - 5 degrees), 0.1 below 5.1 degrees.
double sand_beta(double phi);

// Bearing capacity factor Nq of the API sand method (API RP 2GEO bands), linear between
// 8 at 20, 12 at 25, 20 at 30, 40 at 35 and 50 at 40 degrees; 8 below 20 and 50 from 40 up.
double api_nq(double phi);

// Nq of the reset to driven-pile methods, in steps: 8 below 28 degrees, 12 below 30, 20 below 40,
// 40 below 45, 50 from 45 up.
double pile_type_reset_nq(double phi);

// Undrained shear strength su (kPa) from the page's value: su = v (direct), 5 N (SPT), 1000 qc / 20
// (cone, MPa).
double clay_su(double v, std::int32_t kind);

// Adhesion factor Alpha of bored piles in clay (O'Neill and Reese 1999), with r = su / pa: 0.55 below
// r = 1.5, 0.55 - 0.1 (r - 1.5) up to 2.5, 0.4 above.
double fhwa_clay_alpha(double su);

// Unconfined compressive strength (MPa) from the page's value: v (direct), 5 N x 2 x 0.001 (SPT),
// (qc / 20) x 2 (cone), each computed in that order.
double rock_ucs(double v, std::int32_t kind);

// Elastic rock mass modulus Er-m (kPa) of the general rock method, 215 x sqrt(UCS) x 1000 in that
// order (UCS in MPa). The new-project layers use model::default_rock_mass_modulus, which can differ
// in the last place.
double general_rock_modulus(double ucs);

// The default parameters a method panel with a default box offers, in slot order (slot 3 first).
// An empty value means "no default": the panel shows the layer's current value in its place (the
// Nq chart gives none below 0 degrees).
struct MethodDefaults {
  int count = 0;  // parameters the model uses, 0 for a code without a default box
  std::array<std::optional<double>, 5> values{};
};

// Defaults of model `code` for the page's strength value v of kind `kind` (strength converted by
// kind). Codes without a default box (null, user-defined, unknown) give count 0. The ICP clay values
// are in slot order: YSR, St, Phi-f.
MethodDefaults method_panel_defaults(std::int32_t code, double v, std::int32_t kind);

}  // namespace borvane::engine
