#include "lateralfe/pylaws/py_laws.h"

#include <cmath>

#include "lateralfe/pylaws/py_resistance.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {

using namespace model::PyCurveCode;

bool is_static(std::int32_t load_kind) { return load_kind == 1; }

// The smaller of the curve value and the initial straight line k x y (subgrade modulus k in
// kN/m3, depth x, deflection y).
double limit_by_initial_line(double curve, const PyCurveParams& n, double y) {
  const double line = n.modulus * n.depth * y;
  return line < curve ? line : curve;
}

// Cyclic soft clay, beyond 3 y_c: from 0.72 t down to p_r at 15 y_c when p_u > p_r
// (Matlock 1970), else level at 0.72 t.
double soft_clay_cyclic_tail(double t, const PyCurveParams& n, double y) {
  const double pu = n.ultimate, pr = n.residual, yc = n.reference_deflection;
  if (!(pu > pr)) return 0.72 * t;
  if (y <= 15.0 * yc) return 0.72 * t - (0.72 * t - pr) * (y - 3.0 * yc) / (12.0 * yc);
  return pr;
}

// API soft clay (API RP 2A): piecewise-linear curve through 0.5, 0.72 and 1.0 p_u.
double api_soft_clay(const PyCurveParams& n, double y) {
  const double pu = n.ultimate, yc = n.reference_deflection;
  if (is_static(n.load_kind)) {
    if (y <= yc) return 0.5 * pu * y / yc;
    if (y <= 3.0 * yc) return 0.5 * pu + 0.11 * pu * (y - yc) / yc;
    if (y <= 8.0 * yc) return 0.72 * pu + 0.28 * pu * (y - 3.0 * yc) / (5.0 * yc);
    return pu;
  }
  const double t = pu / 0.72;  // the full ultimate resistance
  if (y <= yc) return 0.5 * t * y / yc;
  if (y <= 3.0 * yc) return 0.5 * t + 0.11 * t * (y - yc) / yc;
  return soft_clay_cyclic_tail(t, n, y);
}

// Soft clay (Matlock 1970): cube-root curve.
double matlock_soft_clay(const PyCurveParams& n, double y) {
  const double pu = n.ultimate, yc = n.reference_deflection;
  if (is_static(n.load_kind)) {
    if (y <= 8.0 * yc) return 0.5 * pu * std::cbrt(y / yc);
    return pu;
  }
  const double t = pu / 0.72;
  if (y <= 3.0 * yc) return 0.5 * t * std::cbrt(y / yc);
  return soft_clay_cyclic_tail(t, n, y);
}

// Stiff clay without free water (Reese and Welch 1975): quarter-power curve, plateau at 16 y50
// (static) or at (16 + 9.6 log10 N) y50 (cyclic).
double stiff_clay_no_water(const PyCurveParams& n, double y) {
  const double pu = n.ultimate, yc = n.reference_deflection;
  if (is_static(n.load_kind)) {
    if (y <= 16.0 * yc) return 0.5 * pu * std::pow(y / yc, 0.25);
    return pu;
  }
  // The logarithm of the cycle count is taken in single precision.
  const double log_n = static_cast<double>(std::log10(static_cast<float>(n.cycles)));
  const double y_lim = (16.0 + 9.6 * log_n) * yc;
  if (y <= y_lim) return 0.5 * pu * std::pow(16.0 * y / y_lim, 0.25);
  return pu;
}

