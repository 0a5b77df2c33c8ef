#include "lateralfe/pylaws/py_resistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>

#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {

// --- Chart lookups -----------------------------------------------------------------------------

// Abscissae r = z / D of the charts: 0, 0.5, 1, ... (seven points for stiff clay, eleven for sand).
template <std::size_t N>
constexpr std::array<double, N> half_steps() {
  std::array<double, N> x{};
  for (std::size_t i = 0; i < N; ++i) x[i] = 0.5 * static_cast<double>(i);
  return x;
}

constexpr auto kClayR = half_steps<7>();
constexpr auto kSandR = half_steps<11>();

// Reese, Cox and Koop (1975), stiff clay with free water.
constexpr std::array<double, 7> kClayAs = {0.235, 0.364, 0.459, 0.525, 0.567, 0.591, 0.6};
constexpr std::array<double, 7> kClayAc = {0.2, 0.259, 0.29, 0.3, 0.3, 0.3, 0.3};
// Reese, Cox and Koop (1974), sand.
constexpr std::array<double, 11> kSandAs = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23,
                                            1.06, 0.98, 0.9,  0.89, 0.88};
constexpr std::array<double, 11> kSandAc = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98,
                                            0.94, 0.92, 0.9,  0.89, 0.88};
constexpr std::array<double, 11> kSandBs = {2.14, 1.83, 1.54, 1.27,  1.05, 0.86,
                                            0.71, 0.62, 0.53, 0.515, 0.5};
// The cyclic B chart is held in single precision; its end value is returned as the double 0.55.
constexpr std::array<double, 11> kSandBc = {
    double{0.53f}, double{0.72f}, double{0.83f},  double{0.86f}, double{0.82f}, double{0.77f},
    double{0.70f}, double{0.625f}, double{0.55f}, double{0.55f}, double{0.55f}};

// Three-point Lagrange interpolation: points k, k+1, k+2 for r in [x_k, x_k+1), the last three
// points in the last interval, end_value from the last abscissa on.
std::optional<double> chart_value(std::span<const double> x, std::span<const double> y,
                                  double end_value, double r) {
  if (!(r >= 0.0)) return std::nullopt;
  const std::size_t n = x.size();
  if (r >= x[n - 1]) return end_value;
  std::size_t k = 0;
  while (k + 1 < n - 1 && r >= x[k + 1]) ++k;
  if (k + 2 > n - 1) k = n - 3;
  const double x0 = x[k], x1 = x[k + 1], x2 = x[k + 2];
  return y[k] * (r - x1) * (r - x2) / ((x0 - x1) * (x0 - x2)) +
         y[k + 1] * (r - x0) * (r - x2) / ((x1 - x0) * (x1 - x2)) +
         y[k + 2] * (r - x0) * (r - x1) / ((x2 - x0) * (x2 - x1));
}

bool is_static(std::int32_t load_kind) { return load_kind == 1; }

}  // namespace

std::optional<double> lookup_stiff_clay_chart(double width, double depth, std::int32_t load_kind) {
  const auto& y = is_static(load_kind) ? kClayAs : kClayAc;
  return chart_value(kClayR, y, y.back(), depth / width);
}

std::optional<double> lookup_sand_chart_a(double width, double depth, std::int32_t load_kind) {
  const auto& y = is_static(load_kind) ? kSandAs : kSandAc;
  return chart_value(kSandR, y, 0.88, depth / width);
}

std::optional<double> lookup_sand_chart_b(double width, double depth, std::int32_t load_kind) {
  if (is_static(load_kind)) return chart_value(kSandR, kSandBs, 0.5, depth / width);
  return chart_value(kSandR, kSandBc, 0.55, depth / width);
}

