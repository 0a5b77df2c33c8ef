#pragma once

// Pages of the input tree (dialog 109) for the lateral inputs. The main window never opens the tree.

#include "model/event_message.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

void handle_tree_selection(model::Project& project, model::ProgramState& state,
                           const model::EventMessage& message);
void read_pile_length_page(model::Project& project);
void read_top_connection_page(model::Project& project);
void read_stiffness_segments_page(model::Project& project);
void read_cyclic_load_page(model::Project& project);
void read_distributed_load_page(model::Project& project);
void read_group_effect_page(model::Project& project);

}  // namespace borvane::input
