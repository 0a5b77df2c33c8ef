/*
 * Computes the chart's and table's per-node arrays. The lengths are filled for any quantity once
 * the element count is valid. main, and for the combined quantities also shaft and end_bearing,
 * are then derived from the per-node arrays of results.capacity and the factors in the options.
 * capacity_table_captions joins a short name per quantity with the unit caption from
 * capacity_chart_texts.
 */
#include "results/capacity_values.h"

#include <cstddef>

#include "model/codes.h"
#include "results/capacity_chart_texts.h"
#include "model/limits.h"

namespace borvane::results {

CapacityValues capacity_values(int quantity, const model::Project& project, const model::Results& results) {
  CapacityValues out;
  const int n = project.options.element_count;
  // An invalid element count returns every array empty, before node_count is used to size
  // anything.
  if (!model::is_valid_element_count(n)) return out;
  const model::CapacityProfile& c = results.capacity;
  const double ps = project.options.shaft_factor_compression;
  const double pb = project.options.base_factor_compression;
  const double pt = project.options.shaft_factor_tension;
  const std::size_t nodes = static_cast<std::size_t>(model::node_count(n));
  out.length.resize(nodes);
  for (std::size_t j = 0; j < nodes; ++j)
    out.length[j] = static_cast<double>(j) * c.analysed_pile_length / static_cast<double>(n);
  // Out of range: lengths only, so the table still gets its length column.
  if (quantity < model::CapacityQuantity::kFirst || quantity > model::CapacityQuantity::kLast) return out;

  namespace Q = model::CapacityQuantity;
  const bool combined = quantity == Q::kCombinedUltimate || quantity == Q::kCombinedFactored;
  out.main.resize(nodes);
  if (combined) {
    out.shaft.resize(nodes);
    out.end_bearing.resize(nodes);
  }
  for (std::size_t j = 0; j < nodes; ++j) {
    // Each profile array is indexed by j, so each must hold at least node_count(n) entries.
    const double fs = c.unit_shaft_resistance[j];
    const double shaft = c.total_shaft_resistance[j];
    const double base = c.end_bearing_resistance[j];
    const double w = c.pile_weight[j];
    double v = 0.0;
    switch (quantity) {
      case Q::kUnitShaftResistance: v = fs; break;
      case Q::kTotalShaftResistance: v = shaft; break;
      case Q::kEndBearing: v = base; break;
      case Q::kTotalCapacity:
      // For example, shaft 300 and base 200 give 500.
      case Q::kCombinedUltimate: v = shaft + base; break;
      case Q::kFactoredShaft: v = ps * shaft; break;
      case Q::kFactoredEndBearing: v = pb * base; break;
      case Q::kFactoredTotalCapacity:
      // For example, with phi_s 0.7 and phi_b 0.5, the same node gives 210 + 100 = 310.
      case Q::kCombinedFactored: v = ps * shaft + pb * base; break;
      case Q::kEffectiveVerticalStress: v = c.effective_vertical_stress[j]; break;
      case Q::kPileWeight: v = w; break;
      case Q::kUltimateTension: v = w + shaft; break;
      // The tension factor scales weight plus shaft together: (50 + 300) * 0.6 = 210.
      case Q::kFactoredTension: v = (w + shaft) * pt; break;
      default: break;
    }
    out.main[j] = v;
    // The same terms that were summed into main, so main equals shaft + end_bearing at every node
    // of a combined quantity.
    if (quantity == Q::kCombinedUltimate) {
      out.shaft[j] = shaft;
      out.end_bearing[j] = base;
    } else if (quantity == Q::kCombinedFactored) {
      out.shaft[j] = ps * shaft;
      out.end_bearing[j] = pb * base;
    }
  }
  return out;
}

CapacityTableCaptions capacity_table_captions(int quantity, int units) {
  CapacityTableCaptions out;
  out.length = pile_length_caption(units);
  static constexpr const char* kNames[] = {"Ultimate fs", "Ultimate Fs", "Ultimate Fb", "Ultimate Fc",
                                           "Ultimate Fc", "Factored Fs", "Factored Fb", "Factored Fc",
                                           "Factored Fc", "Sigma V",     "Pile Weight", "Ultimate Ft",
                                           "Factored Ft"};
  // Same range check, keeping kNames[quantity - 1] within its 13 names; the length caption is
  // already set for an out-of-range quantity.
  if (quantity < model::CapacityQuantity::kFirst || quantity > model::CapacityQuantity::kLast) return out;
  out.value = std::string(kNames[quantity - 1]) + capacity_unit_caption(quantity, units);
  return out;
}

}  // namespace borvane::results