namespace {

using namespace model::PyCurveCode;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180.0;

// A shallow (wedge) resistance limited by its deep (flow-around) cap. The cap is also taken when the
// shallow value is not a number (a clay strength of 0 gives 0/0 in sigma_v / c).
double capped(double shallow, double cap) { return shallow < cap ? shallow : cap; }

double positive_part(double v) { return v > 0.0 ? v : 0.0; }

// Slope factor of the clay and rock wedges for a ground surface inclined by the slope angle, the
// load acting down (S > 0) or up (S < 0) the slope.
double slope_factor(const PyResistanceInputs& in) {
  const double s = in.slope_angle * in.head_load;
  if (s == 0.0) return 1.0;
  const double theta = std::fabs(in.slope_angle) * kDegree;
  if (s > 0.0) return 1.0 / (1.0 + std::tan(theta));
  return std::cos(theta) / (std::sqrt(2.0) * std::cos(theta + kPi / 4.0));
}

// Batter factor on both resistances, a cubic in the batter angle x (degrees), taken positive when
// the pile leans with the load: 1.005 at x = 10, 1.595 at x = -10.
double batter_factor(const PyResistanceInputs& in) {
  const double b = in.batter_angle * in.head_load;
  if (b == 0.0) return 1.0;
  const double x = b > 0.0 ? std::fabs(in.batter_angle) : -std::fabs(in.batter_angle);
  return 1.0 + x * (-0.029 + x * (0.003 - 0.000005 * x));
}

// Ultimate resistance of soft and stiff clay (Matlock 1970): the wedge (sigma_v / c + 3 + J z / D)
// c D limited by the flow-around value 9 c D.
double clay_ultimate(double sigma_v, double c, double j, double z, double d, double fs) {
  return capped((sigma_v / c + 3.0 + j * z / d) * c * d * fs, 9.0 * c * d);
}

// Sand wedge and flow-around resistance (Reese, Cox and Koop 1974), with the wedge on a sloping
// ground surface; the slope enters through t = tan(theta) tan(beta).
double sand_resistance(const PyResistanceInputs& in, double sigma_v) {
  const double z = in.depth, d = in.diameter;
  const double phi = in.strength * kDegree;
  const double alpha = phi / 2.0;
  const double beta = kPi / 4.0 + phi / 2.0;
  const double k0 = 0.4;
  const double tan_a = std::tan(kPi / 4.0 - phi / 2.0);
  const double ka = tan_a * tan_a;
  const double s = in.slope_angle * in.head_load;
  double m = 1.0, d2 = 1.0;
  if (s != 0.0) {
    const double theta = std::fabs(in.slope_angle) * kDegree;
    const double t = std::tan(theta) * std::tan(beta);
    double r = 0.0;
    if (s > 0.0) {
      r = t / (1.0 + t);
      d2 = 1.0 - r;
    } else {
      r = t / (1.0 - t);
      d2 = 1.0 + r;
    }
    m = 4.0 * r * r * r - 3.0 * r * r + 1.0;
  }
  const double tan_phi = std::tan(phi), tan_beta = std::tan(beta), tan_alpha = std::tan(alpha);
  const double tan_bp = std::tan(beta - phi);
  const double p_wedge =
      sigma_v * (m * k0 * z * tan_phi * std::sin(beta) / (tan_bp * std::cos(alpha)) +
                 (tan_beta / tan_bp) * (d * d2 + z * tan_beta * tan_alpha * d2 * d2) +
                 m * k0 * z * tan_beta * (tan_phi * std::sin(beta) - tan_alpha) - ka * d);
  const double tb2 = tan_beta * tan_beta;
  const double tb4 = tb2 * tb2;
  const double p_flow = sigma_v * d * (ka * (tb4 * tb4 - 1.0) + k0 * tan_phi * tb4);
  return p_flow < p_wedge ? p_flow : p_wedge;
}

// Weak rock (Reese 1997): alpha_r q_r D (1 + 1.4 z / D) to 3 D, 5.2 alpha_r q_r D below.
double weak_rock_ultimate(const PyResistanceInputs& in, double fs) {
  const double z = in.depth, d = in.diameter;
  const double alpha_r = 1.0 - 2.0 * in.parameter1 / 300.0;
  const double q_r = 1000.0 * in.strength;
  if (z <= 3.0 * d) return alpha_r * fs * q_r * d * (1.0 + 1.4 * z / d);
  return 5.2 * alpha_r * q_r * d;
}

// Massive rock (Liang, Yang and Nusairat 2009): Hoek-Brown rock mass (Hoek, Carranza-Torres and
// Corkum 2002) with its equivalent Mohr-Coulomb strength at sigma_3 = sigma_v / 3; the smaller of
// the wedge and the flow-around resistance.
double massive_rock_ultimate(const PyResistanceInputs& in, double sigma_v, double fs) {
  const double z = in.depth, d = in.diameter, gamma = in.unit_weight;
  const double sigma_ci = in.strength, mi = in.parameter1, gsi = in.parameter2;
  const double mb = mi * std::exp((gsi - 100.0) / 28.0);
  double s = 0.0, a = 0.65 - gsi / 200.0;
  if (gsi >= 25.0) {
    s = std::exp((gsi - 100.0) / 9.0);
    a = 0.5;
  }
  const double sigma_c = 1000.0 * sigma_ci;
  const double sigma_3 = sigma_v / 3.0;
  const double sigma_1 = sigma_3 + sigma_c * std::pow(mb * sigma_3 / sigma_c + s, a);
  const double q = sigma_1 - sigma_3;
  const double sigma_n = sigma_3 + q * q / (2.0 * q + 0.5 * mb * sigma_c);
  const double tau = (sigma_n - sigma_3) * std::sqrt(1.0 + mb * sigma_c / (2.0 * q));
  const double phi = kPi / 2.0 - std::asin(2.0 * tau / q);
  const double c = tau - sigma_n * std::tan(phi);

  const double alpha = phi / 2.0;
  const double beta = kPi / 4.0 + phi / 2.0;
  const double k0 = 1.0 - std::sin(phi);
  const double tan_a = std::tan(kPi / 4.0 - phi / 2.0);
  const double ka = tan_a * tan_a;
  const double theta = std::fabs(in.slope_angle) * kDegree;
  const double tan_phi = std::tan(phi), tan_beta = std::tan(beta), tan_alpha = std::tan(alpha);
  const double cos_alpha = std::cos(alpha), sin_beta = std::sin(beta), cos_beta = std::cos(beta);

  const double f1 = (z * tan_beta / cos_alpha) * (c + 0.5 * k0 * gamma * z * tan_phi);
  const double f2 = (sigma_v * tan_beta * (d + z * tan_beta * tan_alpha) +
                     c * (d + 2.0 * z * tan_beta * tan_alpha) + 2.0 * c * cos_beta * cos_alpha) /
                    (sin_beta - tan_phi * cos_beta);
  const double w = 0.5 * k0 * gamma * z * z * tan_beta / cos_alpha;
  const double p_wedge =
      fs * (sin_beta * (2.0 * f1 * std::cos(theta) +
                        c * (d + 2.0 * z * tan_beta * tan_alpha) / cos_beta + f2 * tan_phi) +
            f2 * cos_beta - 2.0 * w * std::sin(theta) -
            positive_part(ka * gamma * d * (z - 2.0 * c / (gamma * std::sqrt(ka)))));

  const double sigma_1v = sigma_v + sigma_c * std::pow(mb * sigma_v / sigma_c + s, a);
  const double p_a = positive_part(ka * sigma_v - 2.0 * c * std::sqrt(ka));
  const double tau_max = 450.0 * std::sqrt(sigma_ci);  // kPa, sigma_ci in MPa
  const double p_flow = d * (kPi * sigma_1v / 4.0 - p_a + 2.0 * tau_max / 3.0);
  // At the surface of a poor rock mass (GSI < 25: s = 0) the wedge is 0/0; flow around governs.
  if (!std::isfinite(p_wedge)) return p_flow;
  return p_flow < p_wedge ? p_flow : p_wedge;
}

void set_both(PyResistance& out, double p) {
  out.ultimate = p;
  out.residual = p;
}

}  // namespace

