#pragma once

#include <cstdint>
#include <optional>

// Ultimate resistance, residual resistance and reference deflection of the p-y models at one depth,
// and the digitised chart coefficients of the stiff-clay-with-free-water and Reese sand curves.
// Units: kN, m, kPa; rock strengths in MPa; angles in degrees. Pure functions, no state.
namespace borvane::lateralfe {

// The twelve inputs of one resistance evaluation.
struct PyResistanceInputs {
  std::int32_t code = 0;       // PyCurveCode
  std::int32_t soil_type = 0;  // LayerTable.layer_type; read by code 51 only (2 clay, 3 sand, 4 rock)
  double unit_weight = 0.0;    // kN/m3, average effective unit weight above the depth
  double strength = 0.0;       // c (kPa), phi (degrees) or uniaxial strength (MPa) by model
  double parameter1 = 0.0;     // eps50, RQD (%), m_i, ... by model
  double parameter2 = 0.0;     // J, k_rm, GSI, spring modulus k (kPa), ... by model
  std::int32_t load_kind = 0;  // 1 static, any other value cyclic
  double slope_angle = 0.0;    // degrees, inclination of the ground surface
  double batter_angle = 0.0;   // degrees, inclination of the pile
  double head_load = 0.0;      // kN, horizontal head load; only its sign is used
  double diameter = 0.0;       // m
  double depth = 0.0;          // m, the depth at which the curve is evaluated
};

struct PyResistance {
  double ultimate = 0.0;              // p_u, kN/m
  double residual = 0.0;              // p_r, kN/m
  double reference_deflection = 0.0;  // m
};

// Writes into out only what the model of in.code computes (a model that computes nothing, or an
// unknown code, leaves out as it was), then multiplies out.ultimate and out.residual by the batter
// factor, for every code.
void compute_py_ultimate_resistance(const PyResistanceInputs& in, PyResistance& out);

// Chart coefficients against r = depth / width: the quadratic through three neighbouring chart
// points, the end value from the last abscissa on. Empty for r < 0 or r not a number.
// Stiff clay with free water (Reese): A_s (load_kind 1) or A_c.
std::optional<double> lookup_stiff_clay_chart(double width, double depth, std::int32_t load_kind);
// Reese sand: A_s or A_c, and B_s or B_c.
std::optional<double> lookup_sand_chart_a(double width, double depth, std::int32_t load_kind);
std::optional<double> lookup_sand_chart_b(double width, double depth, std::int32_t load_kind);

}  // namespace borvane::lateralfe
