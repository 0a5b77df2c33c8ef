/*
 * Computes the cross-section geometry of six section types and, from the net area, the pile's
 * self-weight down to each node. compute_pile_weight calls compute_section_properties first and
 * returns its failure before reading any layers. It then places each node with node_depth and
 * layer_at_depth. Each node's weight is the full layers above it plus the part of its own layer
 * above the node.
 */
#include "engine/section_properties.h"

#include <algorithm>

#include "engine/layer_lookup.h"
#include "model/codes.h"

namespace borvane::engine {

namespace {
constexpr double kPi = 3.141592653589793;
// Powers are formed first, as the section formulas write them (D^2, D^4, H^3).
constexpr double square(double x) { return x * x; }
constexpr double cube(double x) { return x * x * x; }
constexpr double fourth(double x) { return square(x) * square(x); }
}

int compute_section_properties(std::int32_t section_type,
                               const std::array<double, model::kSectionDims>& dims,
                               SectionProperties& out) {
  const double d1 = dims[0], d2 = dims[1], d3 = dims[2], d4 = dims[3];
  switch (section_type) {
    case model::SectionType::kCircular:
      out.perimeter = kPi * d1;
      // 0.7853981633974483 is pi/4, so the area is pi D^2 / 4.
      out.gross_area = 0.7853981633974483 * square(d1);
      out.net_area = out.gross_area;
      // 0.015625 is 1/64, giving I = pi D^4 / 64.
      out.inertia = kPi * fourth(d1) * 0.015625;
      return kSectionOk;
    case model::SectionType::kRectangular:  // B = d1, H = d2
      out.perimeter = 2.0 * (d1 + d2);
      out.gross_area = d1 * d2;
      out.net_area = out.gross_area;
      out.inertia = d1 * cube(d2) / 12.0;
      return kSectionOk;
    case model::SectionType::kOctagonal:  // width across flats D = d1
      // 2.414213562373095 is 1 + sqrt 2. A regular octagon with width D across flats has side D /
      // (1 + sqrt 2), and the perimeter is eight sides.
      out.perimeter = 8.0 * d1 / 2.414213562373095;
      // 0.41421356... is sqrt 2 - 1, so the area of the regular octagon is 2 (sqrt 2 - 1) D^2.
      out.gross_area = 2.0 * 0.41421356237309515 * square(d1);
      out.net_area = out.gross_area;
      out.inertia = 0.0547 * fourth(d1);
      return kSectionOk;
    case model::SectionType::kH: {  // B = d1, H = d2, web t = d3, flange T = d4
      const double b = d1, h = d2, t = d3, tf = d4;
      out.perimeter = 2.0 * (b + h);  // the enclosing rectangle
      out.gross_area = b * h;
      // Two flanges plus the web between them. For example, B = 0.3, H = 0.3, t = 0.01 and T =
      // 0.02 give 0.012 + 0.0026 = 0.0146 m2.
      out.net_area = 2.0 * b * tf + t * (h - 2.0 * tf);
      const double web = h - 2.0 * tf;
      // The full B x H rectangle minus the two gaps beside the web, which have height H - 2T and
      // combined width B - t.
      out.inertia = (b * cube(h) - cube(web) * (b - t)) / 12.0;
      return kSectionOk;
    }
    case model::SectionType::kPipe:  // outside D1 = d1, inside D2 = d2
      out.perimeter = kPi * d1;
      out.gross_area = 0.7853981633974483 * square(d1);
      // Only the annulus counts toward net area; gross area and perimeter use the outside
      // diameter.
      out.net_area = (square(d1) - square(d2)) * kPi * 0.25;
      out.inertia = kPi * (fourth(d1) - fourth(d2)) * 0.015625;
      return kSectionOk;
    // d1 is not read for this type.
    case model::SectionType::kUserDefined:  // perimeter, toe area, second moment given
      out.perimeter = d2;
      out.gross_area = d3;
      out.net_area = d3;
      out.inertia = d4;
      return kSectionOk;
    default:
      // out is left untouched, so callers must not read it after this status.
      return kUnknownSectionType;
  }
}

int compute_pile_weight(std::int32_t element_count,
                        const std::array<double, model::kSectionDims>& dims, double pile_length,
                        std::int32_t section_type, const model::LayerTable& layers,
                        std::span<double> weight) {
  const int n = element_count;
  // One weight is written per node, N + 1 in all.
  if (n < 1 || n > model::kMaxElements || weight.size() < static_cast<std::size_t>(n) + 1) {
    return kBadElementCount;
  }
  SectionProperties props{};
  if (compute_section_properties(section_type, dims, props) != kSectionOk) {
    return kUnknownSectionType;
  }
  // Counts above kMaxLayers are clamped; counts below 1 are refused.
  const int layer_count = std::min(layers.layer_count, model::kMaxLayers);
  if (layer_count < 1) return kNoLayers;

  const bool steel = model::SectionType::is_steel(section_type);
  auto unit_weight = [&](int i) {
    const bool wet = model::WaterState::is_submerged(layers.water_state[i]);
    // Each submerged unit weight is 10 kN/m3 below its dry value, for both steel and concrete.
    if (steel) return wet ? 68.5 : 78.5;
    return wet ? 14.0 : 24.0;
  };
  // Net area makes H and pipe sections weigh only their steel; for the other types net equals
  // gross.
  const double area = props.net_area;
  const double length = std::max(0.001, pile_length);

  for (int j = 1; j <= n + 1; ++j) {
    const double z = node_depth(j, length, n);
    const LayerAt at = layer_at_depth(layers, z);
    double w_top = 0.0;  // weight down to the top of the node's layer
    // Layers above are summed again for every node, so each node's result is independent of the
    // others. For example, a net area of 0.01 m2 with a 2 m dry steel layer, then 1.5 m into a
    // submerged layer, gives 1.57 + 1.0275 = 2.5975 kN.
    for (int i = 0; i < at.index; ++i) {
      w_top = w_top + area * unit_weight(i) * layers.thickness[i];
    }
    weight[j - 1] = w_top + area * unit_weight(at.index) * at.depth_in_layer;
  }
  return kSectionOk;
}

}  // namespace borvane::engine
