#pragma once

// Edits of the lateral inputs as functions of values: the distributed loads along the pile (stored per
// node, 1..301), the bending-stiffness segments (at most 10), the pile-top connection, the cyclic load, the
// p-multipliers and the nodal load vector of the lateral analysis. The input pages read their fields and
// hand the values to these; nothing here knows a dialog.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/project.h"

namespace borvane::model {

// Counts as stored, taken within their limits: rows 0..301, segments 0..10, layers 0..50.
int distributed_row_count(const LateralInput& lateral);
int stiffness_segment_count(const LateralInput& lateral);
int layer_count_in_table(const LayerTable& layers);

// ---------------------------------------------------------------------------------------------------------
// Distributed loads

// One row of the distributed-load table: its node (1-based) and that node's loads.
struct DistributedRow {
  int node = 1;
  double shear = 0.0;         // kN
  double moment = 0.0;        // kN.m
  double displacement = 0.0;  // mm
  friend bool operator==(const DistributedRow&, const DistributedRow&) = default;
};

// The nodes a row may name: 1..N + 1 for N = element_count in 1..300; none otherwise.
int selectable_node_count(std::int32_t element_count);
// Depth of node k below the head, (k - 1) L / N (m); 0 when N is outside 1..300.
double node_depth(int node, double pile_length, std::int32_t element_count);

// The rows as stored: row i names node(i), with that node's values. Rows naming a node outside 1..301
// are left out.
std::vector<DistributedRow> distributed_rows(const LateralInput& lateral);

// "No distributed loads": the flag set, zero shear, moment and displacement at all 301 nodes, and a
// single row for node 1.
void clear_distributed_loads(LateralInput& lateral);

// The manual table: the flag cleared, the rows sorted by node (stable, so a later row naming the same
// node overwrites an earlier one), each row's values stored at its node. At most 301 rows; rows naming a
// node outside 1..301 are not stored. Without displacements, the nodes' displacements are kept.
void store_distributed_rows(LateralInput& lateral, std::vector<DistributedRow> rows, bool with_displacement = true);

// Add and Delete of the table; nullopt leaves a button as it is.
struct RowButtonStates {
  std::optional<bool> add;
  std::optional<bool> del;
  friend bool operator==(const RowButtonStates&, const RowButtonStates&) = default;
};
// After the table is filled, or a row deleted: below 50 rows Delete is enabled from 2 rows on and Add
// enabled (after a delete; the filler leaves Add as it is); from 50 rows on Add is disabled.
RowButtonStates filled_table_buttons(int rows);
RowButtonStates deleted_row_buttons(int rows);

// A row added after the last: its node is the next after the last row's, at most N + 1, and takes the
// last row's node values. Returns false (nothing changed) with no rows, N outside 1..300, or 301 rows.
// `buttons`: Add disabled once the rows or the new node reach N + 1, otherwise Delete enabled.
bool add_distributed_row(LateralInput& lateral, std::int32_t element_count, RowButtonStates* buttons = nullptr);

// Removes row `row` (1-based); the later rows move up and keep their nodes and those nodes' values. The
// removed row's node gets zero loads unless another row still names it. False for a row outside
// 1..rows or with fewer than 2 rows.
bool delete_distributed_row(LateralInput& lateral, int row);

// Largest |shear| and |displacement| of nodes 1..301 (0 when all are 0).
double largest_shear(const LateralInput& lateral);
double largest_displacement(const LateralInput& lateral);

// ---------------------------------------------------------------------------------------------------------
// Bending-stiffness segments

// Sum of the lengths of segments 1..count (m).
double segment_length_sum(const LateralInput& lateral);
// The pile length := the sum of the segment lengths, when that sum is positive and finite; otherwise the
// length is kept. Returns whether it was set.
bool set_length_from_segments(const LateralInput& lateral, PileData& pile);
// Stores the length and stiffness of segment n; n outside 1..count changes nothing (returns false).
bool store_segment(LateralInput& lateral, int n, double length, double ei);
// A segment after the last, with the length and stiffness of the one before it. False at 10 segments.
bool add_segment(LateralInput& lateral);
// Removes segment n (1..count); the later ones move down by one and the vacated slot is cleared.
// Returns the segment to select afterwards (n, or the new last one when n was the last), 0 when n is
// outside 1..count (nothing changed).
int delete_segment(LateralInput& lateral, int n);

// Linear bending stiffness: the flag cleared, the section properties of the pile computed again
// (a user-defined section keeps its own), and EI of all ten segments := E x I.
void set_linear_stiffness(Project& project);

// ---------------------------------------------------------------------------------------------------------
// Other pages

// Pile-top connection by the radio position: 1 free (0, spring 0), 2 rigid (1, spring 0), 3 partially
// restrained (2, spring := `spring` when given). Other positions change nothing; returns whether stored.
bool store_top_connection(LateralInput& lateral, int radio_position, std::optional<double> spring);
// Cyclic page: static (flag 1, cycle count 0) or cyclic (flag 0, cycle count := `cycles` when given).
void store_cyclic_load(LateralInput& lateral, bool static_selected, std::optional<int> cycles);
// P-multipliers of layers 1..min(LayerNo, values): the layers beyond keep theirs.
void store_p_multipliers(LayerTable& layers, std::span<const std::optional<double>> values);

// The nodal loads of the lateral analysis: nodal_axial_force and nodal_lateral_load cleared, then for
// nodes j = 1..N + 1 (N in 1..300; none otherwise) the node's distributed shear into
// nodal_lateral_load[j - 1][0] and its moment into [j - 1][1].
void build_lateral_load_vector(LateralInput& lateral, std::int32_t element_count);

// Every null layer among layers 1..LayerNo stores white as its colour (the pictures fill them white).
void whiten_null_layers(LayerTable& layers);

}  // namespace borvane::model
