#pragma once

// The T-Z curves view's values: node rows of grid 1065, the selection the user's ticks make, the results
// table's columns and each curve's colour, marker and label. Pure functions of their arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/results.h"
#include "results/curve_chart.h"

namespace borvane::results {

// The T-Z curve named by a layer model code ("-" for a code without a curve).
std::string tz_curve_name(std::int32_t code);

// Palette colour of the i-th curve (i = 1, 2, ...): 16 i while that is below 255, else 16 + floor(16 i / 255).
int tz_curve_colour(int i);
// Marker of the i-th curve: i + 2 up to 40, else floor((i + 2) / 20) + 1.
int tz_marker(int i);
// "(I3)" of a node number with trailing blanks trimmed: node 2 is "  2".
std::string tz_node_label(int node);

// One row of grid 1065 for node j = 1..N+1.
struct TzNodeRow {
  int node = 0;
  double depth = 0.0;  // (j - 1) L / N, m, with the current PileData.length
  double level = 0.0;  // PileData.top_level - depth
  double unit_shaft_resistance = 0.0;  // CapacityProfile.tz_unit_shaft_resistance, kPa
  std::string model;   // tz_curve_name of the node's layer; "-" without layers
  std::optional<std::int32_t> colour;  // packed RGB of the node's layer; nullopt without layers
};
// N + 1 rows; none for N outside 1..300. A layer count above 50 is taken as 50, below 1 as no layer.
std::vector<TzNodeRow> tz_node_rows(const model::Project& project, const model::Results& results);

// The stored selection of the ticked rows (ticks[r - 1] for row r): the ticked node numbers in row order,
// 301 entries with zeros beyond the count. No row ticked: {1}, and tick_first_row tells the view to tick
// row 1.
struct TzSelection {
  model::SelectedTzNodes stored;
  bool tick_first_row = false;
};
TzSelection collect_tz_selection(const std::vector<bool>& ticks);

// The stored node numbers that name a T-Z curve: entries 1..node_count that lie in 1..301; none for a
// count outside 0..301.
std::vector<int> tz_selected_nodes(const model::SelectedTzNodes& selection);

// Columns of the "T-Z Curve Results Table": 2m columns of 85 dialog units, for node n "z (mm) for Node "
// and "fs (kPa) for Node " followed by tz_node_label(n); template control 1 ("(F9.2)") for column 1,
// control 2 ("(F10.2)") for every other column.
struct TzTableColumn {
  int template_index = 2;
  int width_du = 85;
  std::string caption;
};
std::vector<TzTableColumn> tz_table_columns(const std::vector<int>& nodes);

// The chart of the nodes' curves: x 1000 |displacement| (mm), y unit shaft resistance (kPa), 51 points
// each, numbers "(F6.2)", with its texts; and each curve's colour, marker and label.
CurveChartRequest tz_chart_request(const model::TzTables& tables, const std::vector<int>& nodes);
CurveChartStyle tz_chart_style(const std::vector<int>& nodes);

}  // namespace borvane::results
