/*
 * Edits the lateral-analysis input of a project: the distributed-load table, the bending-stiffness
 * segments, the head connection, the cyclic load, the p-multipliers, the nodal load vector and the
 * colour of null layers. Every stored count is clamped to its array size before a loop uses it.
 * The distributed-load table keeps one node number per row in distributed_load_node, while shear,
 * moment and displacement are indexed by node, not by row, so rows and values meet only through
 * the node number. The button helpers return the Add and Delete states the table dialog applies
 * after each edit.
 */
#include "model/lateral_input_edit.h"

#include <algorithm>
#include <cmath>

#include "model/codes.h"
#include "model/limits.h"
#include "model/profile_normalisation.h"
#include "model/section_geometry.h"

namespace borvane::model {

namespace {

// Rows of the table in the order the user sees them: Add stops below this many rows.
constexpr int kRowsBeforeAddStops = 50;

// A node number is valid from 1 to kMaxNodes; rows naming anything else are skipped or dropped.
bool is_node(int node) { return node >= 1 && node <= kMaxNodes; }

// Turns a 1-based row or node number into an array index; callers check the range first.
std::size_t at(int node) { return static_cast<std::size_t>(node - 1); }

// The row number picks the slot of the node list, the node number the slot of the values, so two
// rows naming one node share one set of values and the later write wins.
void put_row(LateralInput& l, int row, const DistributedRow& r, bool with_displacement) {
  l.distributed_load_node[at(row)] = r.node;
  l.distributed_shear[at(r.node)] = r.shear;
  l.distributed_moment[at(r.node)] = r.moment;
  // Without displacement the node's stored displacement keeps its old value.
  if (with_displacement) l.distributed_displacement[at(r.node)] = r.displacement;
}

void zero_node(LateralInput& l, int node) {
  l.distributed_shear[at(node)] = 0.0;
  l.distributed_moment[at(node)] = 0.0;
  l.distributed_displacement[at(node)] = 0.0;
}

// Non-finite entries are skipped; an empty or all-zero array gives 0.
double largest_abs(const NodeArray<double>& values) {
  double m = 0.0;
  for (double v : values)
    if (std::isfinite(v)) m = std::max(m, std::abs(v));
  return m;
}

}  // namespace

int distributed_row_count(const LateralInput& lateral) {
  return std::clamp<int>(lateral.distributed_load_rows, 0, kMaxNodes);
}

int stiffness_segment_count(const LateralInput& lateral) {
  return std::clamp<int>(lateral.segment_count, 0, kStiffnessSegments);
}

int layer_count_in_table(const LayerTable& layers) { return std::clamp<int>(layers.layer_count, 0, kMaxLayers); }

// ---------------------------------------------------------------------------------------------------------
// Distributed loads

int selectable_node_count(std::int32_t element_count) {
  // An invalid element count gives no selectable nodes, so node loops run zero times.
  return is_valid_element_count(element_count) ? node_count(element_count) : 0;
}

double node_depth(int node, double pile_length, std::int32_t element_count) {
  if (!is_valid_element_count(element_count)) return 0.0;
  // Node 1 is at the top and node element_count + 1 at the toe; 10 elements over 20 m put node 6
  // at 10 m.
  return static_cast<double>(node - 1) * pile_length / static_cast<double>(element_count);
}

std::vector<DistributedRow> distributed_rows(const LateralInput& lateral) {
  std::vector<DistributedRow> rows;
  const int n = distributed_row_count(lateral);
  for (int i = 1; i <= n; ++i) {
    const int node = lateral.distributed_load_node[at(i)];
    // Rows with an invalid node are skipped, so the result can be shorter than the stored row
    // count.
    if (!is_node(node)) continue;
    rows.push_back({node, lateral.distributed_shear[at(node)], lateral.distributed_moment[at(node)],
                    lateral.distributed_displacement[at(node)]});
  }
  return rows;
}

void clear_distributed_loads(LateralInput& lateral) {
  // Besides setting the no-loads flag, all node values are zeroed and the table is left with one
  // row naming node 1, which gives Add a last row to copy.
  lateral.no_distributed_loads = 1;
  for (int node = 1; node <= kMaxNodes; ++node) zero_node(lateral, node);
  lateral.distributed_load_rows = 1;
  lateral.distributed_load_node[0] = 1;
}

void store_distributed_rows(LateralInput& lateral, std::vector<DistributedRow> rows, bool with_displacement) {
  lateral.no_distributed_loads = 0;
  // Invalid rows go first, then the list is cut to kMaxNodes in input order, then sorted by node;
  // the stable sort keeps duplicates in input order, so the later duplicate's values win in
  // put_row.
  std::erase_if(rows, [](const DistributedRow& r) { return !is_node(r.node); });
  if (rows.size() > static_cast<std::size_t>(kMaxNodes)) rows.resize(static_cast<std::size_t>(kMaxNodes));
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DistributedRow& a, const DistributedRow& b) { return a.node < b.node; });
  for (std::size_t i = 0; i < rows.size(); ++i) put_row(lateral, static_cast<int>(i) + 1, rows[i], with_displacement);
  // Node-list slots past the new count keep their old numbers; only the count limits what is read.
  lateral.distributed_load_rows = static_cast<std::int32_t>(rows.size());
}

