#pragma once

// Pages of the input tree (dialog 109) for the lateral inputs: the tree's selection, the page layouts,
// their readers and the field-change handlers of their radios and list. The main window never opens the
// tree: these are reached by the tree's own events and by tests. The load pages (126, 125, 112, 123) are
// the tabs of dialog 110.
//
// Readers follow the reading rule (input/field_reading.h): they take a StoreMode and return whether they
// stored; under StoreMode::refuse a refused field stores nothing.

#include <vector>

#include "gui/services.h"
#include "input/field_reading.h"
#include "kit/kit.h"
#include "model/event_message.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// The tree's own event (a push button of dialog 109 whose value1 is tree 1033): an item of the tree sets
// its DialogState, shows its page (a load page: dialog 110 on that tab) and fills it. A heading, an
// unknown item or another event of the dialog does nothing.
void handle_tree_selection(gui::Services& services, const model::EventMessage& message);

// Layouts of the pages from the model (fields, radios, states). Flags outside their sets change nothing.
void fill_pile_length_page(const model::Project& project, model::PlotBitmaps& bitmaps);
void fill_pile_head_load_page(const model::Project& project);
void lay_out_top_connection_page(const model::LateralInput& lateral);
void lay_out_cyclic_load_page(const model::LateralInput& lateral);
void lay_out_distributed_load_page(const model::LateralInput& lateral);
// `any_flag_manual`: every flag but 1 gives the manual layout (the stand-alone opener).
void lay_out_group_effect_page(const model::LateralInput& lateral, bool any_flag_manual = false);

// The stand-alone openers: dialog 110 on the page's tab, with the page's own DialogState and layout.
// show_distributed_load_page also clears the loads of all 301 nodes when there are none (one row, node 1);
// it does not fill the table.
void show_cyclic_load_page(model::Project& project, model::ProgramState& state);
void show_distributed_load_page(model::Project& project, model::ProgramState& state);
void show_group_effect_page(model::Project& project, model::ProgramState& state);

// Readers. The pile-head load page stores the design load, and with `with_direction` the position of the
// selected direction radio (1 compression, 2 tension) as the load direction.
[[nodiscard]] bool read_pile_head_load_page(model::Project& project, StoreMode mode, bool with_direction);
[[nodiscard]] bool read_pile_length_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_top_connection_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_stiffness_segments_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_cyclic_load_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_distributed_load_page(model::Project& project, StoreMode mode);
[[nodiscard]] bool read_group_effect_page(model::Project& project, StoreMode mode);
// Every load page in turn (the distributed table without its displacements), then the nodal load
// vector of the lateral analysis from the distributed loads.
[[nodiscard]] bool read_lateral_load_pages(model::Project& project, StoreMode mode);

// Field changes: 1321 "Compression Load" / 1322 "Tension Load" set the load direction (1 / 0) at once
// and redraw the load sketch; 1077 / 1088 switch the bending stiffness (linear: section properties and
// EI = E x I of all ten segments); 1147 shows the selected segment's fields.
void change_head_load_direction(model::Project& project, int radio);
void change_bending_stiffness(model::Project& project, int radio);
void change_stiffness_segment(const model::Project& project);

// Every field of the tree and of its lateral-input pages (109, 110, 112, 123, 125, 126, 127, 131, 133,
// 134, 135, 137), with its kind.
const std::vector<kit::FieldUse>& tree_pages_field_uses();

}  // namespace borvane::input
