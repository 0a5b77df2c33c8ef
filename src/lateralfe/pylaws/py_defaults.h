#pragma once

#include <cstdint>
#include <optional>

// Default parameters of the p-y laws from a layer's strength, for parameters the user leaves at
// their default. Units: kPa, degrees, kN/m3; unconfined compressive strength in MPa.
namespace borvane::lateralfe {

// Clay constant J from the undrained shear strength s_u (kPa): 0.5 up to 25 kPa, 0.25 above.
double default_clay_j(double su);

// Strain at half the peak stress, eps50, from s_u (kPa): 0.02 up to 24, 0.01 to 48, 0.007 to 96,
// 0.005 to 192, 0.004 above (bounds inclusive).
double default_clay_eps50(double su);

// Subgrade modulus constant k (kN/m3) of stiff clay from s_u (kPa), static (load_kind 1) or cyclic.
double default_stiff_clay_k(double su, std::int32_t load_kind);

// Subgrade modulus constant k (kN/m3) of sand from the friction angle phi (degrees, taken within
// 20 to 40): below the water table (water_state 1) or above it (0); empty for any other state.
std::optional<double> default_sand_k(double phi, std::int32_t water_state);

// Rock-mass modulus E_m (kPa) from the unconfined compressive strength q_u (MPa): 215 sqrt(q_u) MPa.
// Not a number for a negative q_u.
double rock_mass_modulus_from_ucs(double qu);

}  // namespace borvane::lateralfe