RowButtonStates filled_table_buttons(int rows) {
  // From 50 rows on the first member is false and the second empty; below that the first is empty
  // and the second tells whether at least two rows exist.
  if (rows >= kRowsBeforeAddStops) return {false, std::nullopt};
  return {std::nullopt, rows >= 2};
}

RowButtonStates deleted_row_buttons(int rows) {
  if (rows >= kRowsBeforeAddStops) return {false, std::nullopt};
  // Unlike filled_table_buttons, below 50 rows the first member is true.
  return {true, rows >= 2};
}

bool add_distributed_row(LateralInput& lateral, std::int32_t element_count, RowButtonStates* buttons) {
  const int rows = distributed_row_count(lateral);
  const int last_node_allowed = selectable_node_count(element_count);
  // Needs at least one row, room for one more and a valid element count.
  if (rows < 1 || rows >= kMaxNodes || last_node_allowed == 0) return false;
  const int last = lateral.distributed_load_node[at(rows)];
  if (!is_node(last)) return false;
  // The new row names the node after the last row's, capped at the last node: with 10 elements and
  // last node 11 it names 11 again.
  const int node = std::min(last + 1, last_node_allowed);
  // The new row starts with a copy of the last row's values.
  const DistributedRow r{node, lateral.distributed_shear[at(last)], lateral.distributed_moment[at(last)],
                         lateral.distributed_displacement[at(last)]};
  put_row(lateral, rows + 1, r, true);
  lateral.distributed_load_rows = rows + 1;
  if (buttons) {
    // The first member turns false once the rows reach the node count or the new row names the
    // last node.
    if (rows + 1 >= last_node_allowed || node >= last_node_allowed) *buttons = {false, std::nullopt};
    else *buttons = {std::nullopt, true};
  }
  return true;
}

bool delete_distributed_row(LateralInput& lateral, int row) {
  const int rows = distributed_row_count(lateral);
  // The last remaining row cannot be deleted; row is 1-based.
  if (rows < 2 || row < 1 || row > rows) return false;
  const int removed = lateral.distributed_load_node[at(row)];
  for (int i = row; i < rows; ++i) lateral.distributed_load_node[at(i)] = lateral.distributed_load_node[at(i + 1)];
  lateral.distributed_load_node[at(rows)] = 0;
  lateral.distributed_load_rows = rows - 1;
  bool still_named = false;
  // Values are zeroed only when no remaining row names the removed node, because duplicate rows
  // share them.
  for (int i = 1; i < rows; ++i) still_named = still_named || lateral.distributed_load_node[at(i)] == removed;
  if (!still_named && is_node(removed)) zero_node(lateral, removed);
  return true;
}

double largest_shear(const LateralInput& lateral) { return largest_abs(lateral.distributed_shear); }
double largest_displacement(const LateralInput& lateral) { return largest_abs(lateral.distributed_displacement); }

// ---------------------------------------------------------------------------------------------------------
// Bending-stiffness segments

double segment_length_sum(const LateralInput& lateral) {
  double sum = 0.0;
  const int n = stiffness_segment_count(lateral);
  for (int k = 0; k < n; ++k) sum += lateral.segment_length[static_cast<std::size_t>(k)];
  return sum;
}

bool set_length_from_segments(const LateralInput& lateral, PileData& pile) {
  const double sum = segment_length_sum(lateral);
  // A non-finite or non-positive sum leaves the pile length as it was.
  if (!std::isfinite(sum) || sum <= 0.0) return false;
  pile.length = sum;
  return true;
}

bool store_segment(LateralInput& lateral, int n, double length, double ei) {
  // Only existing segments are overwritten; n is 1-based.
  if (n < 1 || n > stiffness_segment_count(lateral)) return false;
  lateral.segment_length[static_cast<std::size_t>(n - 1)] = length;
  lateral.segment_ei[static_cast<std::size_t>(n - 1)] = ei;
  return true;
}

