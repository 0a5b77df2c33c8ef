#include "lateralfe/pylaws/py_resistance.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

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

}  // namespace borvane::lateralfe
