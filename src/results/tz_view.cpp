/*
 * Derives the values the T-Z curves view shows from the project, the results and the user's ticks,
 * without touching any window. tz_node_rows feeds the node grid. collect_tz_selection turns ticks
 * into the stored selection, and tz_selected_nodes reads it back as valid node numbers. Those
 * numbers drive tz_table_columns, tz_chart_request and tz_chart_style, which all take the same
 * node list, so table column pairs, chart curves and curve styles line up by position.
 */
#include "results/tz_view.h"

#include <algorithm>

#include "engine/layer_lookup.h"
#include "format/field_output.h"
#include "format/text_util.h"
#include "model/layer_models.h"
#include "model/limits.h"

namespace borvane::results {

std::string tz_curve_name(std::int32_t code) {
  const char* caption = model::layer_model(code).tz_caption;
  return caption[0] == '\0' ? std::string("-") : std::string(caption);
}

// Integer arithmetic: i = 15 gives 240, while i = 16 gives 256, which is not below 255, so the
// result is 16 + 256 / 255 = 17.
int tz_curve_colour(int i) { return 16 * i < 255 ? 16 * i : 16 + 16 * i / 255; }

// Example: i = 38 gives 40, while i = 39 gives 41 / 20 + 1 = 3.
int tz_marker(int i) { return i + 2 <= 40 ? i + 2 : (i + 2) / 20 + 1; }

std::string tz_node_label(int node) {
  return format::trim_trailing_blanks(format::format_integer(node, format::integer_descriptor(3)));
}

std::vector<TzNodeRow> tz_node_rows(const model::Project& project, const model::Results& results) {
  std::vector<TzNodeRow> rows;
  const int n = project.options.element_count;
  // An element count that fails is_valid_element_count gives no rows, so the grid that shows them
  // is emptied.
  if (!model::is_valid_element_count(n)) return rows;
  const int nodes = model::node_count(n);
  rows.reserve(static_cast<std::size_t>(nodes));
  for (int j = 1; j <= nodes; ++j) {
    TzNodeRow r;
    r.node = j;
    r.depth = engine::node_depth(j, project.pile.length, n);
    // The node's level is the pile top level lowered by the node's depth.
    r.level = project.pile.top_level - r.depth;
    r.unit_shaft_resistance = results.capacity.tz_unit_shaft_resistance[static_cast<std::size_t>(j - 1)];
    const engine::LayerAt at = engine::layer_at_depth(project.layers, r.depth);
    // A depth the layer lookup cannot place (negative index) gets "-" and no colour, and the view
    // then shows that row in the grid's default colours.
    if (at.index >= 0) {
      const auto i = static_cast<std::size_t>(at.index);
      r.model = tz_curve_name(project.layers.model_code[i]);
      r.colour = project.layers.colour[i];
    } else {
      r.model = "-";
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

TzSelection collect_tz_selection(const std::vector<bool>& ticks) {
  TzSelection s;
  int count = 0;
  const int rows = std::min<int>(static_cast<int>(ticks.size()), model::kMaxNodes);
  for (int r = 1; r <= rows; ++r) {
    // count advances only on a ticked row, so the ticked numbers are packed in row order from
    // entry 0. Example: ticks {false, true, false, true} store {2, 4} with count 2.
    if (ticks[static_cast<std::size_t>(r - 1)]) s.stored.nodes[static_cast<std::size_t>(count++)] = r;
  }
  if (count == 0) {
    s.stored.nodes[0] = 1;
    count = 1;
    s.tick_first_row = true;
  }
  s.stored.node_count = count;
  return s;
}

std::vector<int> tz_selected_nodes(const model::SelectedTzNodes& selection) {
  std::vector<int> nodes;
  // A count outside the array's range gives no nodes rather than reading past it. Entries outside
  // 1..kMaxNodes are dropped one by one, so the result can be shorter than node_count.
  if (selection.node_count < 0 || selection.node_count > model::kMaxNodes) return nodes;
  for (int i = 0; i < selection.node_count; ++i) {
    const int node = selection.nodes[static_cast<std::size_t>(i)];
    if (node >= 1 && node <= model::kMaxNodes) nodes.push_back(node);
  }
  return nodes;
}

std::vector<TzTableColumn> tz_table_columns(const std::vector<int>& nodes) {
  std::vector<TzTableColumn> columns;
  columns.reserve(2 * nodes.size());
  for (int node : nodes) {
    const std::string label = tz_node_label(node);
    columns.push_back({2, 85, "z (mm) for Node " + label});
    columns.push_back({2, 85, "fs (kPa) for Node " + label});
  }
  // Only the very first column takes template 1; every later column, z or fs, keeps template 2.
  if (!columns.empty()) columns.front().template_index = 1;
  return columns;
}

CurveChartRequest tz_chart_request(const model::TzTables& tables, const std::vector<int>& nodes) {
  CurveChartRequest r;
  r.x_descriptor = "(F6.2)";
  r.x_title = "Vertical Displacement (mm)";
  r.y_title = "Unit Ultimate Shaft Resistance (kPa)";
  r.title = "T-Z transfer curves for the selected nodes";
  r.variant = CurveChartVariant::qw_curve;
  r.curves.reserve(nodes.size());
  for (int node : nodes) {
    // Node n is row n - 1 of both tables; the callers pass numbers from tz_selected_nodes, which
    // are at least 1.
    const auto j = static_cast<std::size_t>(node - 1);
    r.curves.push_back(chart_curve(tables.displacement[j], tables.unit_resistance[j]));
  }
  return r;
}

CurveChartStyle tz_chart_style(const std::vector<int>& nodes) {
  CurveChartStyle s;
  s.marker_width = 0.01122f;
  s.marker_height = 0.018703f;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // k is the curve's position in the list, not its node number: colour and marker follow k, and
    // only the label follows the node.
    const int k = static_cast<int>(i) + 1;
    s.curves.push_back({kit::Palette{tz_curve_colour(k)}, tz_marker(k), tz_node_label(nodes[i]), std::nullopt});
  }
  return s;
}

}  // namespace borvane::results