bool add_segment(LateralInput& lateral) {
  const int n = stiffness_segment_count(lateral);
  if (n >= kStiffnessSegments) return false;
  // A new segment copies the one before it; the first one added takes whatever slot 0 holds.
  if (n >= 1) {
    lateral.segment_length[static_cast<std::size_t>(n)] = lateral.segment_length[static_cast<std::size_t>(n - 1)];
    lateral.segment_ei[static_cast<std::size_t>(n)] = lateral.segment_ei[static_cast<std::size_t>(n - 1)];
  }
  lateral.segment_count = n + 1;
  return true;
}

int delete_segment(LateralInput& lateral, int n) {
  const int count = stiffness_segment_count(lateral);
  if (n < 1 || n > count) return 0;
  for (int k = n; k < count; ++k) {
    lateral.segment_length[static_cast<std::size_t>(k - 1)] = lateral.segment_length[static_cast<std::size_t>(k)];
    lateral.segment_ei[static_cast<std::size_t>(k - 1)] = lateral.segment_ei[static_cast<std::size_t>(k)];
  }
  // The freed last slot is zeroed.
  lateral.segment_length[static_cast<std::size_t>(count - 1)] = 0.0;
  lateral.segment_ei[static_cast<std::size_t>(count - 1)] = 0.0;
  lateral.segment_count = count - 1;
  // Returns the segment to select next, or 0 for an invalid n: deleting 3 of 3 gives 2, deleting 1
  // of 3 gives 1, deleting the only segment gives 0.
  return n == count ? count - 1 : n;
}

void set_linear_stiffness(Project& project) {
  project.lateral.stiffness_nonlinear = 0;
  PileData& pile = project.pile;
  // User-defined sections keep their stored properties; others are recomputed, and a failed
  // computation keeps the old values.
  if (pile.section_type != SectionType::kUserDefined) {
    SectionProperties props{pile.perimeter, pile.gross_area, pile.net_area, pile.inertia};
    if (compute_section_properties(pile.section_type, pile.section_dim, props)) {
      pile.perimeter = props.perimeter;
      pile.gross_area = props.gross_area;
      pile.net_area = props.net_area;
      pile.inertia = props.inertia;
    }
  }
  // Every slot gets E times I, including slots past the segment count.
  project.lateral.segment_ei.fill(pile.youngs_modulus * pile.inertia);
}

// ---------------------------------------------------------------------------------------------------------
// Other pages

bool store_top_connection(LateralInput& lateral, int radio_position, std::optional<double> spring) {
  // Radio positions 1 to 3 map to free, rigid and partially restrained; any other position changes
  // nothing and returns false.
  switch (radio_position) {
    case 1:
      lateral.head_connection = PileHeadConnection::kFree;
      lateral.rotational_spring = 0.0;
      return true;
    case 2:
      lateral.head_connection = PileHeadConnection::kRigid;
      lateral.rotational_spring = 0.0;
      return true;
    case 3:
      lateral.head_connection = PileHeadConnection::kPartiallyRestrained;
      // When no spring value was read, the old spring stays.
      if (spring) lateral.rotational_spring = *spring;
      return true;
    default:
      return false;
  }
}

void store_cyclic_load(LateralInput& lateral, bool static_selected, std::optional<int> cycles) {
  // Static loading clears the cycle count; cyclic loading keeps the old count when none was read.
  if (static_selected) {
    lateral.static_load = 1;
    lateral.cycle_count = 0;
    return;
  }
  lateral.static_load = 0;
  if (cycles) lateral.cycle_count = *cycles;
}

void store_p_multipliers(LayerTable& layers, std::span<const std::optional<double>> values) {
  // Only the first min(layer count, values) layers are set, and empty entries keep their
  // multiplier.
  const std::size_t n = std::min(static_cast<std::size_t>(layer_count_in_table(layers)), values.size());
  for (std::size_t i = 0; i < n; ++i)
    if (values[i]) layers.p_multiplier[i] = *values[i];
}

void build_lateral_load_vector(LateralInput& lateral, std::int32_t element_count) {
  // Axial forces are all zeroed; each node's lateral load is its shear then its moment, and
  // displacement is not carried over.
  lateral.nodal_axial_force.fill(0.0);
  lateral.nodal_lateral_load.fill({0.0, 0.0});
  const int nodes = selectable_node_count(element_count);
  for (int j = 1; j <= nodes; ++j) {
    lateral.nodal_lateral_load[at(j)][0] = lateral.distributed_shear[at(j)];
    lateral.nodal_lateral_load[at(j)][1] = lateral.distributed_moment[at(j)];
  }
}

void whiten_null_layers(LayerTable& layers) {
  const int n = layer_count_in_table(layers);
  for (int i = 0; i < n; ++i)
    if (layers.layer_type[static_cast<std::size_t>(i)] == LayerType::kNull)
      layers.colour[static_cast<std::size_t>(i)] = kNullLayerColour;
}

}  // namespace borvane::model