void compute_py_ultimate_resistance(const PyResistanceInputs& in, PyResistance& out) {
  const double z = in.depth, d = in.diameter, gamma = in.unit_weight, c = in.strength;
  const double sigma_v = gamma * z;
  const double fs = slope_factor(in);
  const bool static_load = in.load_kind == 1;
  switch (in.code) {
    case kAir:
    case kWater: set_both(out, 0.0); break;
    case kApiSoftClay:
    case kSoftClayMatlock: {
      const double eps50 = in.parameter1, j = in.parameter2;
      const double pu = clay_ultimate(sigma_v, c, j, z, d, fs);
      out.reference_deflection = 2.5 * eps50 * d;
      if (static_load) {
        set_both(out, pu);
      } else {
        // Matlock (1970) cyclic: 0.72 p_u below x_r, falling linearly to 0 at the surface.
        out.ultimate = 0.72 * pu;
        const double x_r = 6.0 * c * d / (gamma * d + j * c);
        out.residual = z >= x_r ? 0.72 * pu : 0.72 * pu * z / x_r;
      }
      break;
    }
    case kStiffClayNoWater:
    case kModifiedStiffClay:
      set_both(out, clay_ultimate(sigma_v, c, in.parameter2, z, d, fs));
      out.reference_deflection = 2.5 * in.parameter1 * d;
      break;
    case kStiffClayWithWater: {
      // Reese, Cox and Koop (1975).
      const double y50 = in.parameter1 * d;
      const double pc = capped(((sigma_v + 2.0 * c) * d + 2.83 * c * z) * fs, 11.0 * c * d);
      out.ultimate = pc;
      out.reference_deflection = y50;
      const std::optional<double> a = lookup_stiff_clay_chart(d, z, in.load_kind);
      const std::optional<double> as = lookup_stiff_clay_chart(d, z, 1);
      if (!a || !as) break;  // no chart value above the surface: residual left as it was
      if (static_load) {
        out.residual = pc * (1.225 * std::sqrt(*a) - 0.411 - 0.75 * *a);
      } else {
        // y_p / y50 = 4.1 A_s, also in the limit y50 = 0.
        const double yp_over_y50 = y50 == 0.0 ? 4.1 * *as : 4.1 * *as * y50 / y50;
        out.residual = 0.936 * *a * pc - 0.102 * pc * yp_over_y50;
      }
      break;
    }
    case kApiSand: {
      const double a = static_load ? std::max(3.0 - 0.8 * z / d, 0.9) : 0.9;
      set_both(out, a * sand_resistance(in, sigma_v));
      out.reference_deflection = 3.0 * d / 80.0;
      break;
    }
    case kSandReese: {
      if (const std::optional<double> a = lookup_sand_chart_a(d, z, in.load_kind)) {
        set_both(out, *a * sand_resistance(in, sigma_v));
      }
      out.reference_deflection = 3.0 * d / 80.0;
      break;
    }
    case kLiquefiedSand: {
      // Rollins et al. (2005); depth in m, deflection in mm, resistance in kN/m; no slope.
      const double z1 = z + 1.0;
      const double a = 0.0000003 * std::pow(z1, 6.05);
      const double b = 2.8 * std::pow(z1, 0.11);
      const double cc = 2.85 * std::pow(z1, -0.41);
      const double pd = d >= 0.3 ? 3.81 * std::log(std::fabs(d)) + 5.6 : d / 0.3;
      const double curve = a * std::pow(150.0 * b, cc);
      const double pu = pd * (curve < 15.0 ? curve : 15.0);
      set_both(out, pu);
      double y_m = std::exp(std::log(pu / (a * pd)) / cc - std::log(b));  // mm
      if (y_m > 150.0) y_m = 150.0;
      out.reference_deflection = y_m / 1000.0;
      break;
    }
    case kWeakRockReese:
      set_both(out, weak_rock_ultimate(in, fs));
      out.reference_deflection = in.parameter2 * d;  // k_rm D
      break;
    case kStrongRock:
      set_both(out, 0.5 * 1000.0 * in.strength * d * fs);
      out.reference_deflection = 0.0004 * d;
      break;
    case kMassiveRock:
      set_both(out, massive_rock_ultimate(in, sigma_v, fs));
      out.reference_deflection = 0.0;
      break;
    case kWeakRockFragio: {
      const double q = 1000.0 * in.strength;
      set_both(out, capped((0.1 * z / d + 0.30000000000000004) * q * d * fs, 0.9 * q * d));
      out.reference_deflection = 0.0;
      break;
    }
    case kElasticPlastic:
      switch (in.soil_type) {
        case model::PyModelList::kClay:
          set_both(out, capped((3.0 + 0.5 * z / d + sigma_v / c) * c * d * fs, 9.0 * c * d));
          out.reference_deflection = 0.0;
          break;
        case model::PyModelList::kSand:
          set_both(out, sand_resistance(in, sigma_v));
          out.reference_deflection = 0.0;
          break;
        case model::PyModelList::kRock:
          set_both(out, weak_rock_ultimate(in, fs));
          out.reference_deflection = 0.0;
          break;
        default: break;  // computes nothing
      }
      break;
    case kElastic: set_both(out, 0.1 * in.parameter2 * d * d); break;
    default: break;  // an unknown model computes nothing
  }
  const double fb = batter_factor(in);
  out.ultimate *= fb;
  out.residual *= fb;
}

}  // namespace borvane::lateralfe