// Stiff clay with free water (Reese, Cox and Koop 1975).
double stiff_clay_with_water(const PyCurveParams& n, double y) {
  const double pu = n.ultimate, yc = n.reference_deflection;
  const std::optional<double> as = lookup_stiff_clay_chart(n.width, n.depth, 1);
  const std::optional<double> a_kind = lookup_stiff_clay_chart(n.width, n.depth, n.load_kind);
  if (!as || !a_kind) return NAN;  // no chart value at this depth: the curve is undefined
  double p = 0.0;
  if (is_static(n.load_kind)) {
    const double a = *as;
    if (y <= a * yc) {
      p = 0.5 * pu * std::sqrt(y / yc);
    } else if (y <= 6.0 * a * yc) {
      p = pu * (0.5 * std::sqrt(y / yc) - 0.055 * std::pow((y - a * yc) / (a * yc), 1.25));
    } else if (y <= 18.0 * a * yc) {
      p = pu * (0.5 * std::sqrt(6.0 * a) - 0.411) - 0.0625 * pu * (y - 6.0 * a * yc) / yc;
    } else {
      p = pu * (0.5 * std::sqrt(6.0 * a) - 0.411 - 0.75 * a);
    }
  } else {
    const double ac = *a_kind;
    const double yp = 4.1 * *as * yc;
    if (y <= 0.6 * yp) {
      const double u = std::fabs(y - 0.45 * yp) / (0.45 * yp);
      p = ac * pu * (1.0 - u * u * std::sqrt(u));
    } else if (y <= 1.8 * yp) {
      // The 0.6 of this term is held in single precision.
      p = 0.936 * ac * pu - 0.085 * pu * (y - 0.6000000238418579 * yp) / yc;
    } else {
      p = 0.936 * ac * pu - 0.102 * pu * yp / yc;
    }
  }
  return limit_by_initial_line(p, n, y);
}

// API sand (API RP 2A): hyperbolic tangent.
double api_sand(const PyCurveParams& n, double y) {
  if (n.ultimate <= 0.01) return 0.0;
  return n.ultimate * std::tanh(n.modulus * n.depth * y / n.ultimate);
}

// Sand (Reese, Cox and Koop 1974): parabola to y_m = b/60, straight line to y_u = 3b/80, plateau.
double reese_sand(const PyCurveParams& n, double y) {
  const std::optional<double> a = lookup_sand_chart_a(n.width, n.depth, n.load_kind);
  const std::optional<double> b = lookup_sand_chart_b(n.width, n.depth, n.load_kind);
  if (!a || !b) return NAN;
  const double pu = n.ultimate;
  const double pm = *b * pu / *a;
  const double ym = n.width / 60.0;
  const double yu = 3.0 * n.width / 80.0;
  const double m = (pu - pm) / (yu - ym);
  const double exponent = pm / (m * ym);
  const double c = pm / std::pow(ym, 1.0 / exponent);
  double p = 0.0;
  if (y <= ym) {
    p = c * std::pow(y, 1.0 / exponent);
  } else if (y <= yu) {
    p = pm + m * (y - ym);
  } else {
    p = pu;
  }
  return limit_by_initial_line(p, n, y);
}

// Liquefied sand (Rollins et al. 2005): power law in millimetres with a diameter factor.
double liquefied_sand(const PyCurveParams& n, double y) {
  const double z1 = n.depth + 1.0;
  const double a = 3e-7 * std::pow(z1, 6.05);
  const double b = 2.8 * std::pow(z1, 0.11);
  const double c = 2.85 * std::pow(z1, -0.41);
  // 3.81 and 5.6 are held in single precision.
  const double pd =
      n.width < 0.3 ? n.width / 0.3 : 3.809999942779541 * std::log(n.width) + 5.599999904632568;
  const double pu = n.ultimate;
  const double y_u = std::exp(std::log(pu / (pd * a)) / c - std::log(b)) / 1000.0;
  const double y_lim = y_u <= 0.15 ? y_u : 0.15;
  if (y > y_lim) return pu;
  const double power = a * std::pow(1000.0 * b * y, c);
  return pd * (power < 15.0 ? power : 15.0);
}

// Quarter-power curve to p_u at 16 y_c (weak rock, Reese 1997).
double quarter_power(double pu, double yc, double y) {
  if (y <= 16.0 * yc) return 0.5 * pu * std::pow(y / yc, 0.25);
  return pu;
}

// Weak rock (Reese 1997): quarter-power curve limited by the initial line k_ir E_ir y.
double weak_rock_reese(const PyCurveParams& n, double y) {
  const double curve = quarter_power(n.ultimate, n.reference_deflection, y);
  const double x = n.depth, b = n.width;
  const double k_ir = (x >= 0.0 && x <= 3.0 * b) ? 100.0 + 400.0 * x / (3.0 * b) : 500.0;
  const double line = k_ir * n.modulus * y;
  return line < curve ? line : curve;
}

