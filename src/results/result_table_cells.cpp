/*
 * Turns model results into plain cell values for the result grid windows and works out where those
 * windows go, with no GUI calls. Each table builder checks its count against the room in the model
 * arrays before reading, and returns empty columns or a zero row otherwise. Callers take the
 * returned sizes as the window's row counts. result_window_rect is arithmetic on the anchor and
 * main window rectangles only.
 */
#include "results/result_table_cells.h"

#include <cmath>
#include <cstddef>

#include "engine/layer_lookup.h"
#include "model/limits.h"

namespace borvane::results {

int capacity_summary_row_count(const model::Project& project) {
  const int n = project.options.element_count;
  // N elements give N + 1 nodes, e.g. N = 10 gives 11 summary rows.
  return model::is_valid_element_count(n) ? model::node_count(n) : 0;
}

SummaryRow capacity_summary_row(const model::Project& project, const model::Results& results, int r) {
  SummaryRow row;
  const int n = project.options.element_count;
  // An out-of-range N or r returns the all-zero row with no colour, so no profile array is read.
  if (!model::is_valid_element_count(n) || r < 1 || r > model::node_count(n)) return row;
  const model::CapacityProfile& c = results.capacity;
  // Nodes are numbered from 1, the profile arrays from 0.
  const std::size_t j = static_cast<std::size_t>(r - 1);
  const double ps = project.options.shaft_factor_compression;
  const double pb = project.options.base_factor_compression;
  const double shaft = c.total_shaft_resistance[j];
  const double base = c.end_bearing_resistance[j];
  // Depth uses the analysed length of the last run. Example: ps 0.5, pb 0.4, Fs 200 and Fb 100
  // give an ultimate total of 300 and a factored total of 100 + 40 = 140.
  row.values = {engine::node_depth(r, c.analysed_pile_length, n),
                project.pile.diameter,
                c.unit_shaft_resistance[j],
                shaft,
                base,
                shaft + base,
                ps * shaft,
                pb * base,
                ps * shaft + pb * base};
  // The colour lookup uses the current pile length, not the analysed one, so its depth can differ
  // from column 1 when the length changed after the run.
  const engine::LayerAt at = engine::layer_at_depth(project.layers, engine::node_depth(r, project.pile.length, n));
  // A negative index means no layer was found; colour then stays nullopt and the row keeps its
  // column background.
  if (at.index >= 0) row.colour = project.layers.colour[static_cast<std::size_t>(at.index)];
  return row;
}

QwColumns qw_table_columns(const model::Results& results) {
  QwColumns out;
  // Always kCurvePoints rows; metres become millimetres, e.g. 0.0025 becomes 2.5.
  for (int k = 0; k < model::kCurvePoints; ++k) {
    out.settlement_mm.push_back(1000.0 * results.qw_table.displacement[static_cast<std::size_t>(k)]);
    out.end_bearing.push_back(results.qw_table.unit_end_bearing[static_cast<std::size_t>(k)]);
  }
  return out;
}

HeadCurveColumns head_curve_table_columns(const model::Results& results) {
  HeadCurveColumns out;
  const model::HeadCurve& h = results.head_curve;
  double largest = 0.0;
  // A point count outside 0..kHeadCurveCapacity reads nothing, which gives empty columns and the
  // short descriptor.
  if (h.point_count >= 0 && h.point_count <= model::kHeadCurveCapacity) {
    for (int k = 0; k < h.point_count; ++k) {
      const double s = 1000.0 * h.settlement[static_cast<std::size_t>(k)];
      out.settlement_mm.push_back(s);
      out.load.push_back(h.load[static_cast<std::size_t>(k)]);
      // Only finite settlements count toward the descriptor, so NaN or infinity cannot pick the
      // wide format; negative values leave largest at 0.
      if (std::isfinite(s) && s > largest) largest = s;
    }
  }
  // A largest settlement of 9999.0 mm keeps F7.3; 10000.0 mm switches to ES11.3.
  out.settlement_descriptor = largest <= 9999.0 ? "(F7.3)" : "(ES11.3)";
  return out;
}

std::vector<std::array<double, 6>> pile_top_response_rows(const model::Results& results) {
  const model::LateralHeadResults& l = results.lateral_head;
  std::vector<std::array<double, 6>> rows;
  // A negative step count, or one larger than the load-factor array, gives no rows at all, not
  // even the unloaded head.
  if (l.step_count < 0 || l.step_count > static_cast<int>(l.load_factor.size())) return rows;
  // Value-initialised, so all six cells are zero.
  rows.push_back({});  // the unloaded head
  for (int k = 0; k < l.step_count; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    const double f = l.load_factor[i];
    rows.push_back({f, f * l.top_lateral_load, f * l.top_moment, 1000.0 * l.top_deflection[i], l.top_rotation[i],
                    l.max_moment[i]});
  }
  return rows;
}

WindowRect result_window_rect(ResultWindowKind kind, const std::optional<WindowRect>& anchor,
                              const WindowRect& main_window) {
  // Only the input summary is 720 wide and only the T-Z table is 600 high.
  const int width = kind == ResultWindowKind::input_summary ? 720 : 640;
  const int height = kind == ResultWindowKind::tz_table ? 600 : 800;
  if (kind == ResultWindowKind::input_summary)
    return {main_window.x + (main_window.width - 640) / 2, main_window.y, width, height};
  if (!anchor) return {main_window.x, main_window.y, width, height};
  const WindowRect& a = *anchor;
  switch (kind) {
    case ResultWindowKind::beside_anchor: return {a.x + a.width, a.y, width, height};
    // Anchor at x 200 and 800 wide gives 200 + 400 - 320 = 280, which centres a 640-wide window on
    // it.
    case ResultWindowKind::capacity_summary: return {a.x + a.width / 2 - 320, a.y, width, height};
    // tz_table lands here, at the anchor's top-left corner.
    default: return {a.x, a.y, width, height};
  }
}

}  // namespace borvane::results