// Strong rock: two straight lines and a plateau.
double strong_rock(const PyCurveParams& n, double y) {
  const double pu = n.ultimate, b = n.width, yc = n.reference_deflection;
  if (y <= yc) return 2000.0 * (pu / b) * y;
  if (y <= 6.0 * yc) return 0.8 * pu + 100.0 * (pu / b) * (y - 0.0004 * b);
  return pu;
}

// Massive rock (Liang, Yang and Nusairat 2009): hyperbola with the initial modulus K_i.
double massive_rock(const PyCurveParams& n, double y) {
  const double em = n.modulus, b = n.width;
  const double k_i = em * (b / 0.305) * 0.6065306597126334 *
                     std::pow(n.pile_ei / (em * b * b * b * b), 0.284);
  return y / (y / n.ultimate + 1.0 / k_i);
}

// Elastic stiffness of a rock or soil mass, after Vesic (1961): 0.65 E / (1 - nu^2).
double elastic_stiffness(const PyCurveParams& n) {
  return 0.65 * n.modulus / (1.0 - n.poisson * n.poisson);
}

// Weak rock with a brittle drop near the surface: elastic to p_u; within 6 b of the surface it
// falls to 0.1 p_u beyond 10 t.
double weak_rock_brittle(const PyCurveParams& n, double y) {
  const double pu = n.ultimate;
  const double ke = elastic_stiffness(n);
  const double t = pu / ke;
  if (y <= t) return ke * y;
  if (n.depth > 6.0 * n.width) return pu;
  if (y <= 3.0 * t) return pu;
  if (y <= 4.0 * t) return pu - 0.5 * pu * (y - 3.0 * t) / t;
  if (y <= 10.0 * t) return 0.5 * pu - 0.4 * pu * (y - 4.0 * t) / (6.0 * t);
  return 0.1 * pu;
}

double elastic_plastic(const PyCurveParams& n, double y) {
  const double ke = elastic_stiffness(n);
  if (y <= n.ultimate / ke) return ke * y;
  return n.ultimate;
}

}  // namespace

std::optional<double> evaluate_py_curve(const PyCurveParams& node, double y_signed) {
  double (*law)(const PyCurveParams&, double) = nullptr;
  switch (node.code) {
    case kAir:
    case kWater: return 0.0;
    case kApiSoftClay: law = api_soft_clay; break;
    case kSoftClayMatlock: law = matlock_soft_clay; break;
    case kStiffClayNoWater: law = stiff_clay_no_water; break;
    case kModifiedStiffClay:
      // Brown's modification: the curve of 23 limited by the initial line.
      law = [](const PyCurveParams& n, double y) {
        return limit_by_initial_line(stiff_clay_no_water(n, y), n, y);
      };
      break;
    case kStiffClayWithWater: law = stiff_clay_with_water; break;
    case kApiSand: law = api_sand; break;
    case kSandReese: law = reese_sand; break;
    case kLiquefiedSand: law = liquefied_sand; break;
    case kWeakRockReese: law = weak_rock_reese; break;
    case kStrongRock: law = strong_rock; break;
    case kMassiveRock: law = massive_rock; break;
    case kWeakRockFragio: law = weak_rock_brittle; break;
    case kElasticPlastic: law = elastic_plastic; break;
    case kElastic: law = [](const PyCurveParams& n, double y) { return n.modulus * y; }; break;
    default: return std::nullopt;
  }
  // The law is symmetric in y. No deflection (or none that is a number), no resistance, before any
  // division by y_c or p_u.
  const double y = std::fabs(y_signed);
  if (y == 0.0 || std::isnan(y)) return 0.0;
  const double p = law(node, y);
  // Inputs that leave a law undefined (zero width, y_c, modulus, ...) give 0, not inf or NaN.
  return std::isfinite(p) ? p : 0.0;
}

}  // namespace borvane::lateralfe
